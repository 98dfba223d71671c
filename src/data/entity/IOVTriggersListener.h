/*
 * Exposes an object's triggers as a list returned by value, and takes a separate request to raise
 * them.
 */
#pragma once

#include "data/entity/IOVTrigger.h"

#include <memory>
#include <vector>

namespace ov::data {

class IOVTriggersListener {
public:
    virtual ~IOVTriggersListener() = default;

    virtual std::vector<std::shared_ptr<IOVTrigger>> OVTriggers() const = 0;
    virtual void RiseOVTriggers() = 0;
};

} // namespace ov::data
