#pragma once

namespace engine {

// SIGTERM, SIGINT and SIGHUP ask the game to quit as the window's close button does: the frame loop sees the
// request between two frames, so the quit save runs on every backend, the null one included. A second signal
// of the same kind ends the process at once. A signal the parent process ignores (nohup, a background job)
// stays ignored.
class QuitSignals {
public:
    static void Install();
    // Whether one of the signals arrived since Install.
    static bool Received();
};

} // namespace engine
