#pragma once

#include <cstdint>
#include <string>

namespace ov::data {

// Which view template of an entity to load.
enum class AssetReferenceType : std::int32_t {
    CORE_PREFAB = 0,
    META_PREFAB = 1,
    CONSTRUCTOR = 2,
};

// The enumerator's name ("NULL" for NULL_); a value outside the enumeration gives its number.
std::string ToString(AssetReferenceType value);

} // namespace ov::data
