#include "engine/platform/web/BrowserFrameLoop.h"

#include <emscripten.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdio>
#include <memory>
#include <utility>

namespace engine {

namespace {

// The last 240 frames: four seconds at 60 a second.
constexpr std::size_t SAMPLES = 240;

struct LoopState {
    std::function<bool()> frame;
    std::function<void()> finish;
    std::array<double, SAMPLES> milliseconds{};
    std::size_t count = 0;
};

LoopState* activeLoop = nullptr;

void RunFrame(void* state) {
    auto& loop = *static_cast<LoopState*>(state);
    const double start = emscripten_get_now();
    const bool more = loop.frame();
    loop.milliseconds[loop.count % SAMPLES] = emscripten_get_now() - start;
    ++loop.count;
    if (!more) {
        emscripten_cancel_main_loop();
        loop.finish();
    }
}

} // namespace

void BrowserFrameLoop::Start(std::function<bool()> frame, std::function<void()> finish) {
    // The state lives as long as the page: the frame callbacks reach it after Start has returned.
    auto state = std::make_unique<LoopState>();
    state->frame = std::move(frame);
    state->finish = std::move(finish);
    activeLoop = state.release();
    emscripten_set_main_loop_arg(RunFrame, activeLoop, 0, EM_FALSE);
}

} // namespace engine

// For the page and its tests: the mean, median and slowest of the last frames' own time (the game's work in
// the frame callback, without the browser's compositing), as a JSON text.
extern "C" EMSCRIPTEN_KEEPALIVE const char* orvanta_frame_stats() {
    static char text[160];
    const engine::LoopState* loop = engine::activeLoop;
    const std::size_t n = loop ? std::min(loop->count, engine::SAMPLES) : 0;
    if (n == 0) {
        std::snprintf(text, sizeof text, "{\"frames\":0}");
        return text;
    }
    std::array<double, engine::SAMPLES> sorted = loop->milliseconds;
    std::sort(sorted.begin(), sorted.begin() + static_cast<std::ptrdiff_t>(n));
    double sum = 0.0;
    for (std::size_t i = 0; i < n; ++i) {
        sum += sorted[i];
    }
    std::snprintf(text, sizeof text, "{\"frames\":%zu,\"meanMs\":%.3f,\"medianMs\":%.3f,\"maxMs\":%.3f}",
                  loop->count, sum / static_cast<double>(n), sorted[n / 2], sorted[n - 1]);
    return text;
}
