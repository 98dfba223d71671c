#pragma once

#include "base/event/Signal.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Engine;

// Build indices of the scenes.
struct BuildIndex {
    static constexpr int BOOTSTRAP = 0;
    static constexpr int GARDEN = 1;
    static constexpr int LEVEL = 2;
    static constexpr int BUSH_VIEWER = 3;
    static constexpr int RENDERER_TEST = 4;
};

// The handle of one asynchronous scene load.
class SceneLoadOperation {
public:
    using Callback = std::function<void(SceneLoadOperation&)>;

    explicit SceneLoadOperation(int buildIndex) : _buildIndex(buildIndex) {}

    int BuildIndex() const { return _buildIndex; }
    bool IsDone() const { return _done; }
    // False when the index has no scene or its builder failed.
    bool Succeeded() const { return _succeeded; }
    // Runs when the load completes; at once if it already has.
    void OnCompleted(Callback callback);

private:
    friend class SceneManager;
    void Complete(bool succeeded);

    int _buildIndex;
    bool _done = false;
    bool _succeeded = false;
    std::int64_t _requestFrame = 0;
    std::vector<Callback> _callbacks;
};

// Scenes are builder functions registered by build index. A load completes in a later frame than the one it
// was asked in: the current scene's objects are destroyed (except those kept with DontDestroyOnLoad), then
// the builder creates the new scene's objects.
class SceneManager {
public:
    using Builder = std::function<void(Engine&)>;

    explicit SceneManager(Engine& engine);

    void RegisterScene(int buildIndex, std::string name, Builder builder);
    bool HasScene(int buildIndex) const;
    std::string SceneName(int buildIndex) const;

    // Requests queue up; each completes in its own later frame.
    std::shared_ptr<SceneLoadOperation> LoadSceneAsync(int buildIndex);
    int ActiveSceneIndex() const { return _activeIndex; }
    bool IsLoading() const { return !_pending.empty(); }

    // Called by the engine at its scene-load step.
    void CompletePendingLoad();

    // Raised with the new scene's build index once a load has replaced the scene and built the new one.
    ov::base::Signal<int>& OnActiveSceneChanged() { return _activeSceneChanged; }

private:
    struct Scene {
        std::string name;
        Builder builder;
    };

    Engine& _engine;
    std::map<int, Scene> _scenes;
    std::vector<std::shared_ptr<SceneLoadOperation>> _pending;
    int _activeIndex = BuildIndex::BOOTSTRAP;
    ov::base::Signal<int> _activeSceneChanged;
};

} // namespace engine
