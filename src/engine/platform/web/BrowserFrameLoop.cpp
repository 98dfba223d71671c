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

// The last 600 frames: ten seconds at 60 a second, the span the level's frame figures are taken over.
constexpr std::size_t SAMPLES = 600;

using Samples = std::array<double, SAMPLES>;

struct LoopState {
    std::function<bool()> frame;
    std::function<void()> finish;
    Samples work{};     // the game's own time in each callback
    Samples interval{}; // from one callback's start to the next: what the player sees, drawing included
    double lastStart = 0.0;
    std::size_t count = 0;
};

LoopState* activeLoop = nullptr;

struct Summary {
    double mean = 0.0;
    double median = 0.0;
    double max = 0.0;
};

Summary Summarize(Samples samples, std::size_t n) {
    std::sort(samples.begin(), samples.begin() + static_cast<std::ptrdiff_t>(n));
    double sum = 0.0;
    for (std::size_t i = 0; i < n; ++i) {
        sum += samples[i];
    }
    return {sum / static_cast<double>(n), samples[n / 2], samples[n - 1]};
}

void RunFrame(void* state) {
    auto& loop = *static_cast<LoopState*>(state);
    const double start = emscripten_get_now();
    const bool more = loop.frame();
    loop.work[loop.count % SAMPLES] = emscripten_get_now() - start;
    if (loop.count > 0) {
        loop.interval[(loop.count - 1) % SAMPLES] = start - loop.lastStart;
    }
    loop.lastStart = start;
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

// For the page and its tests, as a JSON text: the game's own time per frame callback (without the browser's
// drawing, which runs after it) and the time between callbacks, over the last frames.
extern "C" EMSCRIPTEN_KEEPALIVE const char* orvanta_frame_stats() {
    static char text[256];
    const engine::LoopState* loop = engine::activeLoop;
    const std::size_t frames = loop ? loop->count : 0;
    if (frames < 2) {
        std::snprintf(text, sizeof text, "{\"frames\":%zu}", frames);
        return text;
    }
    // The first callback has no interval before it.
    const std::size_t n = std::min(frames - 1, engine::SAMPLES);
    const engine::Summary work = engine::Summarize(loop->work, std::min(frames, engine::SAMPLES));
    const engine::Summary interval = engine::Summarize(loop->interval, n);
    std::snprintf(
        text, sizeof text,
        "{\"frames\":%zu,\"sampled\":%zu,\"workMeanMs\":%.3f,\"workMedianMs\":%.3f,\"workMaxMs\":%.3f,"
        "\"intervalMeanMs\":%.3f,\"intervalMedianMs\":%.3f,\"intervalMaxMs\":%.3f}",
        frames, n, work.mean, work.median, work.max, interval.mean, interval.median, interval.max);
    return text;
}
