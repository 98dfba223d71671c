#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Engine;
class GlContext;
class RenderSystem;
} // namespace engine

namespace ov::main {

class CameraController;
struct GameContent;
struct LevelViewSettings;

// A picture as RGBA rows, top row first.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
};

// An offscreen engine with the level's view templates, camera and light, for pictures of the level's looks
// (the bush preview, the look checks). Its clock steps exactly 1/60 s per frame.
class LookStudio {
public:
    // Throws std::runtime_error when no offscreen GL context can be had.
    LookStudio(int width, int height, const GameContent& content, const LevelViewSettings& settings);
    ~LookStudio();
    LookStudio(const LookStudio&) = delete;
    LookStudio& operator=(const LookStudio&) = delete;

    engine::Engine& Engine() { return *_engine; }
    CameraController& Framing() { return *_framing; }

    void RunFrames(int frames);
    Picture Capture();
    // False with a logged error when the file cannot be written.
    bool Save(const std::string& path);

private:
    std::unique_ptr<engine::GlContext> _context;
    std::unique_ptr<engine::Engine> _engine;
    engine::RenderSystem* _render = nullptr;
    CameraController* _framing = nullptr;
    std::int64_t _clock = 0;
};

} // namespace ov::main
