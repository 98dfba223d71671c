/*
 * Gives read-only access to a whole-number price through a common base.
 */
#pragma once

namespace ov::data {

class IHavePrice {
public:
    virtual ~IHavePrice() = default;

    virtual int Price() const = 0;
};

} // namespace ov::data
