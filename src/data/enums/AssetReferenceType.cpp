/*
 * Turns a template kind into text through a switch with one case per enumerator.
 */
#include "data/enums/AssetReferenceType.h"

namespace ov::data {

std::string ToString(AssetReferenceType value) {
    switch (value) {
    case AssetReferenceType::CORE_PREFAB:
        return "CORE_PREFAB";
    case AssetReferenceType::META_PREFAB:
        return "META_PREFAB";
    case AssetReferenceType::CONSTRUCTOR:
        return "CONSTRUCTOR";
    }
    // No default above, so compilers that check enum switches can report a forgotten enumerator.
    return std::to_string(static_cast<std::int32_t>(value));
}

} // namespace ov::data
