#pragma once

namespace engine {

// What the screen looks like right now. Screen points handed to cameras and the 2D pass are drawable
// pixels, origin top-left, y down; SDL mouse and touch events arrive in window points (or normalised
// touch coordinates) and are scaled by PixelsPerPoint().
struct ScreenInfo {
    int pixelWidth = 540; // drawable size: what the viewport covers
    int pixelHeight = 960;
    int pointWidth = 540; // window size in the desktop's points
    int pointHeight = 960;
    float dpi = 160.0f; // 0 when the platform cannot tell

    float PixelsPerPoint() const {
        return pointWidth > 0 ? static_cast<float>(pixelWidth) / static_cast<float>(pointWidth) : 1.0f;
    }
    // 1 on a 160 dpi screen, as phones count density-independent pixels.
    float Density() const { return dpi > 0.0f ? dpi / 160.0f : 1.0f; }
    float Aspect() const {
        return pixelHeight > 0 ? static_cast<float>(pixelWidth) / static_cast<float>(pixelHeight) : 1.0f;
    }
};

} // namespace engine
