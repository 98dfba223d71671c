/*
 * Queues requests for templates and text files and answers them through callbacks in a later
 * frame. Both kinds share one queue and are stamped with the current frame count; CompletePending
 * takes out those from earlier frames and runs them in the order they were made. A template
 * request calls its registered builder, a text request reads a file below the root, and a failure
 * is logged before the callback hears of it. Keys are looked up on completion, so a template may
 * be registered after it was requested.
 */
#include "engine/core/AssetLoader.h"

#include "engine/core/RegularFileReader.h"

#include "engine/core/Engine.h"
#include "engine/core/EngineLog.h"
#include "engine/core/Time.h"

#include <SDL.h>

#include <filesystem>

namespace engine {

namespace {

// Beside the executable, or where an installed game keeps them: <prefix>/bin/orvanta finds
// <prefix>/share/orvanta/assets, wherever the prefix was moved to.
std::string ExecutableAssetsDir() {
    char* base = SDL_GetBasePath();
    if (base == nullptr) {
        return {};
    }
    const std::filesystem::path folder(base);
    // The path holds its own copy by now; SDL's string belongs to the caller.
    SDL_free(base);
    for (const std::filesystem::path& path :
         {folder / "assets", folder / ".." / "share" / "orvanta" / "assets"}) {
        // With an error code, a folder that cannot be examined counts as not found instead of
        // throwing.
        std::error_code error;
        if (std::filesystem::is_directory(path, error)) {
            // Folds the ".." in the text alone: "/opt/game/bin/../share/orvanta/assets" becomes
            // "/opt/game/share/orvanta/assets".
            return path.lexically_normal().string();
        }
    }
    return {};
}

// Keys name files below the root: no absolute paths, no climbing out with "..".
bool IsSafeKey(const std::string& key) {
    if (key.empty()) {
        return false;
    }
    const std::filesystem::path path(key);
    if (path.is_absolute() || path.has_root_name() || path.has_root_directory()) {
        return false;
    }
    // Compares whole path parts, so "a..b/c.json" passes, while "a/../b.json" is refused even
    // though it would stay inside the root.
    for (const auto& part : path) {
        if (part == "..") {
            return false;
        }
    }
    return true;
}

} // namespace

AssetLoader::AssetLoader(Engine& engine) : _engine(engine) {}

void AssetLoader::RegisterTemplate(const std::string& key, TemplateBuilder builder) {
    // Registering a key again replaces its builder.
    _templates[key] = std::move(builder);
}

bool AssetLoader::HasTemplate(const std::string& key) const {
    return _templates.count(key) != 0;
}

void AssetLoader::InstantiateAsync(const std::string& key, InstantiateCallback callback) {
    Request request;
    request.isTemplate = true;
    request.key = key;
    request.instantiateCallback = std::move(callback);
    request.requestFrame = _engine.time().FrameCount();
    _pending.push_back(std::move(request));
}

void AssetLoader::LoadTextAsync(const std::string& key, TextCallback callback) {
    Request request;
    request.isTemplate = false;
    request.key = key;
    request.textCallback = std::move(callback);
    request.requestFrame = _engine.time().FrameCount();
    _pending.push_back(std::move(request));
}

void AssetLoader::SetRootOverride(std::string root) {
    _rootOverride = std::move(root);
}

std::string AssetLoader::Root() const {
    if (!_rootOverride.empty()) {
        return _rootOverride;
    }
    std::string beside = ExecutableAssetsDir();
    return beside.empty() ? std::string(ORVANTA_ASSETS_DIR) : beside;
}

void AssetLoader::CompletePending() {
    const std::int64_t frame = _engine.time().FrameCount();
    std::vector<Request> due;
    std::vector<Request> later;
    // A request made in frame 7 stays queued while the count is 7 and completes at the first call
    // that sees 8.
    for (auto& request : _pending) {
        (request.requestFrame < frame ? due : later).push_back(std::move(request));
    }
    // Callbacks may ask for more; those land in _pending and wait for a later frame.
    _pending = std::move(later);
    for (const auto& request : due) {
        if (request.isTemplate) {
            CompleteInstantiate(request);
        } else {
            CompleteText(request);
        }
    }
}

void AssetLoader::CompleteInstantiate(const Request& request) {
    InstantiateResult result;
    result.key = request.key;
    auto it = _templates.find(request.key);
    if (it == _templates.end()) {
        result.error = "no template is registered under this key";
    } else {
        try {
            // The builder returns a reference, so a normal return gives a non-null object; a throw
            // leaves it null, which is what Succeeded tests.
            result.object = &it->second(_engine);
        } catch (const std::exception& e) {
            result.error = e.what();
        } catch (...) {
            result.error = "unknown exception";
        }
    }
    if (!result.Succeeded()) {
        EngineLog::Error("Asset '{}' could not be instantiated: {}", request.key, result.error);
    }
    if (request.instantiateCallback) {
        Engine::Guard("asset callback '" + request.key + "'", [&] { request.instantiateCallback(result); });
    }
}

void AssetLoader::CompleteText(const Request& request) {
    TextAssetResult result;
    result.key = request.key;
    if (!IsSafeKey(request.key)) {
        result.error = "the key is not a relative path inside the asset folder";
    } else {
        // The root is worked out for each load, so an override set after the request still applies
        // to it.
        const std::filesystem::path path = std::filesystem::path(Root()) / request.key;
        ov::common::FileBytes file = ReadRegularFile(path, ov::common::MAX_CONTENT_FILE_BYTES);
        if (!file.Read()) {
            result.error = file.Error;
        } else {
            // Success has its own flag, since empty text could not tell an empty file from a
            // failed load.
            result.text = std::move(file.Bytes);
            result.succeeded = true;
        }
    }
    if (!result.Succeeded()) {
        EngineLog::Error("Text asset '{}' could not be loaded: {}", request.key, result.error);
    }
    if (request.textCallback) {
        Engine::Guard("asset callback '" + request.key + "'", [&] { request.textCallback(result); });
    }
}

} // namespace engine
