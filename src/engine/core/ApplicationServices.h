#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace engine {

class Engine;

// What the game asks of the application: its data folder, version and identifier, opening links, quitting,
// pause and resume, and the frame rate the window backend paces to.
class ApplicationServices {
public:
    using UrlOpener = std::function<bool(const std::string&)>;
    using PauseListener = std::function<void(bool paused)>;

    static constexpr const char* IDENTIFIER = "com.orvanta.game";

    explicit ApplicationServices(Engine& engine);

    // The persistent data folder, created if missing; the log file moves in once it is known.
    // Falls back to the working directory (logged) when the platform has no preferences path. Always
    // absolute: a relative folder given to SetDataPath is taken from the working directory at once.
    std::string DataPath();
    void SetDataPath(std::string path);

    std::string Version() const;
    std::string Identifier() const { return IDENTIFIER; }
    // The player's languages from the platform, most wanted first: "de" or "de-AT" (language, then the
    // country when the platform names one). Empty when the platform names none.
    std::vector<std::string> PreferredLocales() const;
    // A replay gives the recorded run's locales in place of the platform's.
    void OverridePreferredLocales(std::vector<std::string> locales);

    // Only http and https links are opened; anything else is refused and logged. Returns whether it opened.
    bool OpenUrl(const std::string& url);
    // Headless runs replace the system browser.
    void SetUrlOpener(UrlOpener opener);

    void Quit();

    // Listeners beside the components' OnApplicationPause; the engine calls them on SetPaused.
    std::uint64_t AddPauseListener(PauseListener listener);
    void RemovePauseListener(std::uint64_t id);
    void NotifyPause(bool paused);

    // Something the run went on without but must not end as a success (its final save, its recording, was
    // not written): the command line says each on stderr when the run ends, and exits with 1.
    void ReportRunFailure(std::string failure) { _runFailures.push_back(std::move(failure)); }
    const std::vector<std::string>& RunFailures() const { return _runFailures; }

    // Frames per second the window backend paces to; 0 or less leaves pacing to the display.
    int TargetFrameRate() const { return _targetFrameRate; }
    void SetTargetFrameRate(int framesPerSecond) { _targetFrameRate = framesPerSecond; }

private:
    void UseDataPath(const std::string& given);

    Engine& _engine;
    std::string _dataPath;
    UrlOpener _urlOpener;
    std::map<std::uint64_t, PauseListener> _pauseListeners;
    std::uint64_t _nextListener = 1;
    int _targetFrameRate = 60;
    std::optional<std::vector<std::string>> _localesOverride;
    std::vector<std::string> _runFailures;
};

} // namespace engine
