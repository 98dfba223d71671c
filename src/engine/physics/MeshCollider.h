#pragma once

#include "engine/core/Mesh.h"
#include "engine/physics/Collider.h"

#include <memory>

namespace engine {

// A static triangle mesh: the mesh set on the collider, else the object's MeshFilter mesh. It is rebuilt
// when the mesh is replaced or its Version changes. Triangles with an index outside the vertex list are
// left out; a mesh without triangles collides with nothing. On a dynamic object it follows the Transform.
class MeshCollider : public Collider {
public:
    std::shared_ptr<Mesh> SharedMesh() const { return _mesh; }
    void SetSharedMesh(std::shared_ptr<Mesh> mesh);
    // The mesh the collider uses now.
    std::shared_ptr<Mesh> CurrentMesh() const;

    Bounds WorldBounds() const override;

protected:
    std::uint64_t ShapeVersion() const override;

private:
    BuiltShape BuildShape(const glm::vec3& lossyScale) const override;
    bool CanMoveWithBody() const override { return false; }
    // The mesh filter's mesh can be swapped or edited in place.
    bool ShapeChangesUnannounced() const override { return true; }
    const Mesh* CurrentMeshPointer() const;

    std::shared_ptr<Mesh> _mesh;
    mutable std::weak_ptr<Mesh> _seenMesh;
    mutable const Mesh* _seenPointer = nullptr;
    mutable std::uint64_t _seenVersion = 0;
    mutable std::uint64_t _meshChanges = 0;
};

} // namespace engine
