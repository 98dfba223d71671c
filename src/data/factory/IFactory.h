#pragma once

namespace ov::data {

// Marker of a factory of T.
template <typename T> class IFactory {
public:
    virtual ~IFactory() = default;
};

} // namespace ov::data
