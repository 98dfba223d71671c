/*
 * Turns a game stage into text; number 0 gives "CORE" and 2 gives "NULL".
 */
#include "data/enums/GameStage.h"

namespace ov::data {

std::string ToString(GameStage value) {
    switch (value) {
    case GameStage::CORE:
        return "CORE";
    case GameStage::META:
        return "META";
    case GameStage::NULL_:
        return "NULL";
    }
    // The first number without a case is 3, giving "3".
    return std::to_string(static_cast<std::int32_t>(value));
}

} // namespace ov::data
