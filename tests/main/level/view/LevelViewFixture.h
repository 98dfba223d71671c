#pragma once

#include "engine/core/AssetLoader.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/UISystem.h"
#include "main/content/ContentLoader.h"
#include "main/content/GameContent.h"
#include "main/level/view/LevelViewSettings.h"
#include "main/level/view/LevelViewTemplates.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace ov::main::test {

inline std::string AssetsRoot() {
    return std::string(ORVANTA_SOURCE_DIR) + "/assets";
}

// The shipped tunables, read once per test run.
inline const LevelViewSettings& ShippedViewSettings() {
    static const LevelViewSettings settings = LevelViewSettings::Load(AssetsRoot());
    return settings;
}

// The shipped content, loaded once per test run.
inline const GameContent& ShippedContent() {
    static const GameContent content =
        ContentLoader(ContentLoader::DirectorySource(AssetsRoot() + "/content")).Load();
    return content;
}

// A headless level scene: a 540x960 screen at 160 dpi without GL, physics, tweens, UI and input, and a clock
// that steps exactly 1/60 s per frame.
class LevelViewFixture : public ::testing::Test {
protected:
    static constexpr std::int64_t FRAME_MICROS = 16667;

    LevelViewFixture() {
        render = &engine.AddSystem(std::make_unique<engine::RenderSystem>(nullptr));
        render->SetScreen(engine::ScreenInfo{540, 960, 540, 960, 160.0f});
        physics = &engine.AddSystem(std::make_unique<engine::PhysicsSystem>());
        engine.AddSystem(std::make_unique<engine::TweenSystem>());
        engine.AddSystem(std::make_unique<engine::UISystem>());
        input = &engine.AddSystem(std::make_unique<engine::InputSystem>(engine));
        engine.time().SetClock([this] { return clockMicros; });
        // The first frame only starts the clock.
        RunFrames(1);
    }

    void RunFrames(int frames) {
        for (int i = 0; i < frames; ++i) {
            clockMicros += FRAME_MICROS;
            engine.RunOneFrame();
        }
    }

    // The level's view templates, registered as the game registers them.
    void RegisterShippedTemplates() {
        LevelViewTemplates::Register(engine.assets(), ShippedViewSettings(), ShippedContent(), nullptr);
    }

    // Runs frames until the condition holds; false if it never did within maxFrames.
    bool RunUntil(const std::function<bool()>& condition, int maxFrames = 600) {
        for (int i = 0; i < maxFrames; ++i) {
            if (condition()) {
                return true;
            }
            RunFrames(1);
        }
        return condition();
    }

    engine::Engine engine;
    engine::RenderSystem* render = nullptr;
    engine::PhysicsSystem* physics = nullptr;
    engine::InputSystem* input = nullptr;
    std::int64_t clockMicros = 0;
};

} // namespace ov::main::test
