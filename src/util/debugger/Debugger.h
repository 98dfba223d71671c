#pragma once

#include "util/debugger/IDebugProvider.h"

#include <memory>
#include <string>

namespace ov::util {

// A thin forwarder to one debug provider; without a provider a message goes nowhere.
class Debugger {
public:
    static void Init(std::shared_ptr<IDebugProvider> debuggerProvider);
    static void Log(const std::string& message);

private:
    static std::shared_ptr<IDebugProvider> _debugProvider;
};

} // namespace ov::util
