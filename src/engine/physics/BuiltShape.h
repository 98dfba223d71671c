#pragma once

#include <btBulletCollisionCommon.h>

#include <memory>

namespace engine {

// A Bullet shape with the triangle data it reads; a null shape means the collider has nothing to collide
// with.
struct BuiltShape {
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btTriangleMesh> mesh;
};

} // namespace engine
