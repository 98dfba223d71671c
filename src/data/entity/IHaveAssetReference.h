/*
 * Looks up a reference of type T by the requested AssetReferenceType.
 */
#pragma once

#include "data/enums/AssetReferenceType.h"

namespace ov::data {

template <typename T> class IHaveAssetReference {
public:
    virtual ~IHaveAssetReference() = default;

    virtual T GetAssetReference(AssetReferenceType type) const = 0;
};

} // namespace ov::data
