#include "engine/crash/CrashHandler.h"

namespace engine {

// A browser gives a page no signals to catch and no stack to walk: a crash there ends the module with an
// uncaught error, which the browser's console shows with its own stack. So nothing is installed.
void CrashHandler::Install(const std::string& /*reportFolder*/, const std::string& /*header*/) {}

bool CrashHandler::IsInstalled() {
    return false;
}

} // namespace engine
