/*
 * Turns the words of a command line into LaunchOptions and carries one run from there to its exit
 * code. Parse declares the flags, lets CLI11 fill the options and sorts out the flags the game
 * added. Run then settles backend, seed and data folder, creates the backend, adds the systems and
 * script commands, lets the game compose itself and hands over to the frame loop. A replay takes a
 * detour: flags stored in the session are joined to the given ones and parsed a second time. The
 * order of steps in Run matters, since later ones use what earlier ones set up, and a created
 * backend has to be destroyed on the early exits too.
 */
#include "engine/automation/CommandLine.h"

#include "cli/CommandLineStyle.h"
#include "engine/audio/AudioSystem.h"
#include "engine/automation/ContentHash.h"
#include "engine/automation/ControlChannel.h"
#include "engine/automation/InputCommands.h"
#include "engine/automation/ObjectListing.h"
#include "engine/automation/ReplayBackend.h"
#include "engine/automation/SessionRecorder.h"
#include "engine/core/ApplicationServices.h"
#include "engine/core/AssetLoader.h"
#include "engine/core/Engine.h"
#include "engine/core/EngineLog.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/platform/BackendFactory.h"
#include "engine/platform/ClockScriptCommands.h"
#include "engine/platform/ExpectCommands.h"
#include "engine/platform/GameLoop.h"
#include "engine/platform/QuitSignals.h"
#include "engine/platform/SceneScriptCommands.h"
#include "engine/platform/ScriptRunner.h"
#include "engine/platform/gl/GlBackend.h"
#include "engine/platform/gl/RenderScriptCommands.h"
#ifdef __EMSCRIPTEN__
#include "engine/platform/web/BrowserFrameLoop.h"
#endif
#include "engine/render/RenderSystem.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/UISystem.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <limits>
#include <ostream>
#include <random>
#include <utility>

namespace engine {

namespace {

// Also the result of a run that started well but had a failed script command, a run failure or a
// report that could not be written.
constexpr int EXIT_STARTUP_FAILURE = 1;
// For a session, recording, control socket or script that cannot be used. Bad flags get their code
// from ReportBadUsage instead.
constexpr int EXIT_BAD_INPUT = 2;
constexpr const char* PROGRAM = "orvanta";
// A year of frames at 60 a second, and a year of seconds: beyond any run, far below any overflow.
constexpr std::uint64_t MAX_FRAMES = 365ULL * 24 * 3600 * 60;
constexpr double MAX_SECONDS = 365.0 * 24.0 * 3600.0;

// The temporary data folder of a replay without --data-dir: named on stderr at the end of the run, and
// removed then unless the player asked to keep it.
class ReplayFolder {
public:
    ReplayFolder(std::ostream& err, bool keep) : _err(err), _keep(keep) {}
    // A copy would report and remove the same folder a second time.
    ReplayFolder(const ReplayFolder&) = delete;
    ReplayFolder& operator=(const ReplayFolder&) = delete;
    // An empty path means that no folder was tracked, or that it was released. Removal reports a
    // failure through the error code, so it becomes a message and not an exception leaving a
    // destructor.
    ~ReplayFolder() {
        if (_path.empty()) {
            return;
        }
        if (_keep) {
            _err << "orvanta: the replay's data folder is kept: " << _path.string() << "\n";
            return;
        }
        std::error_code error;
        std::filesystem::remove_all(_path, error);
        if (error) {
            _err << "orvanta: the replay's data folder " << _path.string()
                 << " could not be removed: " << error.message() << "\n";
        } else {
            _err << "orvanta: the replay ran in " << _path.string()
                 << ", removed now (--keep-data keeps it)\n";
        }
    }

