/*
 * Passes messages to one shared provider; a later Init replaces it, and a null one silences the
 * log.
 */
#include "util/debugger/Debugger.h"

#include <utility>

namespace ov::util {

std::shared_ptr<IDebugProvider> Debugger::_debugProvider;

void Debugger::Init(std::shared_ptr<IDebugProvider> debuggerProvider) {
    _debugProvider = std::move(debuggerProvider);
}

void Debugger::Log(const std::string& message) {
    if (_debugProvider != nullptr) {
        _debugProvider->Log(message);
    }
}

} // namespace ov::util
