/*
 * Turns an error code into an optional string, with no state beyond the locator reference.
 */
#pragma once

#include "businesslogic/service/IMessageService.h"

#include <memory>

namespace ov::businesslogic {

class MessageService final : public IMessageService {
public:
    std::optional<std::string> GetMessage(data::ErrorCode errorCode) const override;

    std::shared_ptr<common::ILocator> GetLocator() const override { return _locator.lock(); }
    void SetLocator(std::shared_ptr<common::ILocator> locator) override { _locator = locator; }

private:
    // Weak, so this service does not keep the locator alive; GetLocator returns null once it is
    // gone.
    std::weak_ptr<common::ILocator> _locator;
};

} // namespace ov::businesslogic
