#include "engine/physics/MeshCollider.h"

#include "engine/core/GameObject.h"
#include "engine/core/MeshFilter.h"
#include "engine/physics/BuiltShape.h"
#include "engine/physics/ColliderBounds.h"

#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>

namespace engine {

namespace {

constexpr int QUANTIZED_TREE_FROM_TRIANGLES = 4096;

} // namespace

void MeshCollider::SetSharedMesh(std::shared_ptr<Mesh> mesh) {
    _mesh = std::move(mesh);
    MarkShapeChanged();
}

std::shared_ptr<Mesh> MeshCollider::CurrentMesh() const {
    if (_mesh) {
        return _mesh;
    }
    auto* filter = gameObject().GetComponent<MeshFilter>();
    return filter ? filter->mesh : nullptr;
}

const Mesh* MeshCollider::CurrentMeshPointer() const {
    if (_mesh) {
        return _mesh.get();
    }
    auto* filter = gameObject().GetComponent<MeshFilter>();
    return filter ? filter->mesh.get() : nullptr;
}

Bounds MeshCollider::WorldBounds() const {
    auto mesh = CurrentMesh();
    return mesh ? TransformBounds(transform(), mesh->LocalBounds()) : Bounds{};
}

std::uint64_t MeshCollider::ShapeVersion() const {
    // Asked on every sync, so no reference is taken unless the mesh changed; a mesh at the address of a
    // freed one is a new mesh.
    const Mesh* mesh = CurrentMeshPointer();
    std::uint64_t version = mesh ? mesh->Version() : 0;
    bool same = mesh == _seenPointer && (mesh == nullptr || !_seenMesh.expired()) && version == _seenVersion;
    if (!same) {
        _seenMesh = CurrentMesh();
        _seenPointer = mesh;
        _seenVersion = version;
        ++_meshChanges;
    }
    return Collider::ShapeVersion() + _meshChanges;
}

BuiltShape MeshCollider::BuildShape(const glm::vec3& lossyScale) const {
    BuiltShape built;
    auto mesh = CurrentMesh();
    if (!mesh) {
        return built;
    }
    auto triangles = std::make_unique<btTriangleMesh>();
    const auto& vertices = mesh->vertices;
    const auto& indices = mesh->triangles;
    auto corner = [&](std::uint32_t index) {
        glm::vec3 v = vertices[index] * lossyScale;
        return btVector3(v.x, v.y, v.z);
    };
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        if (indices[i] >= vertices.size() || indices[i + 1] >= vertices.size() ||
            indices[i + 2] >= vertices.size()) {
            continue;
        }
        triangles->addTriangle(corner(indices[i]), corner(indices[i + 1]), corner(indices[i + 2]));
    }
    if (triangles->getNumTriangles() == 0) {
        return built;
    }
    // A tree of float bounds is walked by rays faster than a quantized one, which is four times smaller:
    // worth it only for big meshes.
    bool quantized = triangles->getNumTriangles() > QUANTIZED_TREE_FROM_TRIANGLES;
    built.shape = std::make_unique<btBvhTriangleMeshShape>(triangles.get(), quantized);
    built.mesh = std::move(triangles);
    return built;
}

} // namespace engine
