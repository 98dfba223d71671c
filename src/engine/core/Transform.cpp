/*
 * Keeps a pose relative to the parent and works out the world pose on demand by walking up the
 * parent chain; no world value is stored. World setters convert into the parent's space and end in
 * the local setters, which store the value and take a new number from the shared counter through
 * MarkChanged. Version lets a cache see a change here or in an ancestor without the children being
 * visited. SetParent keeps both sides of the link, _parent and _children, in step.
 */
#include "engine/core/Transform.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <atomic>
#include <stdexcept>

namespace engine {

namespace {

// One counter for all transforms: a change anywhere yields a value above every earlier one, so the
// highest value along the parent chain changes whenever this transform or an ancestor changes.
std::atomic<unsigned long long> g_versionCounter{0};

// A zero divisor gives 0 rather than infinity or NaN: (2, 3, 4) by (2, 0, 4) gives (1, 0, 1).
glm::vec3 SafeDivide(const glm::vec3& a, const glm::vec3& b) {
    glm::vec3 result;
    for (int i = 0; i < 3; ++i) {
        result[i] = b[i] == 0.0f ? 0.0f : a[i] / b[i];
    }
    return result;
}

} // namespace

Transform::Transform(GameObject& owner) : _owner(owner) {
    MarkChanged();
}

void Transform::SetAsFirstSibling() {
    if (_parent == nullptr) {
        return;
    }
    auto& siblings = _parent->_children;
    // Relies on this being listed among the parent's children. The others keep their order: a, b,
    // this, c becomes this, a, b, c.
    const auto it = std::find(siblings.begin(), siblings.end(), this);
    std::rotate(siblings.begin(), it, it + 1);
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == _parent) {
        return;
    }
    // A cycle would make the walks up the chain, such as Position and Version, run without end, so
    // it is refused before anything is altered.
    for (Transform* ancestor = parent; ancestor != nullptr; ancestor = ancestor->_parent) {
        if (ancestor == this) {
            throw std::invalid_argument("Transform of '" + _owner.Name() +
                                        "' cannot become a child of itself or of its descendant");
        }
    }
    // Taken while the old parent is still linked; after the relink these calls would give the pose
    // under the new parent.
    const glm::vec3 worldPosition = Position();
    const glm::quat worldRotation = Rotation();
    const glm::vec3 worldScale = LossyScale();

    _owner.engine().ChangeHierarchy(_owner, [&] {
        if (_parent != nullptr) {
            auto& siblings = _parent->_children;
            siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
        }
        _parent = parent;
        if (_parent != nullptr) {
            _parent->_children.push_back(this);
        }
        if (worldPositionStays) {
            _localPosition = _parent ? _parent->InverseTransformPoint(worldPosition) : worldPosition;
            _localRotation = _parent ? glm::inverse(_parent->Rotation()) * worldRotation : worldRotation;
            _localScale = _parent ? SafeDivide(worldScale, _parent->LossyScale()) : worldScale;
        }
        // Needed even when the local values stay, as the ancestors differ now.
        MarkChanged();
    });
    _owner.engine().OnParentChanged(_owner);
}

void Transform::SetLocalPosition(const glm::vec3& position) {
    _localPosition = position;
    MarkChanged();
}

void Transform::SetLocalRotation(const glm::quat& rotation) {
    // Keeps the quaternion at unit length, since repeated products drift and the matrix conversion
    // expects a pure rotation.
    _localRotation = glm::normalize(rotation);
    MarkChanged();
}

void Transform::SetLocalScale(const glm::vec3& scale) {
    _localScale = scale;
    MarkChanged();
}

glm::vec3 Transform::Position() const {
    return _parent ? _parent->TransformPoint(_localPosition) : _localPosition;
}

void Transform::SetPosition(const glm::vec3& position) {
    SetLocalPosition(_parent ? _parent->InverseTransformPoint(position) : position);
}

glm::quat Transform::Rotation() const {
    return _parent ? _parent->Rotation() * _localRotation : _localRotation;
}

void Transform::SetRotation(const glm::quat& rotation) {
    SetLocalRotation(_parent ? glm::inverse(_parent->Rotation()) * rotation : rotation);
}

glm::vec3 Transform::LossyScale() const {
    return _parent ? _parent->LossyScale() * _localScale : _localScale;
}

glm::mat4 Transform::LocalToWorldMatrix() const {
    glm::mat4 local = glm::translate(glm::mat4(1.0f), _localPosition) * glm::mat4_cast(_localRotation) *
                      glm::scale(glm::mat4(1.0f), _localScale);
    return _parent ? _parent->LocalToWorldMatrix() * local : local;
}

glm::mat4 Transform::WorldToLocalMatrix() const {
    return glm::inverse(LocalToWorldMatrix());
}

glm::vec3 Transform::TransformPoint(const glm::vec3& localPoint) const {
    return glm::vec3(LocalToWorldMatrix() * glm::vec4(localPoint, 1.0f));
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& worldPoint) const {
    return glm::vec3(WorldToLocalMatrix() * glm::vec4(worldPoint, 1.0f));
}

// Directions follow rotation only, not scale.
glm::vec3 Transform::TransformDirection(const glm::vec3& localDirection) const {
    return Rotation() * localDirection;
}

glm::vec3 Transform::InverseTransformDirection(const glm::vec3& worldDirection) const {
    return glm::inverse(Rotation()) * worldDirection;
}

void Transform::RotateAround(const glm::vec3& worldPoint, const glm::vec3& axis, float degrees) {
    if (glm::length(axis) == 0.0f) {
        return;
    }
    const glm::quat turn = glm::angleAxis(glm::radians(degrees), glm::normalize(axis));
    // The offset from the pivot is turned, then added back: 90 degrees about y at the origin takes
    // (1, 0, 0) to (0, 0, -1).
    const glm::vec3 position = worldPoint + turn * (Position() - worldPoint);
    const glm::quat rotation = turn * Rotation();
    SetPosition(position);
    SetRotation(rotation);
}

// About a local axis, as the common engine default does.
void Transform::Rotate(const glm::vec3& axis, float degrees) {
    if (glm::length(axis) == 0.0f) {
        return;
    }
    // The turn stands on the right, so its axis is read in the object's own space; RotateAround
    // puts it on the left for a world axis.
    SetLocalRotation(_localRotation * glm::angleAxis(glm::radians(degrees), glm::normalize(axis)));
}

glm::vec3 Transform::Forward() const {
    return Rotation() * glm::vec3(0.0f, 0.0f, 1.0f);
}
glm::vec3 Transform::Up() const {
    return Rotation() * glm::vec3(0.0f, 1.0f, 0.0f);
}
glm::vec3 Transform::Right() const {
    return Rotation() * glm::vec3(1.0f, 0.0f, 0.0f);
}

// With an own version of 4 and a parent at 7 the result is 7; when the parent changes and gets 9,
// it is 9, though nothing was written here.
unsigned long long Transform::Version() const {
    unsigned long long version = _version;
    for (const Transform* t = _parent; t != nullptr; t = t->_parent) {
        version = std::max(version, t->_version);
    }
    return version;
}

unsigned long long Transform::ChangeCount() {
    return g_versionCounter.load(std::memory_order_relaxed);
}

void Transform::MarkChanged() {
    _version = ++g_versionCounter;
}

} // namespace engine
