/*
 * Turns a session into JSON lines and back. Writing goes through HeaderLine and FrameLine, which
 * lean on ToBase64 and EventJson; the caller adds the line ends. Reading takes one bounded line at
 * a time, parses it with a depth limit, fills the header fields from the first and frames from the
 * rest, and names the line in the SessionError it throws for damage. The two directions share key
 * names, event names and the Base64 alphabet, so a change on one side needs its twin on the other.
 */
#include "engine/automation/SessionFile.h"

#include "engine/core/RegularFileReader.h"
#include "engine/core/Time.h"

#include <nlohmann/json.hpp>

#include <array>
#include <cmath>
#include <fstream>
#include <istream>
#include <limits>
#include <type_traits>

namespace engine {
namespace {

using Json = nlohmann::ordered_json;

constexpr const char* FORMAT_KEY = "orvanta-session";
constexpr std::size_t MAX_LINE_BYTES = std::size_t{64} * 1024 * 1024;
// A replay's clock in microseconds: ten ticks each, and the start plus the run stays in the calendar's span.
constexpr std::int64_t MAX_CLOCK_MICROS = Time::MAX_UTC_TICKS / 10;
constexpr const char* BASE64 = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Packs three bytes into 24 bits and cuts them into four six-bit indexes into BASE64. A last group
// of one or two bytes is filled up with zero bits and marked with two or one '=': "M" (77) gives
// 19 and 16, so "TQ==", and "Ma" gives "TWE=". An empty file gives an empty text.
std::string ToBase64(const std::string& bytes) {
    std::string text;
    text.reserve((bytes.size() + 2) / 3 * 4);
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        std::uint32_t chunk = static_cast<std::uint8_t>(bytes[i]) << 16;
        if (i + 1 < bytes.size()) {
            chunk |= static_cast<std::uint8_t>(bytes[i + 1]) << 8;
        }
        if (i + 2 < bytes.size()) {
            chunk |= static_cast<std::uint8_t>(bytes[i + 2]);
        }
        text += BASE64[(chunk >> 18) & 63];
        text += BASE64[(chunk >> 12) & 63];
        text += i + 1 < bytes.size() ? BASE64[(chunk >> 6) & 63] : '=';
        text += i + 2 < bytes.size() ? BASE64[chunk & 63] : '=';
    }
    return text;
}

// Undoes ToBase64 and throws on anything but whole groups of the alphabet, so spaces and line
// breaks count as damage too. "TQ==" gives ((19 << 6 | 16) << 12) >> 16 = 77, the single byte "M".
std::string FromBase64(const std::string& text) {
    std::array<int, 256> values{};
    values.fill(-1);
    for (int i = 0; i < 64; ++i) {
        values[static_cast<unsigned char>(BASE64[i])] = i;
    }
    if (text.size() % 4 != 0) {
        throw SessionError("a copied file is not Base64");
    }
    std::string bytes;
    for (std::size_t i = 0; i < text.size(); i += 4) {
        std::uint32_t chunk = 0;
        int padding = 0;
        for (std::size_t j = 0; j < 4; ++j) {
            const char c = text[i + j];
            const bool last = i + 4 == text.size();
            // Padding is accepted in the last group, at the fourth place, or at the third when the
            // fourth is padding as well. Elsewhere '=' falls through to the table, where it is -1
            // and is refused. The shift keeps the earlier bits in place, as if a zero had been
            // read.
            if (c == '=' && last && j >= 2 && (j == 3 || text[i + 3] == '=')) {
                ++padding;
                chunk <<= 6;
                continue;
            }
            const int value = values[static_cast<unsigned char>(c)];
            if (value < 0 || padding > 0) {
                throw SessionError("a copied file is not Base64");
            }
            chunk = (chunk << 6) | static_cast<std::uint32_t>(value);
        }
        bytes += static_cast<char>((chunk >> 16) & 0xFF);
        if (padding < 2) {
            bytes += static_cast<char>((chunk >> 8) & 0xFF);
        }
        if (padding < 1) {
            bytes += static_cast<char>(chunk & 0xFF);
        }
    }
    return bytes;
}

// Writes what EventFrom needs to rebuild the event. The event must have passed IsRecorded: the
// last case takes whatever is left for a key and would read the wrong union member for another
// kind. Timestamps and window ids are left out, and so is the pressed state of buttons and keys,
// which EventFrom derives from the type.
Json EventJson(const SDL_Event& event) {
    switch (event.type) {
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION: {
        const SDL_TouchFingerEvent& f = event.tfinger;
        // A list of pairs that each begin with a string becomes a JSON object in nlohmann's
        // library; one pair with another first element would turn the whole into an array. The
        // float fields widen to double without loss, so FieldNumber gets the same float back.
        return {{"type", event.type == SDL_FINGERDOWN ? "finger-down"
                         : event.type == SDL_FINGERUP ? "finger-up"
                                                      : "finger-move"},
                {"touch", f.touchId},
                {"finger", f.fingerId},
                {"x", f.x},
                {"y", f.y},
                {"dx", f.dx},
                {"dy", f.dy},
                {"pressure", f.pressure}};
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        const SDL_MouseButtonEvent& b = event.button;
        return {{"type", event.type == SDL_MOUSEBUTTONDOWN ? "mouse-down" : "mouse-up"},
                {"which", b.which},
                {"button", b.button},
                {"clicks", b.clicks},
                {"x", b.x},
                {"y", b.y}};
    }
    case SDL_MOUSEMOTION: {
        const SDL_MouseMotionEvent& m = event.motion;
        return {{"type", "mouse-move"}, {"which", m.which}, {"state", m.state}, {"x", m.x}, {"y", m.y},
                {"xrel", m.xrel},       {"yrel", m.yrel}};
    }
    case SDL_MOUSEWHEEL: {
        const SDL_MouseWheelEvent& w = event.wheel;
        return {
            {"type", "mouse-wheel"}, {"which", w.which}, {"x", w.x}, {"y", w.y}, {"direction", w.direction}};
    }
    default: {
        const SDL_KeyboardEvent& k = event.key;
        return {{"type", event.type == SDL_KEYDOWN ? "key-down" : "key-up"},
                {"scancode", k.keysym.scancode},
                {"key", k.keysym.sym},
                {"mod", k.keysym.mod},
                {"repeat", k.repeat}};
    }
    }
}

// A number that fits the field it is read into: a fraction or a number beyond the field's type is damage,
// never a conversion the language leaves undefined.
template <typename T> T FieldNumber(const Json& json, const char* key) {
    const Json& value = json.at(key);
    if constexpr (std::is_floating_point_v<T>) {
        if (value.is_number()) {
            const double number = value.get<double>();
            if (std::isfinite(number) && std::abs(number) <= std::numeric_limits<T>::max()) {
                return static_cast<T>(number);
            }
        }
    } else {
        // The parser stores whole numbers without a minus sign as unsigned, so this branch covers
        // them up to 2^64 - 1, beyond what int64_t could hold. For a Uint8 field 255 passes and
        // 300 does not.
        if (value.is_number_unsigned()) {
            const auto number = value.get<std::uint64_t>();
            if (number <= static_cast<std::uint64_t>(std::numeric_limits<T>::max())) {
                return static_cast<T>(number);
            }
        } else if (value.is_number_integer()) {
            // Negative numbers come here. The minimum of an unsigned field is 0, so -1 stops at
            // the first test; for signed fields, number < 0 spares the second test a cast that
            // would turn a negative into a huge value.
            const auto number = value.get<std::int64_t>();
            if (number >= static_cast<std::int64_t>(std::numeric_limits<T>::min()) &&
                (number < 0 || static_cast<std::uint64_t>(number) <=
                                   static_cast<std::uint64_t>(std::numeric_limits<T>::max()))) {
                return static_cast<T>(number);
            }
        }
    }
    throw SessionError(std::string("'") + key + "' must be a number its field can hold");
}

SDL_Event EventFrom(const Json& json) {
    SDL_Event event{};
    const std::string type = json.at("type").get<std::string>();
    if (type == "finger-down" || type == "finger-up" || type == "finger-move") {
        event.type = type == "finger-down" ? SDL_FINGERDOWN
                     : type == "finger-up" ? SDL_FINGERUP
                                           : SDL_FINGERMOTION;
        event.tfinger.touchId = FieldNumber<SDL_TouchID>(json, "touch");
        event.tfinger.fingerId = FieldNumber<SDL_FingerID>(json, "finger");
        event.tfinger.x = FieldNumber<float>(json, "x");
        event.tfinger.y = FieldNumber<float>(json, "y");
        event.tfinger.dx = FieldNumber<float>(json, "dx");
        event.tfinger.dy = FieldNumber<float>(json, "dy");
        event.tfinger.pressure = FieldNumber<float>(json, "pressure");
    } else if (type == "mouse-down" || type == "mouse-up") {
        event.type = type == "mouse-down" ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        event.button.which = FieldNumber<Uint32>(json, "which");
        event.button.button = FieldNumber<Uint8>(json, "button");
        // The state is not in the file; it follows from the type, here and for keys below.
        event.button.state = event.type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        event.button.clicks = FieldNumber<Uint8>(json, "clicks");
        event.button.x = FieldNumber<Sint32>(json, "x");
        event.button.y = FieldNumber<Sint32>(json, "y");
    } else if (type == "mouse-move") {
        event.type = SDL_MOUSEMOTION;
        event.motion.which = FieldNumber<Uint32>(json, "which");
        event.motion.state = FieldNumber<Uint32>(json, "state");
        event.motion.x = FieldNumber<Sint32>(json, "x");
        event.motion.y = FieldNumber<Sint32>(json, "y");
        event.motion.xrel = FieldNumber<Sint32>(json, "xrel");
        event.motion.yrel = FieldNumber<Sint32>(json, "yrel");
    } else if (type == "mouse-wheel") {
        event.type = SDL_MOUSEWHEEL;
        event.wheel.which = FieldNumber<Uint32>(json, "which");
        event.wheel.x = FieldNumber<Sint32>(json, "x");
        event.wheel.y = FieldNumber<Sint32>(json, "y");
        event.wheel.direction = FieldNumber<Uint32>(json, "direction");
    } else if (type == "key-down" || type == "key-up") {
        event.type = type == "key-down" ? SDL_KEYDOWN : SDL_KEYUP;
        event.key.state = event.type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        // An enum holds only the values it names; SDL numbers its scancodes below SDL_NUM_SCANCODES.
        const int scancode = FieldNumber<int>(json, "scancode");
        if (scancode < 0 || scancode >= SDL_NUM_SCANCODES) {
            throw SessionError("'scancode' must be a scancode from 0 to " +
                               std::to_string(SDL_NUM_SCANCODES - 1));
        }
        event.key.keysym.scancode = static_cast<SDL_Scancode>(scancode);
        event.key.keysym.sym = FieldNumber<SDL_Keycode>(json, "key");
        event.key.keysym.mod = FieldNumber<Uint16>(json, "mod");
        event.key.repeat = FieldNumber<Uint8>(json, "repeat");
    } else {
        throw SessionError("unknown event type '" + type + "'");
    }
    return event;
}

// The fields that shape a session beyond its screen and files; a session of before has none of them.
void ReadShape(const Json& header, SessionFile& session) {
    if (const auto flags = header.find("flags"); flags != header.end()) {
        for (const auto& [name, value] : flags->items()) {
            // Searching backwards from position 0 makes rfind a prefix test. "--" alone is refused
            // and "--x" is the shortest name that passes; the message quotes at most 40
            // characters, since a damaged name can be very long.
            if (name.rfind("--", 0) != 0 || name.size() < 3) {
                throw SessionError("a recorded flag must start with --, not '" + name.substr(0, 40) + "'");
            }
            session.flags.emplace_back(name, value.get<std::string>());
        }
    }
    if (const auto locales = header.find("locales"); locales != header.end()) {
        session.locales = locales->get<std::vector<std::string>>();
    }
    if (const auto content = header.find("content"); content != header.end()) {
        session.contentHash = content->get<std::string>();
    }
}

// One line of at most `limit` bytes; the length is checked while reading, so a file without line ends (a
// device, a huge line) stops at the limit instead of filling memory. False at the end of the input.
bool ReadBoundedLine(std::istream& in, std::string& line, std::size_t limit, bool& tooLong) {
    line.clear();
    tooLong = false;
    // Reading the buffer directly sets no flags on the stream, so the end of the input is marked
    // by hand below. Read asks eof() to tell a cut last line from a complete one.
    std::streambuf* buffer = in.rdbuf();
    for (;;) {
        const int c = buffer->sbumpc();
        if (c == std::char_traits<char>::eof()) {
            in.setstate(std::ios::eofbit);
            return !line.empty();
        }
        if (c == '\n') {
            return true;
        }
        // Tested after '\n' and before the byte is added, so a line of exactly `limit` bytes
        // passes and one more byte ends the read.
        if (line.size() == limit) {
            tooLong = true;
            return true;
        }
        line.push_back(static_cast<char>(c));
    }
}

// A whole number of the session within [low, high]; a fraction, a text or a number beyond it is damage.
std::int64_t WholeNumber(const Json& line, const char* key, std::int64_t low, std::int64_t high,
                         const std::string& what) {
    const Json& value = line.at(key);
    bool inRange = false;
    std::int64_t number = 0;
    // `low` must be 0 or less, as it is for the callers here: numbers without a minus sign arrive
    // as unsigned and are compared with `high` alone.
    if (value.is_number_unsigned()) {
        const auto unsignedNumber = value.get<std::uint64_t>();
        inRange = unsignedNumber <= static_cast<std::uint64_t>(high);
        number = inRange ? static_cast<std::int64_t>(unsignedNumber) : 0;
    } else if (value.is_number_integer()) {
        number = value.get<std::int64_t>();
        inRange = number >= low && number <= high;
    }
    if (!inRange) {
        throw SessionError(what + " must be a whole number from " + std::to_string(low) + " to " +
                           std::to_string(high));
    }
    return number;
}

// A line of a session nests three levels at most (a frame, its input, an event); anything deeper is damage,
// refused while parsing so that no crafted line can reach deep recursion.
Json ParseLine(const std::string& text) {
    constexpr int MAX_DEPTH = 8;
    // The outermost container has depth 0, so eight nested levels pass and the ninth throws.
    // Throwing ends the parse at once, whereas returning false would drop the value and go on.
    return Json::parse(text, [](int depth, Json::parse_event_t event, Json&) {
        if ((event == Json::parse_event_t::object_start || event == Json::parse_event_t::array_start) &&
            depth >= MAX_DEPTH) {
            throw SessionError("values nest deeper than " + std::to_string(MAX_DEPTH) + " levels");
        }
        return true;
    });
}

// The wall clock's total shift, which a script keeps inside the calendar.
std::int64_t Shift(const Json& line) {
    return WholeNumber(line, "utcShift", -Time::MAX_UTC_TICKS, Time::MAX_UTC_TICKS,
                       "the clock's shift in ticks (utcShift)");
}

} // namespace

