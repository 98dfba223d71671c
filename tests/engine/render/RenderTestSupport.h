/*
 * Gives the render tests one shared GL context and a fixture that builds scenes and reads back
 * pixels. Each RenderFixture has its own engine and render system, while the context lives on
 * between tests. Tests add objects, call Capture to draw and store a frame, then read it with At.
 */
#pragma once

#include "engine/core/Engine.h"
#include "engine/core/MeshFilter.h"
#include "engine/render/GlContext.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine::testing {

// One offscreen GL context for the whole test run: creating one costs a few hundred milliseconds.
inline GlContext& SharedOffscreenContext() {
    // Runs on the first call only. A failed creation leaves a null pointer behind, so later calls
    // throw without trying again.
    static std::unique_ptr<GlContext> context = [] {
        // SDL reads this when its video part starts, so it must be set before the context is
        // created.
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        std::string error;
        GlContextOptions options;
        options.width = 160;
        options.height = 160;
        auto made = GlContext::Create(GlContext::Mode::Offscreen, options, &error);
        if (!made) {
            ADD_FAILURE() << "offscreen GL context: " << error;
        }
        return made;
    }();
    if (!context) {
        throw std::runtime_error("no offscreen GL context");
    }
    return *context;
}

// Plain ints print as numbers and let Brightness add up to 765.
struct Rgba {
    int r, g, b, a;
    int Brightness() const { return r + g + b; }
};

inline std::ostream& operator<<(std::ostream& os, const Rgba& c) {
    return os << "(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ")";
}

// An engine with a render system on the shared context; pixels are read with the frame drawn afresh.
class RenderFixture : public ::testing::Test {
protected:
    RenderFixture()
        : context(SharedOffscreenContext()),
          render(engine.AddSystem(std::make_unique<RenderSystem>(&context))) {}

    GameObject& AddMesh(const std::string& name, std::shared_ptr<Mesh> mesh, const glm::vec4& color,
                        const glm::vec3& position = glm::vec3(0.0f)) {
        GameObject& object = engine.CreateObject(name);
        object.AddComponent<MeshFilter>().mesh = std::move(mesh);
        object.AddComponent<MeshRenderer>().material.color = color;
        object.transform().SetPosition(position);
        return object;
    }

    void Capture() { pixels = render.CapturePixels(&width, &height); }

    // Needs an earlier Capture and a position inside the picture. Rows run from the top, four
    // bytes to a pixel.
    Rgba At(int x, int y) const {
        std::size_t i = (static_cast<std::size_t>(y) * width + x) * 4;
        return {pixels[i], pixels[i + 1], pixels[i + 2], pixels[i + 3]};
    }

    // Declared before render, whose initialiser adds the system to it.
    Engine engine;
    GlContext& context;
    RenderSystem& render;
    std::vector<std::uint8_t> pixels;
    int width = 0;
    int height = 0;
};

} // namespace engine::testing
