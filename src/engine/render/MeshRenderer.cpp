/*
 * Finds the mesh to draw by looking up the object's MeshFilter at each call.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/core/MeshFilter.h"

namespace engine {

std::shared_ptr<Mesh> MeshRenderer::GetMesh() const {
    auto* filter = gameObject().GetComponent<MeshFilter>();
    return filter ? filter->mesh : nullptr;
}

} // namespace engine
