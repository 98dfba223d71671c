#pragma once

#include "businesslogic/save/IJsonService.h"
#include "common/locator/ILocator.h"

#include <memory>

namespace ov::businesslogic {

class JsonService : public IJsonService {
public:
    nlohmann::ordered_json Parse(const std::string& jsonString) const override;
    // No white space; text that is not valid UTF-8 throws JsonError rather than being written damaged.
    std::string Dump(const nlohmann::ordered_json& document) const override;

    std::shared_ptr<common::ILocator> GetLocator() const override { return _locator.lock(); }
    void SetLocator(std::shared_ptr<common::ILocator> locator) override { _locator = locator; }

private:
    std::weak_ptr<common::ILocator> _locator;
};

} // namespace ov::businesslogic
