/*
 * Supplies a text description, returned by value as a string.
 */
#pragma once

#include <string>

namespace ov::data {

class IHaveDescription {
public:
    virtual ~IHaveDescription() = default;

    virtual std::string Description() const = 0;
};

} // namespace ov::data
