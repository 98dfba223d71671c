/*
 * Replaces one scene with another in deferred steps. LoadSceneAsync only queues an operation
 * stamped with the current frame, and a later CompletePendingLoad takes the oldest one, destroys
 * the old objects, runs the registered builder, signals the change and finally completes the
 * operation. The caller and the queue share the operation, so its result and callbacks outlive its
 * place in the queue.
 */
#include "engine/core/SceneManager.h"

#include "engine/core/Engine.h"
#include "engine/core/EngineLog.h"
#include "engine/core/Time.h"

namespace engine {

void SceneLoadOperation::OnCompleted(Callback callback) {
    if (!callback) {
        return;
    }
    if (_done) {
        Engine::Guard("scene load callback", [&] { callback(*this); });
        return;
    }
    _callbacks.push_back(std::move(callback));
}

void SceneLoadOperation::Complete(bool succeeded) {
    _done = true;
    _succeeded = succeeded;
    // The list is moved out before the loop. A callback that registers another finds _done already
    // set and runs it at once, so the list being walked never grows.
    auto callbacks = std::move(_callbacks);
    _callbacks.clear();
    for (auto& callback : callbacks) {
        Engine::Guard("scene load callback", [&] { callback(*this); });
    }
}

SceneManager::SceneManager(Engine& engine) : _engine(engine) {}

void SceneManager::RegisterScene(int buildIndex, std::string name, Builder builder) {
    _scenes[buildIndex] = Scene{std::move(name), std::move(builder)};
}

bool SceneManager::HasScene(int buildIndex) const {
    return _scenes.count(buildIndex) != 0;
}

std::string SceneManager::SceneName(int buildIndex) const {
    auto it = _scenes.find(buildIndex);
    return it == _scenes.end() ? std::string() : it->second.name;
}

std::shared_ptr<SceneLoadOperation> SceneManager::LoadSceneAsync(int buildIndex) {
    auto operation = std::make_shared<SceneLoadOperation>(buildIndex);
    operation->_requestFrame = _engine.time().FrameCount();
    _pending.push_back(operation);
    return operation;
}

void SceneManager::CompletePendingLoad() {
    // A request made in frame 7 waits while the count is 7 and is taken from frame 8 on. Each call
    // takes one request at most.
    if (_pending.empty() || _pending.front()->_requestFrame >= _engine.time().FrameCount()) {
        return;
    }
    auto operation = _pending.front();
    _pending.erase(_pending.begin());

    const int index = operation->BuildIndex();
    auto it = _scenes.find(index);
    if (it == _scenes.end()) {
        // An unknown index ends here, before anything is destroyed, so the current scene stays
        // active.
        EngineLog::Error("Scene with build index {} is not in the build", index);
        operation->Complete(false);
        return;
    }

    // Only roots are collected, and index -1 exempts an object.
    std::vector<GameObject*> leaving;
    for (GameObject* object : _engine.AllObjects()) {
        if (object->transform().Parent() == nullptr && object->SceneIndex() != -1) {
            leaving.push_back(object);
        }
    }
    _engine.DestroyNow(leaving);
    // Set before the builder runs, so builder code already reads the new index.
    _activeIndex = index;

    bool built = false;
    try {
        it->second.builder(_engine);
        built = true;
        EngineLog::Info("Scene {} '{}' loaded", index, it->second.name);
    } catch (const std::exception& e) {
        EngineLog::Error("Exception in builder of scene {} '{}': {}", index, it->second.name, e.what());
    } catch (...) {
        EngineLog::Error("Exception in builder of scene {} '{}': unknown exception", index, it->second.name);
    }
    // Listeners are told even after a failed build, because the old scene is gone by then. The
    // outcome itself travels only through the operation.
    try {
        _activeSceneChanged.Invoke(index);
    } catch (const std::exception& e) {
        EngineLog::Error("Exception in a listener of the scene change to {}: {}", index, e.what());
    }
    operation->Complete(built);
}

} // namespace engine
