#pragma once

#include "data/structure/OVVector3.h"

#include <optional>
#include <string>

namespace ov::main {

template <typename T> class FieldTable;

// Where a tutorial step's views point: the scene object carrying a tag, else a fixed point; NoFocus takes
// the hole of a cut-out zone away.
struct FocusSettings {
    // The fields content files give it.
    static const FieldTable<FocusSettings>& Fields();

    // None when a tag names the target.
    std::optional<data::OVVector3> Position() const;
    const std::string& LookAtObjectTag() const { return _tag; }

    std::string _tag;
    data::OVVector3 _position{0.0f, 0.0f, 0.0f};
    bool NoFocus = false;
};

} // namespace ov::main
