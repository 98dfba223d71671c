/*
 * Lets an object report its parent and be given another one.
 */
#pragma once

namespace ov::data {

template <typename T> class IHaveParent {
public:
    virtual ~IHaveParent() = default;

    virtual T Parent() const = 0;
    virtual void UpdateParent(T newParent) = 0;
};

} // namespace ov::data
