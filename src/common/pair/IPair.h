/*
 * Read access to two values of independent types, by reference.
 */
#pragma once

namespace ov::common {

template <typename T1, typename T2> class IPair {
public:
    virtual ~IPair() = default;

    virtual const T1& Item1() const = 0;
    virtual const T2& Item2() const = 0;
};

} // namespace ov::common
