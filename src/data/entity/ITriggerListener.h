#pragma once

#include "data/entity/IOVTrigger.h"

#include <memory>
#include <optional>
#include <vector>

namespace ov::data {

class ITriggerListener {
public:
    virtual ~ITriggerListener() = default;

    // None when the object has no triggers; not const, since a listener may build its list on first read.
    virtual std::optional<std::vector<std::shared_ptr<IOVTrigger>>> Triggers() = 0;
};

} // namespace ov::data
