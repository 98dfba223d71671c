/*
 * Finds pictures by key under an ordered list of roots and keeps every result, found or not, for
 * the life of the library. Load asks the cache, then Find, which refuses keys that could leave a
 * root.
 */
#include "main/menu/PictureLibrary.h"

#include "engine/core/AssetLoader.h"
#include "engine/core/Engine.h"
#include "engine/core/EngineLog.h"
#include "engine/render/Texture.h"

#include <system_error>
#include <utility>

namespace ov::main {

namespace {

// A key is a relative path inside a root: "../" or an absolute path would read any file on the device.
bool IsSafeKey(const std::filesystem::path& key) {
    // The root name is checked apart because on Windows "C:menu.png" has one without being
    // absolute.
    if (key.empty() || key.is_absolute() || key.has_root_name()) {
        return false;
    }
    // Whole path parts are compared: "icons/../menu.png" is refused, while "a..b.png" passes.
    for (const auto& part : key) {
        if (part == "..") {
            return false;
        }
    }
    return true;
}

} // namespace

PictureLibrary::PictureLibrary(std::vector<std::filesystem::path> roots) : _roots(std::move(roots)) {}

std::shared_ptr<PictureLibrary> PictureLibrary::ForEngine(engine::Engine& engine) {
    auto& assets = engine.assets();
    return std::make_shared<PictureLibrary>(
        std::vector<std::filesystem::path>{assets.Root(), GeneratedRoot()});
}

std::filesystem::path PictureLibrary::GeneratedRoot() {
    return ORVANTA_GENERATED_ASSETS_DIR;
}

std::filesystem::path PictureLibrary::Find(const std::string& key) const {
    const std::filesystem::path relative(key);
    if (!IsSafeKey(relative)) {
        return {};
    }
    for (const auto& root : _roots) {
        // With an error code the check reports an unreadable path as no file instead of throwing,
        // and the search goes on to the next root.
        std::error_code error;
        std::filesystem::path path = root / relative;
        if (std::filesystem::is_regular_file(path, error)) {
            return path;
        }
    }
    return {};
}

std::shared_ptr<engine::Texture> PictureLibrary::Load(const std::string& key) {
    if (const auto cached = _cache.find(key); cached != _cache.end()) {
        return cached->second;
    }
    std::shared_ptr<engine::Texture> texture;
    if (const std::filesystem::path path = Find(key); !path.empty()) {
        texture = engine::Texture::FromFile(path.string());
    }
    if (texture == nullptr) {
        engine::EngineLog::Warning("Picture '{}' was not found", key);
    }
    // A null is stored too, so a missing picture is searched for and warned about only once; a
    // file that appears later is not noticed.
    _cache[key] = texture;
    return texture;
}

} // namespace ov::main
