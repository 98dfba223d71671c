/*
 * Gives read-only access to a title, returned as the caller's own string.
 */
#pragma once

#include <string>

namespace ov::data {

class IHaveTitle {
public:
    virtual ~IHaveTitle() = default;

    virtual std::string Title() const = 0;
};

} // namespace ov::data
