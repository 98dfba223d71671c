#pragma once

#include <functional>

namespace engine {

// Runs the game from the browser's frame callback (requestAnimationFrame): `frame` once per callback until it
// returns false, then `finish`. Start returns at once; the page keeps the module alive between callbacks.
// The time each frame takes is kept for the page (orvanta_frame_stats), so a test can sample it.
class BrowserFrameLoop {
public:
    static void Start(std::function<bool()> frame, std::function<void()> finish);
};

} // namespace engine
