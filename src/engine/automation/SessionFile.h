#pragma once

#include "engine/render/ScreenInfo.h"

#include <SDL_events.h>

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace engine {

// A session file that cannot be replayed: missing, not a session, or damaged; the message says where.
class SessionError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// What a replay needs to reach the state a recorded run reached, as JSON lines: first the start (format,
// seed, UTC ticks at start, the screen, and a copy of every file of the data folder at start), then one line
// per frame with its time step in microseconds, the finger, mouse and key events the frame handled, and the
// total shift of the wall clock at the frame's end when a script moved it. A frame 0 line, when there is
// one, holds the shift the script made before the first frame.
struct SessionFile {
    static constexpr int FORMAT = 1;
    // Files beyond this size are not copied into a session (a save is a few kilobytes).
    static constexpr std::uintmax_t MAX_COPIED_FILE_BYTES = std::uintmax_t{16} * 1024 * 1024;

    struct Frame {
        std::int64_t frame = 0;
        std::int64_t deltaMicros = 0;
        std::vector<SDL_Event> events;
        std::optional<std::int64_t> utcShiftTicks;
    };

    std::uint64_t seed = 0;
    std::int64_t utcStartTicks = 0;
    ScreenInfo screen;
    std::string version;
    // File name in the data folder to its bytes.
    std::map<std::string, std::string> files;
    std::vector<Frame> frames;
    // The shift made before the first frame.
    std::int64_t startShiftTicks = 0;
    // What else shapes the session, absent from files of before: the game's own flags as given (name, value),
    // the platform's preferred locales the game chose its language from, and a hash of the content.
    std::vector<std::pair<std::string, std::string>> flags;
    std::optional<std::vector<std::string>> locales;
    std::string contentHash;

    // The first line of a session.
    std::string HeaderLine() const;
    static std::string FrameLine(const Frame& frame);
    // Throws SessionError naming the line and the problem.
    static SessionFile Read(const std::filesystem::path& path);
    // The same from a stream; `name` stands for the file in messages.
    static SessionFile Read(std::istream& in, const std::string& name);

    // Whether the recorder keeps this kind of event.
    static bool IsRecorded(const SDL_Event& event);
};

} // namespace engine
