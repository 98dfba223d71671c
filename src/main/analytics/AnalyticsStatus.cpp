/*
 * Gives each status its name as text; a value outside the enum falls through to "Unknown".
 */
#include "main/analytics/AnalyticsStatus.h"

namespace ov::main {

const char* AnalyticsStatusName(AnalyticsStatus status) {
    switch (status) {
    case AnalyticsStatus::Available:
        return "Available";
    case AnalyticsStatus::UnavailablePermission:
        return "UnavailablePermission";
    }
    return "Unknown";
}

} // namespace ov::main
