#pragma once

#include "common/locator/IService.h"
#include "data/enums/ErrorCode.h"

#include <optional>
#include <string>

namespace ov::businesslogic {

class IMessageService : public virtual common::IService {
public:
    // The warning key of a purchase refusal; none for codes that have no message of their own.
    virtual std::optional<std::string> GetMessage(data::ErrorCode errorCode) const = 0;
};

} // namespace ov::businesslogic
