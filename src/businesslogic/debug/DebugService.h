#pragma once

#include "businesslogic/debug/IDebugService.h"
#include "common/locator/ILocator.h"
#include "common/log/ILogProvider.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace ov::businesslogic {

enum class LogLevel { Info, Warning };

// Writes the game's log lines to one sink: stderr until the engine-bound code puts the engine log there.
class DebugService : public IDebugService, public common::ILogProvider {
public:
    using LogSink = std::function<void(LogLevel, const std::string&)>;

    // An empty sink restores the stderr sink.
    static void SetSink(LogSink sink);

    void Log(const std::string& message) override;
    void log(const std::optional<std::string>& message) override;
    void warning(const std::optional<std::string>& message) override;

    std::shared_ptr<common::ILocator> GetLocator() const override { return _locator.lock(); }
    void SetLocator(std::shared_ptr<common::ILocator> locator) override { _locator = locator; }

private:
    static void WriteToStderr(LogLevel level, const std::string& message);
    static void Write(LogLevel level, const std::string& message);
    static LogSink& Sink();

    std::weak_ptr<common::ILocator> _locator;
};

} // namespace ov::businesslogic
