#pragma once

namespace ov::common {

// Marker of everything stored in a locator. Derive from it virtually: one object often implements
// several locatable interfaces, and a locator converts it to this one base.
class ILocatable {
public:
    virtual ~ILocatable() = default;
};

} // namespace ov::common
