#include "engine/core/ApplicationServices.h"

#include "common/text/EchoedValues.h"
#include "engine/core/Engine.h"
#include "engine/core/EngineLog.h"
#include "engine/core/EnvironmentLocales.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>

#ifndef ORVANTA_VERSION
#error "ORVANTA_VERSION must be defined by the build (the CMake project version)"
#endif

namespace engine {

namespace {

bool StartsWithIgnoringCase(const std::string& text, const std::string& prefix) {
    // Without this length test std::equal would read past the end of a shorter text.
    if (text.size() < prefix.size()) {
        return false;
    }
    return std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    });
}

bool IsWebLink(const std::string& url) {
    for (const std::string scheme : {"http://", "https://"}) {
        if (StartsWithIgnoringCase(url, scheme) && url.size() > scheme.size()) {
            return true;
        }
    }
    return false;
}

// The XDG rule: a data home that is not an absolute path is ignored. SDL takes it as given, so an empty one
// would put the save at the root of the file system and a relative one wherever the game was started.
void IgnoreRelativeXdgDataHome() {
    const char* home = std::getenv("XDG_DATA_HOME");
    if (home == nullptr || std::filesystem::path(home).is_absolute()) {
        return;
    }
    EngineLog::Warning("{}", ov::common::ShortenEchoedValues("XDG_DATA_HOME '" + std::string(home) +
                                                             "' is not an absolute path; it is ignored"));
    ::unsetenv("XDG_DATA_HOME");
}

} // namespace

ApplicationServices::ApplicationServices(Engine& engine)
    : _engine(engine), _urlOpener([](const std::string& url) { return SDL_OpenURL(url.c_str()) == 0; }) {}

std::string ApplicationServices::DataPath() {
    if (_dataPath.empty()) {
        IgnoreRelativeXdgDataHome();
        char* pref = SDL_GetPrefPath("Orvanta", "orvanta");
        if (pref != nullptr) {
            std::string path = pref;
            SDL_free(pref);
            UseDataPath(path);
        } else {
            EngineLog::Warning("No preferences path ({}); using the working directory for data",
                               SDL_GetError());
            UseDataPath(std::filesystem::current_path().string());
        }
    }
    return _dataPath;
}

void ApplicationServices::SetDataPath(std::string path) {
    UseDataPath(path);
}

void ApplicationServices::UseDataPath(const std::string& given) {
    // Resolved once here, so every path built from it names the same place wherever it is used.
    std::error_code error;
    std::string path = std::filesystem::absolute(given, error).string();
    if (error) {
        EngineLog::Error("Data folder {} could not be made absolute: {}", given, error.message());
        path = given;
    }
    // SDL's preferences path ends in a separator; files are joined onto the folder, so keep none.
    while (path.size() > 1 && path.back() == '/') {
        // Stops at one character so the root "/" survives; "/data/a//" becomes "/data/a".
        path.pop_back();
    }
    // This sets or clears error afresh, and a folder that already exists is no error. The log is
    // therefore attached by this outcome alone, even when the absolute step above failed.
    std::filesystem::create_directories(path, error);
    if (error) {
        EngineLog::Error("Data folder {} could not be created: {}", path, error.message());
    }
    _dataPath = path;
    if (!error) {
        EngineLog::AttachFile((std::filesystem::path(path) / "orvanta.log").string());
    }
}

void ApplicationServices::OverridePreferredLocales(std::vector<std::string> locales) {
    _localesOverride = std::move(locales);
}

std::vector<std::string> ApplicationServices::PreferredLocales() const {
    if (_localesOverride) {
        return *_localesOverride;
    }
#ifndef __EMSCRIPTEN__
    // A desktop names its languages in the environment; without any there, SDL asks the platform.
    if (auto named = EnvironmentLocales([](const char* name) { return std::getenv(name); })) {
        return *named;
    }
#endif
    std::vector<std::string> locales;
    SDL_Locale* list = SDL_GetPreferredLocales();
    if (list == nullptr) {
        return locales;
    }
    for (const SDL_Locale* locale = list; locale->language != nullptr; ++locale) {
        std::string name = locale->language;
        if (locale->country != nullptr && *locale->country != '\0') {
            name += std::string("-") + locale->country;
        }
        locales.push_back(std::move(name));
    }
    SDL_free(list);
    return locales;
}

std::string ApplicationServices::Version() const {
    return ORVANTA_VERSION;
}

bool ApplicationServices::OpenUrl(const std::string& url) {
    if (!IsWebLink(url)) {
        EngineLog::Warning("Refused to open '{}': only http and https links are opened", url);
        return false;
    }
    // An empty opener counts as a failure to open; calling it would throw.
    const bool opened = _urlOpener && _urlOpener(url);
    if (!opened) {
        EngineLog::Warning("Could not open '{}'", url);
    }
    return opened;
}

void ApplicationServices::SetUrlOpener(UrlOpener opener) {
    _urlOpener = std::move(opener);
}

void ApplicationServices::Quit() {
    _engine.RequestQuit();
}

std::uint64_t ApplicationServices::AddPauseListener(PauseListener listener) {
    // Ids count up from 1 and are not reused after a removal, so an old id cannot remove a newer
    // listener.
    const std::uint64_t id = _nextListener++;
    _pauseListeners.emplace(id, std::move(listener));
    return id;
}

void ApplicationServices::RemovePauseListener(std::uint64_t id) {
    _pauseListeners.erase(id);
}

void ApplicationServices::NotifyPause(bool paused) {
    // The copy lets a listener add or remove others during the round. One removed meanwhile is
    // still called this time, and one added waits for the next.
    auto listeners = _pauseListeners;
    // Not a structured binding: clang 14, which the browser build uses, cannot capture one.
    for (const auto& entry : listeners) {
        const auto& listener = entry.second;
        Engine::Guard("pause listener", [&listener, paused] { listener(paused); });
    }
}

} // namespace engine
