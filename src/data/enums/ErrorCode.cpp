/*
 * Turns a purchase result into text through a switch with one case per enumerator.
 */
#include "data/enums/ErrorCode.h"

namespace ov::data {

std::string ToString(ErrorCode value) {
    switch (value) {
    case ErrorCode::NULL_:
        return "NULL";
    case ErrorCode::UNDEFINED:
        return "UNDEFINED";
    case ErrorCode::NOGOLD:
        return "NOGOLD";
    case ErrorCode::NOGARDENSPACE:
        return "NOGARDENSPACE";
    }
    // Keeps an unknown code readable instead of failing: 4 gives "4".
    return std::to_string(static_cast<std::int32_t>(value));
}

} // namespace ov::data
