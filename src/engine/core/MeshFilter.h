#pragma once

#include "engine/core/Component.h"
#include "engine/core/Mesh.h"

#include <memory>

namespace engine {

// Holds the mesh of an object; renderers draw it and mesh colliders and bounds read it.
class MeshFilter : public Component {
public:
    std::shared_ptr<Mesh> mesh;
};

} // namespace engine
