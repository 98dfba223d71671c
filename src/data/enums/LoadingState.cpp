/*
 * Turns a loading state into text through a switch with one case per enumerator.
 */
#include "data/enums/LoadingState.h"

namespace ov::data {

std::string ToString(LoadingState value) {
    switch (value) {
    case LoadingState::NULL_:
        return "NULL";
    case LoadingState::LOADING:
        return "LOADING";
    case LoadingState::READY:
        return "READY";
    }
    // Numbers outside 0 to 2 end here, so 3 gives "3".
    return std::to_string(static_cast<std::int32_t>(value));
}

} // namespace ov::data
