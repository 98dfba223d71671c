#pragma once

#include "data/enums/EnumRange.h"

#include <cstdint>
#include <string>

namespace ov::data {

// Triggers that screens and berries raise on the trigger bus; the bus keys them by name.
enum class TriggerType : std::int32_t {
    NULL_ = 0,
    ON_CLICK_BERRY = 1,
    ON_CLICK_FLOWER = 2,
    ON_CLICK_ROTTEN = 3,
    ON_SHOW_FULLSCREEN = 4,
    ON_CLOSE_FULLSCREEN = 5,
    ON_SHOW_STORAGE = 6,
    ON_CLOSE_STORAGE = 7,
    ON_SHOW_SHOP = 8,
    ON_CLOSE_SHOP = 9,
    ON_SHOW_RECIPES = 10,
    ON_CLOSE_RECIPES = 11,
    ON_SHOW_RECIPE = 12,
    ON_CLOSE_RECIPE = 13,
    ON_COOK_RECIPE = 14,
    ON_NEXT_STEP = 15,
};

template <> struct EnumRange<TriggerType> {
    static constexpr TriggerType FIRST = TriggerType::NULL_;
    static constexpr TriggerType LAST = TriggerType::ON_NEXT_STEP;
};

// The enumerator's name ("NULL" for NULL_); a value outside the enumeration gives its number.
std::string ToString(TriggerType value);

} // namespace ov::data
