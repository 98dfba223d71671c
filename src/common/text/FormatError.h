#pragma once

#include <stdexcept>
#include <string>

namespace ov::common {

// A format string that cannot be applied: a malformed field, a missing argument, an unknown pattern.
class FormatError : public std::runtime_error {
public:
    explicit FormatError(const std::string& message) : std::runtime_error(message) {}
};

} // namespace ov::common
