#pragma once

#include "engine/core/Component.h"

namespace ov::main {

// Turns its object every frame so that its up axis points at the main camera: a flat mark that always
// shows its face.
class FaceCamera : public engine::Component {
public:
    void LateUpdate() override;
};

} // namespace ov::main
