#pragma once

#include "common/event/Delegate.h"
#include "common/locator/ILocator.h"

#include <memory>

namespace ov::data {

class IGenerator {
public:
    virtual ~IGenerator() = default;

    // Calls onReady once, when the object has been assembled.
    virtual void Generate(std::shared_ptr<common::ILocator> locator, common::Action<> onReady) = 0;
};

} // namespace ov::data
