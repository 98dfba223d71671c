#pragma once

namespace ov::adapter {

// Marker of a model: the state of one thing on screen, without engine dependencies.
class IModel {
public:
    virtual ~IModel() = default;
};

} // namespace ov::adapter