    // Whatever is passed here is deleted at the end unless keep is set, so it must be a folder
    // made for this run and not one the player named.
    void Track(std::filesystem::path path) { _path = std::move(path); }
    // The run goes on after the caller returns (in a browser): the folder stays.
    void Release() { _path.clear(); }

private:
    std::ostream& _err;
    bool _keep;
    std::filesystem::path _path;
};

// What a run holds. The backend outlives the engine (the engine's clock reads it until the end), and the
// loop, which refers to both, goes first.
struct RunState {
    // Members are destroyed from the last to the first, so their order here is what keeps the
    // backend alive past the engine and the loop.
    std::unique_ptr<IBackend> backend;
    Engine engine;
    std::unique_ptr<GameLoop> loop;
    // Null without --control. The runner inside the engine holds callbacks that refer to this
    // channel, so it must not read or send lines once the run is being torn down.
    std::unique_ptr<ControlChannel> control;
};

} // namespace

// Systems run their hooks in the order they are added: physics before the UI and input that cast rays into
// it. Cameras and the UI read the screen from the render system, so a backend without video still gets one.
void AddPlatformSystems(Engine& engine, IBackend& backend) {
    engine.AddSystem(std::make_unique<PhysicsSystem>());
    engine.AddSystem(std::make_unique<TweenSystem>());
    // A render system that is already there is kept, so the backend's Create has to run before
    // this function.
    if (engine.GetSystem<RenderSystem>() == nullptr) {
        auto& render = engine.AddSystem(std::make_unique<RenderSystem>(nullptr));
        ScreenInfo screen;
        // Points and pixels are set equal, so such a screen has a scale of 1: 540x960 pixels are
        // 540x960 points.
        screen.pixelWidth = screen.pointWidth = backend.ScreenSize().x;
        screen.pixelHeight = screen.pointHeight = backend.ScreenSize().y;
        screen.dpi = backend.Dpi();
        render.SetScreen(screen);
    }
    engine.AddSystem(AudioSystem::Create(engine, backend.HasAudio()));
    engine.AddSystem(std::make_unique<UISystem>());
    // Scripted input is published on the same hub as the window's events, so it takes a finger's path.
    auto* glBackend = dynamic_cast<GlBackend*>(&backend);
    // A backend that is not a GlBackend has no event hub to offer, and the input system is given
    // null.
    engine.AddSystem(std::make_unique<InputSystem>(engine, glBackend ? &glBackend->Events() : nullptr));
}

// Splits at the first lower-case x. "540x960" gives {540, 960}; in "540x960x2" the second side is
// "960x2", where the number stops before the end, so the whole text is refused.
std::optional<glm::ivec2> CommandLine::ParseScreenSize(const std::string& text) {
    const std::size_t cross = text.find('x');
    if (cross == std::string::npos) {
        return std::nullopt;
    }
    auto side = [](const char* begin, const char* end) -> std::optional<int> {
        int value = 0;
        const auto [stop, error] = std::from_chars(begin, end, value);
        // The empty side is tested first, since *begin may not be read then. The sign tests turn
        // down "-540" and "+540", error catches a number too large for an int, and stop != end
        // catches trailing text such as "540px".
        if (begin == end || *begin == '-' || *begin == '+' || error != std::errc() || stop != end ||
            value < MIN_SCREEN_SIDE || value > MAX_SCREEN_SIDE) {
            return std::nullopt;
        }
        return value;
    };
    const auto width = side(text.data(), text.data() + cross);
    const auto height = side(text.data() + cross + 1, text.data() + text.size());
    if (!width || !height) {
        return std::nullopt;
    }
    return glm::ivec2{*width, *height};
}

// Drops the program's name. With argc 0 the min keeps the start of the range from passing its end.
std::optional<LaunchOptions> CommandLine::Parse(int argc, const char* const* argv, std::ostream& out,
                                                std::ostream& err, int& exitCode,
                                                const std::function<void(CLI::App&)>& addOptions) {
    return Parse(std::vector<std::string>(argv + std::min(argc, 1), argv + argc), out, err, exitCode,
                 addOptions);
}

std::optional<LaunchOptions> CommandLine::Parse(const std::vector<std::string>& args, std::ostream& out,
                                                std::ostream& err, int& exitCode,
                                                const std::function<void(CLI::App&)>& addOptions) {
    using Style = ov::cli::CommandLineStyle;
    // CLI11 keeps references to these fields and writes them during app.parse, so a flag that is
    // not given leaves the default from LaunchOptions.
    LaunchOptions options;
    CLI::App app{"Orvanta: pick berries, grow a garden.", PROGRAM};
    app.add_option("--backend", options.backend, "window (default), offscreen or null (no video, no audio)")
        ->type_name("window|offscreen|null")
        ->check(Style::OneOf({"window", "offscreen", "null"}));
    app.add_option("--data-dir", options.dataDir, "folder for the save file and the log")
        ->type_name("DIR")
        ->check(Style::NonEmptyPath());
    app.add_flag("--fullscreen", options.fullscreen, "open the window on the whole screen (F11 switches)");
    app.add_option("--assets-dir", options.assetsDir, "folder of the game's assets")
        ->type_name("DIR")
        ->check(Style::NonEmptyPath());
    app.add_option("--seed", options.seed, "seed of the random generator, for reproducible runs")
        ->type_name("N")
        ->check(Style::WholeNumber(0, std::numeric_limits<std::uint64_t>::max()));
    app.add_option("--frames", options.frames,
                   "stop after N frames (1 to " + std::to_string(MAX_FRAMES) + ", a year at 60 a second)")
        ->type_name("N")
        ->check(Style::WholeNumber(1, MAX_FRAMES));
    app.add_option("--seconds", options.seconds,
                   "stop after S seconds (at most " + std::to_string(std::llround(MAX_SECONDS)) + ", a year)")
        ->type_name("S")
        ->check(Style::Seconds(MAX_SECONDS));
    app.add_option("--script", options.scriptPath, "automation script (see docs/AUTOMATION.md)")
        ->type_name("FILE")
        ->check(Style::NonEmptyPath());
    auto* record = app.add_option("--record", options.recordPath,
                                  "write the session into FILE, for a replay that reaches the same state")
                       ->type_name("FILE")
                       ->check(Style::NonEmptyPath());
    // The exclusion holds both ways in CLI11: --record together with --replay is a usage error in
    // either order.
    auto* replay =
        app.add_option("--replay", options.replayPath,
                       "play a session recorded with --record in a fresh data folder (a new one, or "
                       "an empty --data-dir), then print its state line")
            ->type_name("FILE")
            ->check(Style::NonEmptyPath())
            ->excludes(record);
    // Without --replay this flag is a usage error, since there would be no temporary folder to
    // keep.
    app.add_flag(
           "--keep-data", options.keepData,
           "keep the temporary data folder a replay without --data-dir runs in (else removed at the end)")
        ->needs(replay);
    app.add_flag("--strict", options.strict,
                 "a tap-berry, tap-bush or tap-object without a target fails the run");
    app.add_option("--junit", options.junitPath,
                   "write a JUnit XML report of the run's expect and wait-until commands into FILE")
        ->type_name("FILE")
        ->check(Style::NonEmptyPath());
    app.add_option("--control", options.controlPath,
                   "read script lines from a local socket at PATH that only this user can open, and send "
                   "every output line back (see docs/AUTOMATION.md)")
        ->type_name("PATH")
        ->check(Style::NonEmptyPath());
    const std::string sizeExpected = "expected WIDTHxHEIGHT, each from " + std::to_string(MIN_SCREEN_SIDE) +
                                     " to " + std::to_string(MAX_SCREEN_SIDE) + " pixels";
    // A replay keeps the screen it was recorded on.
    app.add_option_function<std::string>(
           "--size", [&options](const std::string& text) { options.size = ParseScreenSize(text); },
           "screen size: the window's in points, the offscreen and null screens' in pixels (540x960)")
        ->type_name("WxH")
        ->check(CLI::Validator(
            [sizeExpected](std::string& text) {
                // CLI11 takes an empty string as a pass and any other as the error text. The check
                // runs before the callback above, so bad text ends the parse and does not quietly
                // leave the size unset.
                return ParseScreenSize(text) ? std::string() : sizeExpected + ", got " + Style::Quote(text);
            },
            ""))
        ->excludes("--replay");
    app.add_option(
           "--dpi", options.dpi,
           "the screen's density in dots per inch, in place of the display's (160 offscreen and null)")
        ->type_name("N")
        ->check(Style::WholeNumber(MIN_DPI, MAX_DPI))
        ->excludes("--replay");
    // Options at this index and later are taken for the game's flags after the parse. A new
    // platform option must be declared above this line, or it would be recorded into sessions and
    // accepted from them.
    const std::size_t platformOptions = app.get_options().size();
    if (addOptions) {
        addOptions(app);
    }
    Style::AddVersionFlag(app, PROGRAM);
    try {
        // CLI11 takes the words last first.
        std::vector<std::string> reversed(args.rbegin(), args.rend());
        app.parse(reversed);
    } catch (const CLI::CallForHelp&) {
        // CLI11 throws for help and version as well, and both types derive from ParseError. They
        // must be caught before it, or asking for help would be reported as bad usage.
        out << app.help();
        exitCode = 0;
        return std::nullopt;
    } catch (const CLI::CallForVersion& version) {
        out << version.what() << "\n";
        exitCode = 0;
        return std::nullopt;
    } catch (const CLI::ParseError& e) {
        exitCode = Style::ReportBadUsage(PROGRAM, Style::Describe(e, app), err);
        return std::nullopt;
    }
    // The count is needed because "--backend window" leaves the same value as no flag at all, and
    // Run treats the two differently when the window is not available.
    options.backendChosen = app.count("--backend") > 0;
    const std::vector<const CLI::Option*> all = std::as_const(app).get_options();
    for (std::size_t i = platformOptions; i < all.size(); ++i) {
        const CLI::Option* option = all[i];
        // A positional argument has no long name and so cannot be recorded or replayed as a flag.
        if (option->get_lnames().empty()) {
            continue;
        }
        const std::string name = "--" + option->get_lnames().front();
        options.gameFlagNames.push_back(name);
        // The name list takes flags that were not given too, so a session may bring one the
        // command line left out. The value is kept as text, the form in which it is written out
        // and parsed again.
        if (option->count() > 0) {
            options.gameFlags.emplace_back(name, option->results().back());
        }
    }
    exitCode = 0;
    return options;
}

// Failures are turned into a message on err and an exit code as close as possible to the step that
// raised them. Steps up to the data folder need no cleanup; once the backend is created, a return
// must destroy it first.
int CommandLine::Run(int argc, const char* const* argv, const Hooks& hooks, std::ostream& out,
                     std::ostream& err) {
    int exitCode = 0;
    auto parsed = Parse(argc, argv, out, err, exitCode, hooks.options);
    if (!parsed) {
        return exitCode;
    }
    LaunchOptions options = *parsed;

    // A backend asked for by name must exist, while the default may give way. Where the window is
    // missing, "--backend window" exits with 1 and a bare command line runs on the null backend.
    if (!IsBackendAvailable(options.backend)) {
        if (options.backendChosen) {
            err << "orvanta: backend '" << options.backend << "' is not available in this build\n";
            return EXIT_STARTUP_FAILURE;
        }
        EngineLog::Warning("backend '{}' is not available in this build; running with the null backend",
                           options.backend);
        options.backend = "null";
    }

    // A replay brings its own seed, screen, clock, input and data folder; a recording is always seeded.
    std::optional<SessionFile> session;
    std::optional<std::uint64_t> seed = options.seed;
    try {
        if (!options.replayPath.empty()) {
            // Overrides a --seed from the command line, since another seed would make the replay
            // part from the recording.
            session = SessionFile::Read(options.replayPath);
            seed = session->seed;
        } else if (!options.recordPath.empty() && !seed) {
            // Drawn here so that it can be both given to the game and written into the recording.
            // From here on a recording has a seed, which SessionRecorder::Start below relies on
            // when it reads *seed.
            seed = std::random_device{}();
        }
    } catch (const SessionError& e) {
        err << "orvanta: " << e.what() << "\n";
        return EXIT_BAD_INPUT;
    }
    if (session && !session->flags.empty()) {
        // The recorded game flags are given again, as if on the command line; one given there wins.
        std::vector<std::string> args(argv + std::min(argc, 1), argv + argc);
        for (const auto& [name, value] : session->flags) {
            // A session brings the game's own flags only, never one that names a file or a folder to use.
            if (std::find(options.gameFlagNames.begin(), options.gameFlagNames.end(), name) ==
                options.gameFlagNames.end()) {
                // The name comes from the session file and may be of any length, so the message
                // shows at most 40 characters of it.
                err << "orvanta: " << options.replayPath << ": the session names " << name.substr(0, 40)
                    << ", which is not a flag of the game\n";
                return EXIT_BAD_INPUT;
            }
            // Looks among the flags really given, not among the known names, to find out whether
            // the command line has already decided this one.
            const auto given = std::find_if(options.gameFlags.begin(), options.gameFlags.end(),
                                            [&name = name](const auto& flag) { return flag.first == name; });
            if (given == options.gameFlags.end()) {
                // One word, so a value cannot pass for a flag of its own.
                args.push_back(name);
                args.back().append("=").append(value);
            } else if (given->second != value) {
                EngineLog::Warning("The session was recorded with {} {}; the replay runs with {} {}", name,
                                   value, name, given->second);
            }
        }
        // Starts over from default options, so the recorded values pass the same checks as typed
        // ones and reach the variables the game bound in its options hook.
        parsed = Parse(args, out, err, exitCode, hooks.options);
        if (!parsed) {
            err << "orvanta: the flags recorded in " << options.replayPath << " are refused\n";
            // A parse can end without options and still set 0, as help does. Here that means the
            // replay did not run, so it must not count as success.
            return exitCode == 0 ? EXIT_BAD_INPUT : exitCode;
        }
        // The second parse fills in the backend from the arguments again and would undo a fallback
        // to null made above, so the settled name is carried over.
        const std::string backendName = options.backend;
        options = *parsed;
        options.backend = backendName;
    }
    // Copied now because the session is moved into the replay backend before the hash is compared.
    const std::string recordedContent = session ? session->contentHash : std::string();

    // Before any backend starts SDL, which would otherwise take SIGINT and SIGTERM for its own quit event.
    QuitSignals::Install();
    // Declared before the run, so the folder goes only after the engine has written its last file.
    ReplayFolder replayFolder(err, options.keepData);
    // On the heap, since in a browser the run goes on after this function has returned. The backend outlives
    // the engine there: the engine's clock reads it until the end.
    auto run = std::make_unique<RunState>();
    Engine& engine = run->engine;
    std::unique_ptr<IBackend>& backend = run->backend;
    // Stays null outside a replay. It does not own anything: the object belongs to run->backend.
    ReplayBackend* replay = nullptr;
    try {
        if (session) {
            const std::filesystem::path folder = ReplayBackend::PrepareDataFolder(*session, options.dataDir);
            // A folder given with --data-dir is the player's and is not tracked, so the end of the
            // run leaves it alone.
            if (options.dataDir.empty()) {
                replayFolder.Track(folder);
            }
            engine.application().SetDataPath(folder);
            if (session->locales) {
                engine.application().OverridePreferredLocales(*session->locales);
            }
        } else if (options.dataDir.empty()) {
            // The returned path is not needed here. Asking for it inside this try means that
            // anything it throws ends the run as a start-up failure before a backend exists.
            engine.application().DataPath();
        } else {
            engine.application().SetDataPath(options.dataDir);
        }
        // Has to come before the window icon is looked up, since that hook gets the engine to find
        // its file under the asset root.
        if (!options.assetsDir.empty()) {
            engine.assets().SetRootOverride(options.assetsDir);
        }
        // Runs before compose, so what the game draws while it sets up its first scene already
        // follows the seed.
        if (seed && hooks.seed) {
            hooks.seed(*seed);
        }
        if (session) {
            // The session is moved from here on. The optional itself still holds a value, but its
            // contents must not be read again.
            auto replayBackend = ReplayBackend::On(options.backend, std::move(*session), out);
            // Taken before the move into backend, which leaves replayBackend null.
            replay = replayBackend.get();
            backend = std::move(replayBackend);
        } else {
            BackendOptions backendOptions;
            backendOptions.fullscreen = options.fullscreen;
            if (hooks.windowIcon) {
                backendOptions.iconPath = hooks.windowIcon(engine);
            }
            if (options.size) {
                backendOptions.windowSize = *options.size;
            }
            // 0 stands for no --dpi. It cannot be mistaken for a given value, since the parser
            // accepts nothing below MIN_DPI.
            backendOptions.dpi = static_cast<float>(options.dpi.value_or(0));
            backend = CreateBackend(options.backend, backendOptions);
        }
        // Create comes first because AddPlatformSystems looks for a render system it may have
        // added and reads the screen's size and density.
        backend->Create(engine);
        AddPlatformSystems(engine, *backend);
    } catch (const SessionError& e) {
        // A session that cannot be replayed is bad input and exits with 2; anything else thrown
        // while starting exits with 1.
        err << "orvanta: " << e.what() << "\n";
        return EXIT_BAD_INPUT;
    } catch (const std::exception& e) {
        err << "orvanta: " << e.what() << "\n";
        return EXIT_STARTUP_FAILURE;
    }
    EngineLog::Info("Orvanta {} on the {} backend, assets from {}", engine.application().Version(),
                    backend->Name(), engine.assets().Root());

    // Added after the platform systems, so its hooks run after theirs within a frame.
    ScriptRunner& runner = engine.AddSystem(std::make_unique<ScriptRunner>(out));
    RegisterRenderScriptCommands(runner);
    RegisterClockScriptCommands(runner);
    RegisterSceneScriptCommands(runner);
    RegisterInputCommands(runner);
    RegisterExpectCommands(runner);
    RegisterObjectListing(runner);
    runner.SetStrict(options.strict);
    // Asked for before the script is loaded or begun, so the report can take in the first command.
    if (!options.junitPath.empty()) {
        runner.KeepReport();
    }
    SessionRecorder* recorder = nullptr;
    try {
        if (!options.recordPath.empty()) {
            // The seed is the given or drawn one, and gameFlags holds what a replay will put back
            // on its command line.
            recorder = &engine.AddSystem(
                SessionRecorder::Start(engine, options.recordPath, *seed, options.gameFlags));
        }
        if (!options.controlPath.empty()) {
            run->control = ControlChannel::Open(options.controlPath);
        }
    } catch (const std::runtime_error& e) {
        // The backend has been created by now, so this return and the two start-up failures below
        // destroy it before leaving.
        err << "orvanta: " << e.what() << "\n";
        backend->Destroy(engine);
        return EXIT_BAD_INPUT;
    }
    if (replay != nullptr) {
        replay->Begin(engine, runner);
        // A session without a hash skips the comparison. Different content is only a warning,
        // because the replay may still reach the same state.
        if (!recordedContent.empty() && recordedContent != ContentHash(engine.assets().Root())) {
            EngineLog::Warning("The session was recorded on other content (its hash {}, this content's {}): "
                               "the replay may part from it",
                               recordedContent, ContentHash(engine.assets().Root()));
        }
    }
    try {
        if (hooks.compose) {
            hooks.compose(engine, runner, options);
        }
    } catch (const std::exception& e) {
        err << "orvanta: start-up failed: " << e.what() << "\n";
        backend->Destroy(engine);
        return EXIT_STARTUP_FAILURE;
    }
    // Loaded after compose, so the commands the game registers there are already known to the
    // runner.
    if (!options.scriptPath.empty()) {
        try {
            runner.LoadFile(options.scriptPath);
        } catch (const ScriptError& e) {
            err << "orvanta: " << e.what() << "\n";
            backend->Destroy(engine);
            return EXIT_BAD_INPUT;
        }
    }
    if (run->control) {
        // The callbacks below keep this reference for the whole run. It stays valid because the
        // channel lives in the heap-held RunState, also when that is handed to the browser loop.
        ControlChannel& control = *run->control;
        runner.SetLineSource([&control] { return control.ReadLine(); }, "control");
        runner.AddOutputSink([&control](const std::string& line) { control.Send(line); });
    }

    run->loop = std::make_unique<GameLoop>(engine, *backend);
    std::optional<std::int64_t> frames = options.frames;
    if (replay != nullptr) {
        // A replay does not go past its recording. For one of 600 frames, --frames 200 stops at
        // 200, while --frames 900 or no limit stops at 600.
        frames = std::min(frames.value_or(replay->Frames()), replay->Frames());
    }
    run->loop->SetLimits({frames, options.seconds});
    runner.Begin(engine);
    if (recorder != nullptr) {
        recorder->Begin(engine);
    }
#ifdef __EMSCRIPTEN__
    // The browser calls the frames; this returns at once and the page keeps the run.
    replayFolder.Release();
    // Both callbacks share the run, which lives as long as either of them is held.
    std::shared_ptr<RunState> browserRun(std::move(run));
    BrowserFrameLoop::Start([browserRun] { return browserRun->loop->RunOneFrame(); },
                            [browserRun] {
                                // The same order as the end of a desktop run: the engine quits
                                // first, then the backend is destroyed.
                                browserRun->engine.Quit();
                                browserRun->backend->Destroy(browserRun->engine);
                            });
    // Says only that the run was started; the frames and their failures come later.
    return 0;
#else
    run->loop->RunUntilQuit();
    backend->Destroy(engine);
    if (!options.junitPath.empty()) {
        try {
            // The suite is named after the script without its folders, so "tests/walk.txt" gives
            // "walk.txt", and "control" when no script was given.
            const std::string suite = options.scriptPath.empty()
                                          ? std::string("control")
                                          : std::filesystem::path(options.scriptPath).filename().string();
            runner.WriteJunit(options.junitPath, suite);
        } catch (const ScriptError& e) {
            err << "orvanta: " << e.what() << "\n";
            return EXIT_STARTUP_FAILURE;
        }
    }
    // Read after Destroy, so failures noted while shutting down, such as a final save that was not
    // written, are printed and counted in the exit code.
    for (const std::string& failure : engine.application().RunFailures()) {
        err << "orvanta: " << failure << "\n";
    }
    return runner.Failed() || !engine.application().RunFailures().empty() ? EXIT_STARTUP_FAILURE : 0;
#endif
}

} // namespace engine
