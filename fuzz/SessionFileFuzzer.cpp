// A recorded session as `orvanta --replay FILE` reads it: the start line, the frames and their input. A file
// the reader takes must hold only what a replay can run (every clock value inside the calendar), and what it
// holds must write out and read back as the same session, as the recorder would have written it.
#include "FuzzTarget.h"

#include "engine/automation/SessionFile.h"
#include "engine/core/Time.h"

#include <sstream>
#include <string>

namespace {

using engine::SessionFile;

std::string Written(const SessionFile& session) {
    std::string text = session.HeaderLine() + "\n";
    if (session.startShiftTicks != 0) {
        text += SessionFile::FrameLine({0, 0, {}, session.startShiftTicks}) + "\n";
    }
    for (const SessionFile::Frame& frame : session.frames) {
        text += SessionFile::FrameLine(frame) + "\n";
    }
    return text;
}

void CheckReplayable(const SessionFile& session) {
    std::int64_t clockMicros = 0;
    for (const SessionFile::Frame& frame : session.frames) {
        if (frame.deltaMicros < 0 || frame.deltaMicros > engine::Time::MAX_UTC_TICKS / 10 - clockMicros) {
            ov::fuzz::Violated("a time step leaves the calendar: " + std::to_string(frame.deltaMicros));
        }
        clockMicros += frame.deltaMicros;
        if (frame.utcShiftTicks && (*frame.utcShiftTicks < -engine::Time::MAX_UTC_TICKS ||
                                    *frame.utcShiftTicks > engine::Time::MAX_UTC_TICKS)) {
            ov::fuzz::Violated("a clock shift leaves the calendar: " + std::to_string(*frame.utcShiftTicks));
        }
    }
    if (session.utcStartTicks < 0 || session.utcStartTicks > engine::Time::MAX_UTC_TICKS) {
        ov::fuzz::Violated("the start leaves the calendar: " + std::to_string(session.utcStartTicks));
    }
}

void CheckSame(const SessionFile& read, const SessionFile& again) {
    bool same = read.seed == again.seed && read.utcStartTicks == again.utcStartTicks &&
                read.version == again.version && read.files == again.files &&
                read.startShiftTicks == again.startShiftTicks && read.frames.size() == again.frames.size();
    for (std::size_t i = 0; same && i < read.frames.size(); ++i) {
        same = read.frames[i].deltaMicros == again.frames[i].deltaMicros &&
               read.frames[i].utcShiftTicks == again.frames[i].utcShiftTicks &&
               read.frames[i].events.size() == again.frames[i].events.size();
    }
    if (!same) {
        ov::fuzz::Violated("a session written back reads back otherwise");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::istringstream input(ov::fuzz::InputText(data, size));
    SessionFile session;
    try {
        session = SessionFile::Read(input, "fuzz.session");
    } catch (const engine::SessionError&) {
        // Damage is refused with the line and the reason.
        return 0;
    }
    CheckReplayable(session);
    const std::string written = Written(session);
    std::istringstream again(written);
    try {
        CheckSame(session, SessionFile::Read(again, "written.session"));
    } catch (const engine::SessionError& error) {
        ov::fuzz::Violated(std::string("a session written back is refused: ") + error.what());
    }
    return 0;
}
