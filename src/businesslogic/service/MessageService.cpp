/*
 * Maps the two purchase refusals, missing gold and missing garden space, to fixed strings; any
 * other code yields no value.
 */
#include "businesslogic/service/MessageService.h"

namespace ov::businesslogic {

std::optional<std::string> MessageService::GetMessage(data::ErrorCode errorCode) const {
    switch (errorCode) {
    case data::ErrorCode::NOGOLD:
        return "nogold";
    case data::ErrorCode::NOGARDENSPACE:
        return "nogardenspace";
    default:
        return std::nullopt;
    }
}

} // namespace ov::businesslogic
