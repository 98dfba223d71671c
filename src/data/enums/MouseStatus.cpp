/*
 * Turns a mouse status into text through a switch with one case per enumerator.
 */
#include "data/enums/MouseStatus.h"

namespace ov::data {

std::string ToString(MouseStatus value) {
    switch (value) {
    case MouseStatus::NULL_:
        return "NULL";
    case MouseStatus::HOLD:
        return "HOLD";
    case MouseStatus::RELEASE:
        return "RELEASE";
    case MouseStatus::CLICK_ON_UI:
        return "CLICK_ON_UI";
    }
    // Numbers outside 0 to 3 end here, so 4 gives "4".
    return std::to_string(static_cast<std::int32_t>(value));
}

} // namespace ov::data
