#include "engine/automation/SessionFile.h"

#include "engine/core/RegularFileReader.h"

#include <nlohmann/json.hpp>

#include <array>
#include <fstream>
#include <limits>

namespace engine {
namespace {

using Json = nlohmann::ordered_json;

constexpr const char* FORMAT_KEY = "orvanta-session";
constexpr std::size_t MAX_LINE_BYTES = std::size_t{64} * 1024 * 1024;
constexpr const char* BASE64 = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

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

Json EventJson(const SDL_Event& event) {
    switch (event.type) {
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION: {
        const SDL_TouchFingerEvent& f = event.tfinger;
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

SDL_Event EventFrom(const Json& json) {
    SDL_Event event{};
    const std::string type = json.at("type").get<std::string>();
    if (type == "finger-down" || type == "finger-up" || type == "finger-move") {
        event.type = type == "finger-down" ? SDL_FINGERDOWN
                     : type == "finger-up" ? SDL_FINGERUP
                                           : SDL_FINGERMOTION;
        event.tfinger.touchId = json.at("touch").get<SDL_TouchID>();
        event.tfinger.fingerId = json.at("finger").get<SDL_FingerID>();
        event.tfinger.x = json.at("x").get<float>();
        event.tfinger.y = json.at("y").get<float>();
        event.tfinger.dx = json.at("dx").get<float>();
        event.tfinger.dy = json.at("dy").get<float>();
        event.tfinger.pressure = json.at("pressure").get<float>();
    } else if (type == "mouse-down" || type == "mouse-up") {
        event.type = type == "mouse-down" ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        event.button.which = json.at("which").get<Uint32>();
        event.button.button = json.at("button").get<Uint8>();
        event.button.state = event.type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        event.button.clicks = json.at("clicks").get<Uint8>();
        event.button.x = json.at("x").get<Sint32>();
        event.button.y = json.at("y").get<Sint32>();
    } else if (type == "mouse-move") {
        event.type = SDL_MOUSEMOTION;
        event.motion.which = json.at("which").get<Uint32>();
        event.motion.state = json.at("state").get<Uint32>();
        event.motion.x = json.at("x").get<Sint32>();
        event.motion.y = json.at("y").get<Sint32>();
        event.motion.xrel = json.at("xrel").get<Sint32>();
        event.motion.yrel = json.at("yrel").get<Sint32>();
    } else if (type == "mouse-wheel") {
        event.type = SDL_MOUSEWHEEL;
        event.wheel.which = json.at("which").get<Uint32>();
        event.wheel.x = json.at("x").get<Sint32>();
        event.wheel.y = json.at("y").get<Sint32>();
        event.wheel.direction = json.at("direction").get<Uint32>();
    } else if (type == "key-down" || type == "key-up") {
        event.type = type == "key-down" ? SDL_KEYDOWN : SDL_KEYUP;
        event.key.state = event.type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        event.key.keysym.scancode = static_cast<SDL_Scancode>(json.at("scancode").get<int>());
        event.key.keysym.sym = json.at("key").get<SDL_Keycode>();
        event.key.keysym.mod = json.at("mod").get<Uint16>();
        event.key.repeat = json.at("repeat").get<Uint8>();
    } else {
        throw SessionError("unknown event type '" + type + "'");
    }
    return event;
}

// The fields that shape a session beyond its screen and files; a session of before has none of them.
void ReadShape(const Json& header, SessionFile& session) {
    if (const auto flags = header.find("flags"); flags != header.end()) {
        for (const auto& [name, value] : flags->items()) {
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

} // namespace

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
    SessionFile session;
    std::string text;
    int lineNumber = 0;
    const auto problem = [&](const std::string& what) {
        return SessionError(path.string() + ":" + std::to_string(lineNumber) + ": " + what);
    };
    while (std::getline(file, text)) {
        ++lineNumber;
        if (text.size() > MAX_LINE_BYTES) {
            throw problem("the line is too long");
        }
        try {
            const Json line = Json::parse(text);
            if (lineNumber == 1) {
                if (!line.is_object() || line.value(FORMAT_KEY, 0) != FORMAT) {
                    throw problem("not an Orvanta session (format " + std::to_string(FORMAT) + ")");
                }
                session.version = line.at("version").get<std::string>();
                session.seed = line.at("seed").get<std::uint64_t>();
                session.utcStartTicks = line.at("utcStart").get<std::int64_t>();
                const Json& screen = line.at("screen");
                session.screen.pixelWidth = screen.at("pixelWidth").get<int>();
                session.screen.pixelHeight = screen.at("pixelHeight").get<int>();
                session.screen.pointWidth = screen.at("pointWidth").get<int>();
                session.screen.pointHeight = screen.at("pointHeight").get<int>();
                session.screen.dpi = screen.at("dpi").get<float>();
                if (session.screen.pixelWidth <= 0 || session.screen.pixelHeight <= 0 ||
                    session.screen.pointWidth <= 0 || session.screen.pointHeight <= 0) {
                    throw problem("the screen size must be positive");
                }
                for (const auto& [name, bytes] : line.at("files").items()) {
                    if (name.empty() || name.find('/') != std::string::npos || name == "." || name == "..") {
                        throw problem("a copied file must be a plain file name, not '" + name + "'");
                    }
                    session.files[name] = FromBase64(bytes.get<std::string>());
                }
                ReadShape(line, session);
                continue;
            }
            Frame frame;
            frame.frame = line.at("frame").get<std::int64_t>();
            if (frame.frame == 0 && lineNumber == 2) {
                session.startShiftTicks = line.at("utcShift").get<std::int64_t>();
                continue;
            }
            frame.deltaMicros = line.at("dt").get<std::int64_t>();
            if (frame.frame != static_cast<std::int64_t>(session.frames.size()) + 1) {
                throw problem("frame " + std::to_string(session.frames.size() + 1) + " was expected");
            }
            if (frame.deltaMicros < 0) {
                throw problem("a time step must not be negative");
            }
            if (const auto input = line.find("input"); input != line.end()) {
                for (const Json& event : *input) {
                    frame.events.push_back(EventFrom(event));
                }
            }
            if (const auto shift = line.find("utcShift"); shift != line.end()) {
                frame.utcShiftTicks = shift->get<std::int64_t>();
            }
            session.frames.push_back(std::move(frame));
        } catch (const Json::exception& error) {
            // A run that ended mid-write (killed, crashed) leaves its last line cut; the frames before hold.
            if (lineNumber > 1 && file.eof()) {
                break;
            }
            throw problem(std::string("damaged: ") + error.what());
        } catch (const SessionError& error) {
            if (std::string(error.what()).rfind(path.string() + ":", 0) == 0) {
                throw;
            }
            throw problem(error.what());
        }
    }
    if (lineNumber == 0) {
        throw SessionError(path.string() + ": empty, not an Orvanta session");
    }
    if (session.frames.empty()) {
        throw SessionError(path.string() + ": the session holds no frames");
    }
    return session;
}

} // namespace engine
