/*
 * Checks the text form of a recorded session in both directions. HeaderLine and FrameLine write
 * lines that SessionFile::Read must turn back into equal fields, and damaged or out-of-range text
 * must end in a SessionError that names the reason. The fixture gives a test one file path: Write
 * replaces the content there and Read parses it, so one test can go through many inputs in turn.
 * The last test hands Read a stream instead, to measure how much input it takes before it gives
 * up.
 */
#include "engine/automation/SessionFile.h"
#include "engine/core/Time.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <istream>
#include <streambuf>
#include <string>
#include <vector>

namespace engine {
namespace {

class SessionFileTest : public ::testing::Test {
protected:
    // The process id keeps test programs that run at the same time apart, and the test name keeps
    // the tests of one program apart.
    SessionFileTest()
        : _path(std::filesystem::temp_directory_path() /
                ("orvanta-session-" + std::to_string(::getpid()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".jsonl")) {}
    // A test that never calls Write needs no special case, since removing a path that does not
    // exist is no error here.
    ~SessionFileTest() override { std::filesystem::remove(_path); }

    // The temporary stream closes at the end of the statement, so the text is on disk before Read
    // opens the file. Opening also truncates, so nothing of a longer earlier case stays behind.
    void Write(const std::string& text) const { std::ofstream(_path, std::ios::binary) << text; }

    // Fields not set here, such as dy, stay zero. Values like 0.01f have no exact decimal form of
    // their own, so comparing them for equality later shows that the text carries enough digits.
    static SDL_Event Finger(Uint32 type, float x, float y) {
        SDL_Event event{};
        event.type = type;
        event.tfinger.touchId = 7;
        event.tfinger.fingerId = 2;
        event.tfinger.x = x;
        event.tfinger.y = y;
        event.tfinger.dx = 0.01f;
        event.tfinger.pressure = 0.5f;
        return event;
    }

    std::filesystem::path _path;
};

// What a run writes is what a replay reads: the start with its copied files (any bytes) and every kind of
// input event with its fields, bit for bit.
TEST_F(SessionFileTest, ARecordedSessionReadsBackExactly) {
    SessionFile session;
    // The largest unsigned 64-bit value: it would not survive a detour through a double or a
    // signed integer.
    session.seed = 18446744073709551615ULL;
    // Doubles of this size lie 128 apart, so a reader that went through one would lose the final
    // 1.
    session.utcStartTicks = 639000000000000001;
    session.version = "1.2.3";
    session.screen = ScreenInfo{1080, 1920, 540, 960, 320.0f};
    // The length is given because the first byte is zero and would otherwise end the string at
    // once: 4 raw bytes plus the 7 of " binary" make 11.
    session.files["orvanta_save_1"] = std::string("\x00\x01\xFF\xFE binary", 11);
    session.files["orvanta_settings.json"] = R"({"locale":"de"})";
    // An empty file must come back as an entry with no content, not vanish; comparing the whole
    // map shows the difference.
    session.files["empty"] = "";

    SDL_Event mouse{};
    mouse.type = SDL_MOUSEBUTTONDOWN;
    mouse.button.button = SDL_BUTTON_LEFT;
    mouse.button.clicks = 2;
    mouse.button.x = 100;
    mouse.button.y = -3;
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.state = SDL_BUTTON_LMASK;
    motion.motion.x = 5;
    motion.motion.xrel = -4;
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.y = -1;
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.scancode = SDL_SCANCODE_ESCAPE;
    key.key.keysym.sym = SDLK_ESCAPE;

    std::string text = session.HeaderLine() + "\n";
    // Frame 0 carries only the clock's shift from before the first frame. It comes back as
    // startShiftTicks and is not counted among the frames.
    text += SessionFile::FrameLine({0, 0, {}, 36000000000}) + "\n";
    // Between them the frames cover no input, several events in one frame, and a shift that is
    // absent or negative. Their numbers must follow on from 1, as the refusal cases below show.
    const std::vector<SessionFile::Frame> frames = {
        {1, 0, {}, std::nullopt},
        {2, 16843, {Finger(SDL_FINGERDOWN, 0.1f, 0.7f), Finger(SDL_FINGERMOTION, 0.3333333f, 0.7f)}, {}},
        {3, 33001, {Finger(SDL_FINGERUP, 0.3333333f, 0.7f), mouse, motion, wheel, key}, -600000000},
    };
    for (const auto& frame : frames) {
        text += SessionFile::FrameLine(frame) + "\n";
    }
    Write(text);

    const SessionFile read = SessionFile::Read(_path);
    EXPECT_EQ(read.seed, session.seed);
    EXPECT_EQ(read.utcStartTicks, session.utcStartTicks);
    EXPECT_EQ(read.version, "1.2.3");
    EXPECT_EQ(read.screen.pixelWidth, 1080);
    EXPECT_EQ(read.screen.pointHeight, 960);
    EXPECT_EQ(read.screen.dpi, 320.0f);
    EXPECT_EQ(read.files, session.files);
    EXPECT_EQ(read.startShiftTicks, 36000000000);
    // Stops the test here on a wrong count, because the lines below index into the frames.
    ASSERT_EQ(read.frames.size(), 3u);
    EXPECT_EQ(read.frames[1].deltaMicros, 16843);
    // No shift must stay distinct from a shift of zero, hence the optional.
    EXPECT_FALSE(read.frames[1].utcShiftTicks.has_value());
    EXPECT_EQ(read.frames[2].utcShiftTicks, -600000000);
    ASSERT_EQ(read.frames[1].events.size(), 2u);
    const SDL_TouchFingerEvent& finger = read.frames[1].events[1].tfinger;
    EXPECT_EQ(finger.type, SDL_FINGERMOTION);
    EXPECT_EQ(finger.touchId, 7);
    EXPECT_EQ(finger.fingerId, 2);
    EXPECT_EQ(finger.x, 0.3333333f);
    EXPECT_EQ(finger.dx, 0.01f);
    EXPECT_EQ(finger.pressure, 0.5f);
    const std::vector<SDL_Event>& last = read.frames[2].events;
    ASSERT_EQ(last.size(), 5u);
    EXPECT_EQ(last[0].type, SDL_FINGERUP);
    EXPECT_EQ(last[1].button.clicks, 2);
    EXPECT_EQ(last[1].button.y, -3);
    // The recorded event left its state at zero, so the pressed state read back has to follow from
    // the event's type.
    EXPECT_EQ(last[1].button.state, SDL_PRESSED);
    EXPECT_EQ(last[2].motion.xrel, -4);
    EXPECT_EQ(last[2].motion.state, SDL_BUTTON_LMASK);
    EXPECT_EQ(last[3].wheel.y, -1);
    EXPECT_EQ(last[4].key.keysym.sym, SDLK_ESCAPE);
}

// A run killed while it wrote leaves its last line cut: the frames before it still replay.
TEST_F(SessionFileTest, ACutLastLineEndsTheSessionBeforeIt) {
    SessionFile session;
    // The last piece lacks both its closing brace and its line end. Only the final line gets this
    // leniency: the same kind of damage followed by another line is refused in the next test.
    Write(session.HeaderLine() + "\n" + SessionFile::FrameLine({1, 16000, {}, {}}) + "\n" +
          R"({"frame":2,"dt":16)");
    EXPECT_EQ(SessionFile::Read(_path).frames.size(), 1u);
}

// Every case is written to the same file and must make Read throw, with the expected fragment
// somewhere in the message.
TEST_F(SessionFileTest, AFileThatIsNoSessionIsRefusedWithWhereAndWhy) {
    SessionFile good;
    const std::string header = good.HeaderLine() + "\n";
    const std::string frame1 = SessionFile::FrameLine({1, 16000, {}, {}}) + "\n";
    struct Case {
        const char* what;
        std::string text;
        std::string message;
    };
    const std::vector<Case> cases = {
        {"empty", "", "empty, not an Orvanta session"},
        {"another JSON file", "{\"items\":[]}\n", ":1: not an Orvanta session"},
        {"no frames", header, "holds no frames"},
        {"a frame missing", header + frame1 + SessionFile::FrameLine({3, 16000, {}, {}}) + "\n",
         ":3: frame 2 was expected"},
        {"a negative step", header + SessionFile::FrameLine({1, -5, {}, {}}) + "\n", "must not be negative"},
        {"a damaged middle line", header + "{\"frame\":1,\n" + frame1, ":2: damaged"},
        {"an unknown event", header + R"({"frame":1,"dt":0,"input":[{"type":"joystick"}]})" + "\n",
         "unknown event type 'joystick'"},
        {"a file path that leaves the data folder",
         R"({"orvanta-session":1,"version":"","seed":0,"utcStart":0,"screen":{"pixelWidth":1,"pixelHeight":1,)"
         R"("pointWidth":1,"pointHeight":1,"dpi":0},"files":{"../orvanta_save_1":""}})"
         "\n" +
             frame1,
         "must be a plain file name"},
        {"bad Base64",
         R"({"orvanta-session":1,"version":"","seed":0,"utcStart":0,"screen":{"pixelWidth":1,"pixelHeight":1,)"
         R"("pointWidth":1,"pointHeight":1,"dpi":0},"files":{"save":"ab=c"}})"
         "\n" +
             frame1,
         "not Base64"},
    };
    // Ends with the brace that closes the whole header, so it has to come last.
    const std::string screen =
        R"("screen":{"pixelWidth":1,"pixelHeight":1,"pointWidth":1,"pointHeight":1,"dpi":0},"files":{}})";
    // Takes the number as text, so that a case can hold one too large for a signed 64-bit integer.
    const auto startingAt = [&](const std::string& utcStart) {
        return R"({"orvanta-session":1,"version":"","seed":0,"utcStart":)" + utcStart + "," + screen + "\n";
    };
    const std::string furthestStep = R"({"frame":1,"dt":)" + std::to_string(Time::MAX_UTC_TICKS / 10) + "}\n";
    // Numbers that are valid JSON but do not fit their field. Some would look harmless if merely
    // cut down: 4294967297 is 2^32 + 1 and would become a width of 1, and a button of 256 would
    // become 0 in a byte.
    const std::vector<Case> numbers = {
        {"a step too large for a double", header + R"({"frame":1,"dt":1e300})" + "\n",
         "a time step in microseconds (dt) must be a whole number from 0 to"},
        {"a frame number beyond an integer", header + R"({"frame":1e300,"dt":1})" + "\n",
         "'frame' must be a number its field can hold"},
        {"a fraction of a microsecond", header + R"({"frame":1,"dt":0.5})" + "\n", "must be a whole number"},
        {"a step at the largest integer", header + R"({"frame":1,"dt":9223372036854775807})" + "\n",
         "(dt) must be a whole number"},
        {"steps adding up past the calendar", header + furthestStep + R"({"frame":2,"dt":1})" + "\n",
         ":3: the time steps add up"},
        {"a start at the smallest integer", startingAt("-9223372036854775808") + frame1,
         "(utcStart) must be"},
        {"a start at the largest integer", startingAt("9223372036854775807") + frame1, "(utcStart) must be"},
        {"a start beyond any integer", startingAt("18446744073709551615") + frame1, "(utcStart) must be"},
        {"a shift before the first frame at the largest integer",
         header + R"({"frame":0,"utcShift":9223372036854775807})" + "\n" + frame1, ":2: the clock's shift"},
        {"a frame's shift at the smallest integer",
         header + R"({"frame":1,"dt":0,"utcShift":-9223372036854775808})" + "\n", ":2: the clock's shift"},
        {"a finger beyond a float",
         header +
             R"({"frame":1,"dt":0,"input":[{"type":"finger-down","touch":1,"finger":1,"x":1e300,)"
             R"("y":0,"dx":0,"dy":0,"pressure":0}]})" +
             "\n",
         "'x' must be a number its field can hold"},
        {"a button beyond its byte",
         header +
             R"({"frame":1,"dt":0,"input":[{"type":"mouse-down","which":0,"button":256,"clicks":1,)"
             R"("x":0,"y":0}]})" +
             "\n",
         "'button' must be a number"},
        {"a key beyond the scancodes",
         header +
             R"({"frame":1,"dt":0,"input":[{"type":"key-down","scancode":70000,"key":0,"mod":0,)"
             R"("repeat":0}]})" +
             "\n",
         "'scancode' must be a scancode"},
        {"a screen width beyond an int",
         R"({"orvanta-session":1,"version":"","seed":0,"utcStart":0,)"
         R"("screen":{"pixelWidth":4294967297,"pixelHeight":1,"pointWidth":1,)"
         R"("pointHeight":1,"dpi":0},"files":{}})"
         "\n" +
             frame1,
         "'pixelWidth' must be a number"},
        {"values nested deep", header + std::string(100000, '[') + "\n", ":2: values nest deeper than"},
    };
    std::vector<Case> all = cases;
    all.insert(all.end(), numbers.begin(), numbers.end());
    for (const Case& c : all) {
        Write(c.text);
        try {
            // Only the exception counts, so the result is dropped. An exception of another type is
            // not caught here and fails the test.
            SessionFile::Read(_path);
            ADD_FAILURE() << c.what << ": read";
        } catch (const SessionError& error) {
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos)
                << c.what << ": " << error.what();
        }
    }
    // A file that cannot be opened must give the same exception type as one that cannot be parsed.
    EXPECT_THROW(SessionFile::Read(_path.string() + ".missing"), SessionError);
}

// Input without line ends (a device like /dev/zero, a huge line) is read up to the line limit and no further.
TEST_F(SessionFileTest, ALineIsRefusedOnceItPassesTheLimitNotAfterReadingItWhole) {
    // A stream source that makes its bytes on demand and counts them, so no huge file is needed.
    class Zeros : public std::streambuf {
    public:
        explicit Zeros(std::size_t total) : _left(total) {}
        // Counts bytes handed to the stream, not bytes the reader has consumed, so it can run
        // ahead by up to one chunk.
        std::size_t served = 0;

    protected:
        // The stream calls this when its buffer is used up. The same chunk can be served again
        // because its bytes are never changed, and to_int_type keeps a byte's value from being
        // taken for the end of input.
        int_type underflow() override {
            if (_left == 0) {
                return traits_type::eof();
            }
            const std::size_t n = std::min(_left, _chunk.size());
            _left -= n;
            served += n;
            setg(_chunk.data(), _chunk.data(), _chunk.data() + n);
            return traits_type::to_int_type(_chunk[0]);
        }

    private:
        std::size_t _left;
        std::vector<char> _chunk = std::vector<char>(1 << 16, '\0');
    };
    const std::size_t limit = std::size_t{64} * 1024 * 1024;
    // Four times the limit is plenty to show a reader that does not stop, yet finite, so such a
    // reader would fail the test instead of running forever.
    Zeros zeros(limit * 4);
    std::istream in(&zeros);
    try {
        SessionFile::Read(in, "zeros");
        ADD_FAILURE() << "read";
    } catch (const SessionError& error) {
        EXPECT_NE(std::string(error.what()).find("zeros:1: the line is longer than"), std::string::npos)
            << error.what();
    }
    // Allows one chunk of 65536 bytes on top, since the buffer is filled a whole chunk at a time.
    EXPECT_LE(zeros.served, limit + (1 << 16));
}

} // namespace
} // namespace engine
