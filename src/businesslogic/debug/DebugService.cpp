/*
 * Sends log lines from both logging interfaces through one static sink shared by all instances, so
 * replacing it redirects every later line.
 */
#include "businesslogic/debug/DebugService.h"

#include <cstdio>
#include <utility>

namespace ov::businesslogic {
namespace {

// How the engine log shows a null message.
constexpr const char* NULL_MESSAGE = "Null";

} // namespace

void DebugService::SetSink(LogSink sink) {
    // An empty std::function would throw when called, so the stderr writer takes its place and
    // Write can call the sink unchecked.
    Sink() = sink ? std::move(sink) : LogSink(&WriteToStderr);
}

void DebugService::Log(const std::string& message) {
    Write(LogLevel::Info, message);
}

void DebugService::log(const std::optional<std::string>& message) {
    Write(LogLevel::Info, message.value_or(NULL_MESSAGE));
}

void DebugService::warning(const std::optional<std::string>& message) {
    Write(LogLevel::Warning, message.value_or(NULL_MESSAGE));
}

void DebugService::WriteToStderr(LogLevel level, const std::string& message) {
    std::fprintf(stderr, "[%s] %s\n", level == LogLevel::Warning ? "warning" : "info", message.c_str());
}

void DebugService::Write(LogLevel level, const std::string& message) {
    Sink()(level, message);
}

DebugService::LogSink& DebugService::Sink() {
    // Built on first use, so a log call made during static initialisation still finds a working
    // sink.
    static LogSink sink(&WriteToStderr);
    return sink;
}

} // namespace ov::businesslogic
