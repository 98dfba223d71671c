#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Engine;
class GameObject;

struct InstantiateResult {
    std::string key;
    GameObject* object = nullptr; // valid during the callback; hold a weak_ptr to keep it longer
    std::string error;
    bool Succeeded() const { return object != nullptr; }
};

struct TextAssetResult {
    std::string key;
    bool succeeded = false;
    std::string text;
    std::string error;
    bool Succeeded() const { return succeeded; }
};

// Asset references are text keys. View templates are builder functions registered by key; text assets are
// files under the asset root. Every request completes in a later frame, never inside the call; a failure
// completes with a failure result and logs one line.
class AssetLoader {
public:
    using TemplateBuilder = std::function<GameObject&(Engine&)>;
    using InstantiateCallback = std::function<void(const InstantiateResult&)>;
    using TextCallback = std::function<void(const TextAssetResult&)>;

    explicit AssetLoader(Engine& engine);

    void RegisterTemplate(const std::string& key, TemplateBuilder builder);
    bool HasTemplate(const std::string& key) const;

    void InstantiateAsync(const std::string& key, InstantiateCallback callback);
    // Reads "<asset root>/<key>"; keys are relative paths such as "i18n/en.json".
    void LoadTextAsync(const std::string& key, TextCallback callback);

    // The --assets-dir of the platform; empty restores the default search.
    void SetRootOverride(std::string root);
    // The override, else "<executable dir>/assets" or an installed game's "<executable dir>/../share/orvanta/
    // assets" if it exists, else the source tree's assets (a game run from its build tree).
    std::string Root() const;
    std::size_t PendingCount() const { return _pending.size(); }

    // Called by the engine once per frame.
    void CompletePending();

private:
    struct Request {
        bool isTemplate = true;
        std::string key;
        InstantiateCallback instantiateCallback;
        TextCallback textCallback;
        std::int64_t requestFrame = 0;
    };

    void CompleteInstantiate(const Request& request);
    void CompleteText(const Request& request);

    Engine& _engine;
    std::map<std::string, TemplateBuilder> _templates;
    std::vector<Request> _pending;
    std::string _rootOverride;
};

} // namespace engine
