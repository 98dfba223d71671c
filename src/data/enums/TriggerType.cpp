/*
 * Turns a trigger type into the text that serves as its key on the trigger bus, so both the side
 * that raises a trigger and the side that listens depend on these exact strings.
 */
#include "data/enums/TriggerType.h"

namespace ov::data {

std::string ToString(TriggerType value) {
    switch (value) {
    // The key is "NULL", without the underscore that the enumerator carries.
    case TriggerType::NULL_:
        return "NULL";
    case TriggerType::ON_CLICK_BERRY:
        return "ON_CLICK_BERRY";
    case TriggerType::ON_CLICK_FLOWER:
        return "ON_CLICK_FLOWER";
    case TriggerType::ON_CLICK_ROTTEN:
        return "ON_CLICK_ROTTEN";
    case TriggerType::ON_SHOW_FULLSCREEN:
        return "ON_SHOW_FULLSCREEN";
    case TriggerType::ON_CLOSE_FULLSCREEN:
        return "ON_CLOSE_FULLSCREEN";
    case TriggerType::ON_SHOW_STORAGE:
        return "ON_SHOW_STORAGE";
    case TriggerType::ON_CLOSE_STORAGE:
        return "ON_CLOSE_STORAGE";
    case TriggerType::ON_SHOW_SHOP:
        return "ON_SHOW_SHOP";
    case TriggerType::ON_CLOSE_SHOP:
        return "ON_CLOSE_SHOP";
    case TriggerType::ON_SHOW_RECIPES:
        return "ON_SHOW_RECIPES";
    case TriggerType::ON_CLOSE_RECIPES:
        return "ON_CLOSE_RECIPES";
    case TriggerType::ON_SHOW_RECIPE:
        return "ON_SHOW_RECIPE";
    case TriggerType::ON_CLOSE_RECIPE:
        return "ON_CLOSE_RECIPE";
    case TriggerType::ON_COOK_RECIPE:
        return "ON_COOK_RECIPE";
    case TriggerType::ON_NEXT_STEP:
        return "ON_NEXT_STEP";
    }
    // A number without a case still gets a text of its own: 16 gives "16", which differs from the
    // names above and so cannot be mistaken for one of their keys.
    return std::to_string(static_cast<std::int32_t>(value));
}

} // namespace ov::data
