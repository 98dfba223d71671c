#pragma once

#include "common/locator/IService.h"

#include <any>
#include <string>
#include <utility>
#include <vector>

namespace ov::businesslogic {

// Events for the analytics platform. Parameter values reach it as texts; a value that is not a
// std::string reaches it as an absent value.
class IAnalyticsService : public virtual common::IService {
public:
    using Parameters = std::vector<std::pair<std::string, std::any>>;

    // The parameter name of the one-parameter form without a name.
    static constexpr const char* EVENT_PARAM_NAME = "value";

    virtual void SendEvent(const std::string& eventName, const Parameters& parameters) = 0;
    virtual void SendEvent(const std::string& eventName, const std::string& parameterName,
                           const std::any& parameterValue) = 0;
    virtual void SendEvent(const std::string& eventName, const std::any& parameter) = 0;
};

} // namespace ov::businesslogic
