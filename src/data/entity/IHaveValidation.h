/*
 * Lets callers ask an object whether it is valid without changing it.
 */
#pragma once

namespace ov::data {

class IHaveValidation {
public:
    virtual ~IHaveValidation() = default;

    virtual bool IsValid() const = 0;
};

} // namespace ov::data
