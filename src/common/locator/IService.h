#pragma once

#include "common/locator/ILocatable.h"

#include <memory>

namespace ov::common {

class ILocator;

// A service keeps the locator it was given. Implementations hold it weakly: a scene locator owns its
// services, so a strong back reference would keep the whole scene alive.
class IService : public virtual ILocatable {
public:
    virtual std::shared_ptr<ILocator> GetLocator() const = 0;
    virtual void SetLocator(std::shared_ptr<ILocator> locator) = 0;
};

} // namespace ov::common
