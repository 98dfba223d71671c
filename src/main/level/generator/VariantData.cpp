/*
 * Draws afresh on each call, so repeated calls may differ; with 3 variants the index must be 0, 1
 * or 2.
 */
#include "main/level/generator/VariantData.h"

#include "util/random/Random.h"

namespace ov::main {

adapter::IBushViewFactory::PartReference VariantData::GetAssetReference(data::AssetReferenceType) const {
    if (variants.empty()) {
        return std::nullopt;
    }
    return variants[static_cast<std::size_t>(util::Random::Range(0, static_cast<int>(variants.size())))];
}

} // namespace ov::main
