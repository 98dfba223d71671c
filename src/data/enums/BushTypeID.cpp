/*
 * Turns a bush type into text, where the numbers between the enumerators have no name of their
 * own.
 */
#include "data/enums/BushTypeID.h"

namespace ov::data {

std::string ToString(BushTypeID value) {
    switch (value) {
    case BushTypeID::NULL_:
        return "NULL";
    case BushTypeID::BLUE0:
        return "BLUE0";
    case BushTypeID::CHERR:
        return "CHERR";
    case BushTypeID::CRAN0:
        return "CRAN0";
    case BushTypeID::RASP:
        return "RASP";
    case BushTypeID::HIPPO:
        return "HIPPO";
    case BushTypeID::BCURR:
        return "BCURR";
    case BushTypeID::BLACK:
        return "BLACK";
    case BushTypeID::STRAW:
        return "STRAW";
    case BushTypeID::BLUE1:
        return "BLUE1";
    case BushTypeID::CRAN1:
        return "CRAN1";
    }
    // Gaps inside the range land here too: 9 gives "9" and 20 gives "20", while 10 gives "BLUE1".
    // A walk from FIRST to LAST therefore meets plain numbers among the names.
    return std::to_string(static_cast<std::int32_t>(value));
}

} // namespace ov::data
