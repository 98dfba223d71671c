/*
 * Sets a target of type T and drops it through a separate call, so T needs no empty value.
 */
#pragma once

namespace ov::data {

template <typename T> class ILookAtTarget {
public:
    virtual ~ILookAtTarget() = default;

    virtual void SetTarget(T target) = 0;
    virtual void RemoveTarget() = 0;
};

} // namespace ov::data
