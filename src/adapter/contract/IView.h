#pragma once

namespace ov::adapter {

// Marker of a view: a scene object that only displays and reports input.
class IView {
public:
    virtual ~IView() = default;
};

} // namespace ov::adapter
