/*
 * The interface through which Debugger hands over its messages.
 */
#pragma once

#include <string>

namespace ov::util {

class IDebugProvider {
public:
    virtual ~IDebugProvider() = default;

    virtual void Log(const std::string& message) = 0;
};

} // namespace ov::util
