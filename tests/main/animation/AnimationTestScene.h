#pragma once

#include "common/log/ILogProvider.h"
#include "common/log/Log.h"
#include "engine/core/EngineTestSupport.h"
#include "engine/tween/TweenSystem.h"

#include <glm/glm.hpp>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ov::main::test {

class WarningLines : public common::ILogProvider {
public:
    void log(const std::optional<std::string>&) override {}
    void warning(const std::optional<std::string>& message) override {
        lines.push_back(message.value_or(""));
    }
    std::vector<std::string> lines;
};

// A headless engine with the tween system, on game time with linear eases so positions can be checked
// by the frame (60 frames a second).
class AnimationScene : public engine::test::EngineFixture {
protected:
    AnimationScene() {
        tweens = &engine->AddSystem(std::make_unique<engine::TweenSystem>());
        tweens->SetDefaultEase(engine::Ease::LINEAR);
        common::Log::Init(warnings);
    }
    ~AnimationScene() override { common::Log::Init(nullptr); }

    // Frames covering the seconds, plus one: a tween created in a frame moves from the next.
    void Seconds(double seconds) { Frames(static_cast<int>(seconds * 60.0 + 0.5) + 1); }

    engine::TweenSystem* tweens = nullptr;
    std::shared_ptr<WarningLines> warnings = std::make_shared<WarningLines>();
};

inline void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

} // namespace ov::main::test
