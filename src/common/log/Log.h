#pragma once

#include "common/log/ILogProvider.h"

#include <memory>
#include <optional>
#include <string>

namespace ov::common {

// The game's logging facade. Logging starts enabled; with no provider set, messages go nowhere.
class Log {
public:
    static void Init(std::shared_ptr<ILogProvider> debuggerProvider);

    static void log(std::optional<std::string> message);
    // A null pointer is passed on as a null message.
    static void log(const char* message);
    static void warning(std::optional<std::string> message);
    static void warning(const char* message);

    static void Enable();
    static void Disable();

private:
    static std::optional<std::string> FromPointer(const char* message);

    static std::shared_ptr<ILogProvider> logProvider;
    static bool disabled;
};

} // namespace ov::common
