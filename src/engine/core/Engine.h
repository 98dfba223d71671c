#pragma once

#include "engine/core/EngineSystem.h"
#include "engine/core/GameObject.h"

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace engine {

class Time;
class SceneManager;
class RoutineScheduler;
class AssetLoader;
class MainThreadQueue;
class ApplicationServices;

// The root of the engine layer: owns the objects, the clock, the subsystems and runs one frame at a time.
// The platform calls RunOneFrame(); nothing in the engine blocks in a loop.
class Engine {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The engine of this process; set by the constructor, cleared by the destructor.
    static Engine& Current();
    static bool HasCurrent();

    Time& time();
    SceneManager& scenes();
    RoutineScheduler& routines();
    AssetLoader& assets();
    MainThreadQueue& mainThread();
    ApplicationServices& application();

    // Creates an object in the active scene; Awake and OnEnable of components added later run as they are
    // added.
    GameObject& CreateObject(const std::string& name, Transform* parent = nullptr);
    // Takes effect at the end of the frame, for the object and its children.
    void Destroy(GameObject& object);
    void Destroy(Component& component);
    void DontDestroyOnLoad(GameObject& object);

    std::vector<GameObject*> AllObjects() const;
    GameObject* FindObjectByName(const std::string& name) const;
    std::vector<GameObject*> FindObjectsWithTag(const std::string& tag) const;
    // The first active object carrying the tag, in creation order; nullptr when none does.
    GameObject* FindObjectWithTag(const std::string& tag) const;

    template <typename T> T* FindObjectOfType(bool includeInactive = false) const {
        for (GameObject* object : AllObjects()) {
            if (!includeInactive && !object->ActiveInHierarchy()) {
                continue;
            }
            if (auto* found = object->GetComponent<T>()) {
                return found;
            }
        }
        return nullptr;
    }

    template <typename T> std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> result;
        for (GameObject* object : AllObjects()) {
            if (!includeInactive && !object->ActiveInHierarchy()) {
                continue;
            }
            for (T* c : object->GetComponents<T>()) {
                result.push_back(c);
            }
        }
        return result;
    }

    // Systems are owned by the engine and looked up by their concrete type.
    template <typename T> T& AddSystem(std::unique_ptr<T> system) {
        T& ref = *system;
        _systemIndex[std::type_index(typeid(T))] = system.get();
        _systems.push_back(std::move(system));
        return ref;
    }
    template <typename T> T* GetSystem() const {
        auto it = _systemIndex.find(std::type_index(typeid(T)));
        return it == _systemIndex.end() ? nullptr : static_cast<T*>(it->second);
    }

    void RunOneFrame();
    // Runs OnApplicationQuit on every component, then shuts the systems down.
    void Quit();
    bool QuitRequested() const { return _quitRequested; }
    void RequestQuit() { _quitRequested = true; }
    // Pause and resume from the platform (a phone sending the app to the background).
    void SetPaused(bool paused);

    bool IsPaused() const { return _paused; }

    // Runs fn, catching and logging an escaping exception with the owner's name: the callback boundary.
    static void Guard(const std::string& owner, const std::function<void()>& fn);
    // "object name (component type)", as the log names an owner.
    static std::string OwnerName(const Component& component);

private:
    friend class GameObject;
    friend class Component;
    friend class Transform;
    friend class SceneManager;

    void OnComponentAttached(Component& component);
    void OnComponentEnabledChanged(Component& component);
    // Runs change, then OnEnable/OnDisable for every object of root's subtree whose active-in-hierarchy
    // flipped.
    void ChangeHierarchy(GameObject& root, const std::function<void()>& change);
    // A reparented subtree joins its new parent's scene.
    void OnParentChanged(GameObject& object);
    // Destroys at once (used by scene replacement and teardown).
    void DestroyNow(const std::vector<GameObject*>& roots);
    void RunEndOfFrameDestruction();

    struct Impl;
    std::unique_ptr<Impl> _impl;
    std::vector<std::unique_ptr<IEngineSystem>> _systems;
    std::unordered_map<std::type_index, IEngineSystem*> _systemIndex;
    bool _quitRequested = false;
    bool _paused = false;
    bool _shutDown = false;
};

} // namespace engine
