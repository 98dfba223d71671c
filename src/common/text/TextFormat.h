#pragma once

#include "common/text/FormatError.h"

#include <string>
#include <string_view>

#include <fmt/format.h>

namespace ov::common {

// Fills the "{0}", "{1}" ... fields of texts that come from content. A whole float prints without
// decimals (3.0f gives "3", 2.5f gives "2.5"). A format that does not fit its arguments throws
// FormatError naming the format, so the caller can log it and go on.
template <typename... Args> std::string Format(std::string_view format, const Args&... args) {
    try {
        return fmt::vformat(fmt::string_view(format.data(), format.size()), fmt::make_format_args(args...));
    } catch (const fmt::format_error& error) {
        throw FormatError("cannot format \"" + std::string(format) + "\": " + error.what());
    }
}

} // namespace ov::common
