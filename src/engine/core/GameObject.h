#pragma once

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/core/UpdatePhases.h"

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace engine {

class Engine;

// A node of the scene: name, tag, layer, active flag, a Transform and components.
// Objects are owned by the Engine; hold std::weak_ptr<GameObject> to outlive a frame safely.
class GameObject : public std::enable_shared_from_this<GameObject> {
public:
    // Created through Engine::CreateObject so the engine can run Awake and OnEnable at once.
    GameObject(Engine& engine, std::string name);
    ~GameObject();

    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    Engine& engine() const { return _engine; }
    Transform& transform() { return _transform; }
    const Transform& transform() const { return _transform; }

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    bool CompareTag(const std::string& tag) const { return _tag == tag; }
    int Layer() const { return _layer; }
    void SetLayer(int layer); // 0..31

    bool ActiveSelf() const { return _activeSelf; }
    // Kept up to date by SetActive and SetParent for the whole subtree, so asking costs nothing.
    bool ActiveInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);

    // Scene build index the object belongs to; -1 once marked to survive scene loads.
    int SceneIndex() const { return _sceneIndex; }
    bool IsDestroyed() const { return _destroyed; }

    template <typename T, typename... Args> T& AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto component = std::make_shared<T>(std::forward<Args>(args)...);
        component->_phases = UpdatePhasesOf<T>();
        T& ref = *component;
        Attach(std::move(component));
        return ref;
    }

    template <typename T> T* GetComponent() const {
        for (const auto& c : _components) {
            if (auto* typed = dynamic_cast<T*>(c.get()); typed && !c->_destroyed) {
                return typed;
            }
        }
        return nullptr;
    }

    template <typename T> std::vector<T*> GetComponents() const {
        std::vector<T*> result;
        for (const auto& c : _components) {
            if (auto* typed = dynamic_cast<T*>(c.get()); typed && !c->_destroyed) {
                result.push_back(typed);
            }
        }
        return result;
    }

    // Searches this object, then its descendants depth first; inactive ones only when asked.
    template <typename T> T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !ActiveInHierarchy()) {
            return nullptr;
        }
        if (auto* own = GetComponent<T>()) {
            return own;
        }
        for (Transform* child : _transform.Children()) {
            if (auto* found = child->gameObject().template GetComponentInChildren<T>(includeInactive)) {
                return found;
            }
        }
        return nullptr;
    }

    template <typename T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> result;
        CollectInChildren<T>(result, includeInactive);
        return result;
    }

    const std::vector<std::shared_ptr<Component>>& Components() const { return _components; }

private:
    friend class Engine;
    friend class Component;

    template <typename T> void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !ActiveInHierarchy()) {
            return;
        }
        for (T* c : GetComponents<T>()) {
            out.push_back(c);
        }
        for (Transform* child : _transform.Children()) {
            child->gameObject().template CollectInChildren<T>(out, includeInactive);
        }
    }

    void Attach(std::shared_ptr<Component> component);

    Engine& _engine;
    std::string _name;
    std::string _tag = "Untagged";
    int _layer = 0;
    bool _activeSelf = true;
    bool _activeInHierarchy = true;
    bool _destroyed = false;
    bool _destroyPending = false;
    int _sceneIndex = 0;
    Transform _transform;
    std::vector<std::shared_ptr<Component>> _components;
};

} // namespace engine
