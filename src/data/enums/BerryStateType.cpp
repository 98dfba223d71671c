/*
 * Turns a berry state into text; the none value loses its trailing underscore and gives "NULL".
 */
#include "data/enums/BerryStateType.h"

namespace ov::data {

std::string ToString(BerryStateType value) {
    switch (value) {
    case BerryStateType::NULL_:
        return "NULL";
    case BerryStateType::FLOWER:
        return "FLOWER";
    case BerryStateType::READY:
        return "READY";
    case BerryStateType::ROTTEN:
        return "ROTTEN";
    }
    // A number past ROTTEN lands here, so 4 gives "4".
    return std::to_string(static_cast<std::int32_t>(value));
}

} // namespace ov::data
