#pragma once

namespace engine {
class GameObject;
}

namespace ov::main {

class PlayingTimeCounter;

// The diagnostic overlay over every scene: the playing-time line along the top edge of the screen, small
// and faint, and the frame-rate line, which its controller hides.
class DiagnosticsOverlay {
public:
    static constexpr const char* OBJECT_NAME = "Diagnostics";
    // Under the test ad and the loading screen, over the windows and the menu.
    static constexpr int SORT_ORDER = 880;

    static PlayingTimeCounter& Create(engine::GameObject& parent);
};

} // namespace ov::main
