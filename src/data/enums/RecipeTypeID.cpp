/*
 * Turns a recipe number with an enumerator into its name, and other numbers into digits.
 */
#include "data/enums/RecipeTypeID.h"

namespace ov::data {

std::string ToString(RecipeTypeID value) {
    switch (value) {
    case RecipeTypeID::NULL_:
        return "NULL";
    case RecipeTypeID::REC01:
        return "REC01";
    case RecipeTypeID::REC02:
        return "REC02";
    case RecipeTypeID::REC03:
        return "REC03";
    }
    // Recipe content holds plain ints, so a number cast from it may have no name: 4 gives "4".
    return std::to_string(static_cast<std::int32_t>(value));
}

} // namespace ov::data
