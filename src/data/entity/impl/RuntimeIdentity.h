#pragma once

namespace ov::data {

// The run-time identity hash of an object: stable while the object lives, different between objects that
// live at once, never stored.
class RuntimeIdentity {
public:
    static int Of(const void* object);
};

} // namespace ov::data