// Lists the kinds that EventJson can write and EventFrom can read. A new kind needs a case in all
// three; added here alone, it would be written as a key-up.
bool SessionFile::IsRecorded(const SDL_Event& event) {
    switch (event.type) {
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION:
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEMOTION:
    case SDL_MOUSEWHEEL:
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        return true;
    default:
        return false;
    }
}

// The files go in as Base64 because dump throws on strings that are not UTF-8, and a data file may
// hold any bytes. startShiftTicks is not part of the header: a shift made before the first frame
// travels as a frame 0 line.
std::string SessionFile::HeaderLine() const {
    Json copies = Json::object();
    for (const auto& [name, bytes] : files) {
        copies[name] = ToBase64(bytes);
    }
    const Json header = {{FORMAT_KEY, FORMAT},
                         {"version", version},
                         {"seed", seed},
                         {"utcStart", utcStartTicks},
                         {"screen",
                          {{"pixelWidth", screen.pixelWidth},
                           {"pixelHeight", screen.pixelHeight},
                           {"pointWidth", screen.pointWidth},
                           {"pointHeight", screen.pointHeight},
                           {"dpi", screen.dpi}}},
                         {"files", copies}};
    Json line = header;
    Json shown = Json::object();
    for (const auto& [name, value] : flags) {
        shown[name] = value;
    }
    line["flags"] = std::move(shown);
    if (locales) {
        line["locales"] = *locales;
    }
    if (!contentHash.empty()) {
        line["content"] = contentHash;
    }
    return line.dump();
}

