/*
 * Lets a float delay be set and read back.
 */
#pragma once

namespace ov::data {

class IHaveDelay {
public:
    virtual ~IHaveDelay() = default;

    virtual void SetDelay(float delay) = 0;
    virtual float Delay() const = 0;
};

} // namespace ov::data
