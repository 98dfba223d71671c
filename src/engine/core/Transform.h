#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <vector>

namespace engine {

class GameObject;

// Position, rotation and scale of a GameObject relative to its parent.
class Transform {
public:
    explicit Transform(GameObject& owner);

    GameObject& gameObject() const { return _owner; }

    Transform* Parent() const { return _parent; }
    // Keeps the world pose when worldPositionStays is true, as mainstream engines do.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    const std::vector<Transform*>& Children() const { return _children; }
    // Moves this transform to the front of its parent's children (layouts place it first).
    void SetAsFirstSibling();

    glm::vec3 LocalPosition() const { return _localPosition; }
    void SetLocalPosition(const glm::vec3& position);
    glm::quat LocalRotation() const { return _localRotation; }
    void SetLocalRotation(const glm::quat& rotation);
    glm::vec3 LocalScale() const { return _localScale; }
    void SetLocalScale(const glm::vec3& scale);

    glm::vec3 Position() const;
    void SetPosition(const glm::vec3& position);
    glm::quat Rotation() const;
    void SetRotation(const glm::quat& rotation);
    glm::vec3 LossyScale() const;

    glm::mat4 LocalToWorldMatrix() const;
    glm::mat4 WorldToLocalMatrix() const;

    glm::vec3 TransformPoint(const glm::vec3& localPoint) const;
    glm::vec3 InverseTransformPoint(const glm::vec3& worldPoint) const;
    glm::vec3 TransformDirection(const glm::vec3& localDirection) const;
    glm::vec3 InverseTransformDirection(const glm::vec3& worldDirection) const;

    // Rotates about a world-space point and axis by an angle in degrees.
    void RotateAround(const glm::vec3& worldPoint, const glm::vec3& axis, float degrees);
    void Rotate(const glm::vec3& axis, float degrees);

    glm::vec3 Forward() const;
    glm::vec3 Up() const;
    glm::vec3 Right() const;

    // Bumped on every change of this transform or an ancestor; caches (physics, render) compare it.
    unsigned long long Version() const;
    // The changes of all transforms so far: equal twice, no transform anywhere changed in between.
    static unsigned long long ChangeCount();

private:
    friend class GameObject;
    friend class Engine;
    void MarkChanged();

    GameObject& _owner;
    Transform* _parent = nullptr;
    std::vector<Transform*> _children;
    glm::vec3 _localPosition{0.0f};
    glm::quat _localRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 _localScale{1.0f};
    unsigned long long _version = 0;
};

} // namespace engine