// Leaves out what did not happen, so a quiet frame stays short: {"frame":7,"dt":16667}. Read takes
// a missing input as no events and a missing utcShift as no change.
std::string SessionFile::FrameLine(const Frame& frame) {
    Json line = {{"frame", frame.frame}, {"dt", frame.deltaMicros}};
    if (!frame.events.empty()) {
        Json events = Json::array();
        for (const SDL_Event& event : frame.events) {
            events.push_back(EventJson(event));
        }
        line["input"] = std::move(events);
    }
    if (frame.utcShiftTicks.has_value()) {
        line["utcShift"] = *frame.utcShiftTicks;
    }
    return line.dump();
}

SessionFile SessionFile::Read(const std::filesystem::path& path) {
    // Looked at before it is opened for reading: a FIFO or a device would block or never end.
    if (const std::optional<std::string> problem = RegularFileProblem(path)) {
        throw SessionError(*problem);
    }
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        throw SessionError(path.string() + ": cannot be read");
    }
    return Read(file, path.string());
}

// Builds the session line by line and throws on the first problem, so the caller gets a checked
// session or none. lineNumber counts from 1 and decides which kind of line is expected;
// clockMicros sums the time steps to hold the whole run within MAX_CLOCK_MICROS.
SessionFile SessionFile::Read(std::istream& file, const std::string& name) {
    SessionFile session;
    std::string text;
    int lineNumber = 0;
    std::int64_t clockMicros = 0;
    const auto problem = [&](const std::string& what) {
        return SessionError(name + ":" + std::to_string(lineNumber) + ": " + what);
    };
    bool tooLong = false;
    while (ReadBoundedLine(file, text, MAX_LINE_BYTES, tooLong)) {
        ++lineNumber;
        if (tooLong) {
            throw problem("the line is longer than " + std::to_string(MAX_LINE_BYTES) + " bytes");
        }
        try {
            const Json line = ParseLine(text);
            if (lineNumber == 1) {
                // A line that is not an object has no keys to search, so end() stands in and the
                // next test refuses it. The integer test comes before the comparison because
                // nlohmann's library treats 1.0 and 1 as equal.
                const auto format = line.is_object() ? line.find(FORMAT_KEY) : line.end();
                if (format == line.end() || !format->is_number_integer() || *format != FORMAT) {
                    throw problem("not an Orvanta session (format " + std::to_string(FORMAT) + ")");
                }
                session.version = line.at("version").get<std::string>();
                session.seed = FieldNumber<std::uint64_t>(line, "seed");
                session.utcStartTicks = WholeNumber(line, "utcStart", 0, Time::MAX_UTC_TICKS,
                                                    "the start time in ticks (utcStart)");
                const Json& screen = line.at("screen");
                session.screen.pixelWidth = FieldNumber<int>(screen, "pixelWidth");
                session.screen.pixelHeight = FieldNumber<int>(screen, "pixelHeight");
                session.screen.pointWidth = FieldNumber<int>(screen, "pointWidth");
                session.screen.pointHeight = FieldNumber<int>(screen, "pointHeight");
                session.screen.dpi = FieldNumber<float>(screen, "dpi");
                if (session.screen.pixelWidth <= 0 || session.screen.pixelHeight <= 0 ||
                    session.screen.pointWidth <= 0 || session.screen.pointHeight <= 0) {
                    throw problem("the screen size must be positive");
                }
                for (const auto& [fileName, bytes] : line.at("files").items()) {
                    // The recorder copies files from the data folder itself and not from folders
                    // below it, so its names hold no '/': "save.dat" passes, "../save.dat" does
                    // not.
                    if (fileName.empty() || fileName.find('/') != std::string::npos || fileName == "." ||
                        fileName == "..") {
                        throw problem("a copied file must be a plain file name, not '" + fileName + "'");
                    }
                    session.files[fileName] = FromBase64(bytes.get<std::string>());
                }
                ReadShape(line, session);
                continue;
            }
            Frame frame;
            frame.frame = FieldNumber<std::int64_t>(line, "frame");
            // Accepted as the second line alone; anywhere else a frame 0 fails the count below.
            // Its dt is not looked at, and it adds no entry to frames, so the next line is still
            // frame 1.
            if (frame.frame == 0 && lineNumber == 2) {
                session.startShiftTicks = Shift(line);
                continue;
            }
            // After two frames size() is 2 and the line must say 3, so a lost, doubled or swapped
            // line is noticed.
            if (frame.frame != static_cast<std::int64_t>(session.frames.size()) + 1) {
                throw problem("frame " + std::to_string(session.frames.size() + 1) + " was expected");
            }
            if (const auto step = line.find("dt"); step != line.end() && step->is_number_integer() &&
                                                   !step->is_number_unsigned() &&
                                                   step->get<std::int64_t>() < 0) {
                throw problem("a time step must not be negative");
            }
            frame.deltaMicros =
                WholeNumber(line, "dt", 0, MAX_CLOCK_MICROS, "a time step in microseconds (dt)");
            // Written as a subtraction because both values lie between 0 and MAX_CLOCK_MICROS, so
            // the difference cannot overflow. With a limit of 100 and 70 used, 30 passes and 31
            // does not.
            if (frame.deltaMicros > MAX_CLOCK_MICROS - clockMicros) {
                throw problem("the time steps add up to more than the calendar's span");
            }
            clockMicros += frame.deltaMicros;
            if (const auto input = line.find("input"); input != line.end()) {
                for (const Json& event : *input) {
                    frame.events.push_back(EventFrom(event));
                }
            }
            if (const auto shift = line.find("utcShift"); shift != line.end()) {
                frame.utcShiftTicks = Shift(line);
            }
            // Added last, so a line that throws halfway leaves no partial frame behind.
            session.frames.push_back(std::move(frame));
        } catch (const Json::exception& error) {
            // A run that ended mid-write (killed, crashed) leaves its last line cut; the frames before hold.
            if (lineNumber > 1 && file.eof()) {
                // ReadBoundedLine sets eof() when a line ends without '\n', so a damaged line that
                // was written to its end still throws. A cut header is not forgiven, because
                // without it there is nothing to replay.
                break;
            }
            throw problem(std::string("damaged: ") + error.what());
        } catch (const SessionError& error) {
            // Errors made by `problem` already start with the name and the line and pass
            // unchanged; those from helpers such as FromBase64 or FieldNumber know neither and get
            // both here.
            if (std::string(error.what()).rfind(name + ":", 0) == 0) {
                throw;
            }
            throw problem(error.what());
        }
    }
    if (file.bad()) {
        throw SessionError(name + ": cannot be read");
    }
    if (lineNumber == 0) {
        throw SessionError(name + ": empty, not an Orvanta session");
    }
    // Also reached when the run ended while its first frame was being written: the cut line is
    // dropped and the header stands alone.
    if (session.frames.empty()) {
        throw SessionError(name + ": the session holds no frames");
    }
    return session;
}

} // namespace engine
