/*
 * Sets up an engine that draws offscreen and runs on a clock moved by hand, so pictures do not
 * depend on real time. The constructor makes the GL context, then the engine and its systems, then
 * the templates and the stage; RunFrames moves the scene on, and Capture and Save take the picture
 * without running a frame of the engine.
 */
#include "main/level/viewer/LookStudio.h"

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/render/GlContext.h"
#include "engine/render/RenderSystem.h"
#include "engine/tween/TweenSystem.h"
#include "main/level/view/LevelViewTemplates.h"
#include "main/level/viewer/BushStage.h"

#include <stdexcept>

namespace ov::main {

namespace {

// 1/60 s rounded to a whole microsecond: 60 frames add 1,000,020.
constexpr std::int64_t FRAME_MICROS = 16667;

} // namespace

LookStudio::LookStudio(int width, int height, const GameContent& content, const LevelViewSettings& settings) {
    engine::GlContextOptions options;
    options.width = width;
    options.height = height;
    options.msaaSamples = 4;
    std::string error;
    _context = engine::GlContext::Create(engine::GlContext::Mode::Offscreen, options, &error);
    if (_context == nullptr) {
        throw std::runtime_error("no offscreen GL context: " + error);
    }
    _engine = std::make_unique<engine::Engine>();
    // The clock reads a member through this, so the studio must stay at its address.
    _engine->time().SetClock([this] { return _clock; });
    _render = &_engine->AddSystem(std::make_unique<engine::RenderSystem>(_context.get()));
    _engine->AddSystem(std::make_unique<engine::PhysicsSystem>());
    _engine->AddSystem(std::make_unique<engine::TweenSystem>());
    // The first frame only starts the clock.
    RunFrames(1);
    LevelViewTemplates::Register(_engine->assets(), settings, content, nullptr);
    _framing = &BushStage::Create(*_engine);
}

LookStudio::~LookStudio() {
    // The engine's GL objects go before their context.
    _engine.reset();
}

void LookStudio::RunFrames(int frames) {
    for (int i = 0; i < frames; ++i) {
        // The clock moves before the frame, so that the frame sees the new time.
        _clock += FRAME_MICROS;
        _engine->RunOneFrame();
    }
}

Picture LookStudio::Capture() {
    Picture picture;
    picture.rgba = _render->CapturePixels(&picture.width, &picture.height);
    return picture;
}

bool LookStudio::Save(const std::string& path) {
    return _render->Screenshot(path);
}

} // namespace ov::main
