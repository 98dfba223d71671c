#pragma once

#include "data/enums/QuantityFormatTemplate.h"

#include <optional>
#include <string>

namespace ov::data {

// Texts attached to enumeration values; only the quantity units carry one (a localisation key).
class ValueExtensions {
public:
    // None for a value that has no text.
    static std::optional<std::string> GetStringValue(QuantityFormatTemplate value);
};

} // namespace ov::data
