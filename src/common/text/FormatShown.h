#pragma once

#include "common/log/Log.h"
#include "common/text/TextFormat.h"

#include <string>
#include <string_view>

namespace ov::common {

// Format for a text on screen: a content text whose fields do not fit its arguments is shown as written
// and the fault is logged, so a broken translation never costs the player the window.
template <typename... Args> std::string FormatShown(std::string_view format, const Args&... args) {
    try {
        return Format(format, args...);
    } catch (const FormatError& error) {
        Log::warning(error.what());
        return std::string(format);
    }
}

} // namespace ov::common
