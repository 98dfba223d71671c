#pragma once

#include <optional>
#include <string>

namespace ov::common {

// Where the Log facade writes. A null message arrives as an empty optional.
class ILogProvider {
public:
    virtual ~ILogProvider() = default;

    virtual void log(const std::optional<std::string>& message) = 0;
    virtual void warning(const std::optional<std::string>& message) = 0;
};

} // namespace ov::common
