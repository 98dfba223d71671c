/*
 * Passes messages to one provider shared by the whole process. The pointer overloads convert their
 * text and call the optional ones, where the disabled flag and the provider are checked.
 */
#include "common/log/Log.h"

#include <utility>

namespace ov::common {

std::shared_ptr<ILogProvider> Log::logProvider;
bool Log::disabled = false;

void Log::Init(std::shared_ptr<ILogProvider> debuggerProvider) {
    logProvider = std::move(debuggerProvider);
}

void Log::log(std::optional<std::string> message) {
    if (disabled || logProvider == nullptr) {
        return;
    }
    logProvider->log(message);
}

void Log::log(const char* message) {
    // FromPointer returns an optional, so this picks the other overload and does not call itself.
    log(FromPointer(message));
}

void Log::warning(std::optional<std::string> message) {
    if (disabled || logProvider == nullptr) {
        return;
    }
    logProvider->warning(message);
}

void Log::warning(const char* message) {
    warning(FromPointer(message));
}

void Log::Enable() {
    disabled = false;
    // Comes after the flag is cleared, or the line would be dropped.
    log("------------------------LOG ENABLED!------------------------");
}

void Log::Disable() {
    // Comes before the flag is set, for the same reason.
    log("------------------------LOG DISABLED!------------------------");
    disabled = true;
}

std::optional<std::string> Log::FromPointer(const char* message) {
    if (message == nullptr) {
        return std::nullopt;
    }
    return std::string(message);
}

} // namespace ov::common
