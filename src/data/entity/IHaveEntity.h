#pragma once

namespace ov::data {

template <typename T> class IHaveEntity {
public:
    virtual ~IHaveEntity() = default;

    // The entity this object is built on.
    virtual T DependentEntity() const = 0;
};

} // namespace ov::data
