#pragma once

namespace ov::main {

// What the analytics platform's readiness check reports.
enum class AnalyticsStatus {
    Available,
    // The event file cannot be opened for appending.
    UnavailablePermission,
};

const char* AnalyticsStatusName(AnalyticsStatus status);

} // namespace ov::main
