/*
 * Runs one bush on a bare engine whose clock moves only when a test steps it, so the animation
 * depends on the frames run and not on real time. The fixture builds the bush with its look and
 * glint, and Watch boils a stretch of frames down to extremes and flags. The tests set the bush's
 * state through the view and read the result from the look's transform, the glint's active flag
 * and IsSquashing.
 */
#include "main/garden/BushLife.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/PointerEvents.h"
#include "main/garden/BushI18NReaderView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

namespace ov::main {
namespace {

// Integer division gives 16666, so sixty frames fall 40 microseconds short of a second.
constexpr std::int64_t FRAME_MICROS = 1000000 / 60;

// A bush of the garden on a bare engine stepped 1/60 s a frame: its view, its life, its look and glint.
class BushLifeTest : public ::testing::Test {
protected:
    BushLifeTest() {
        engine.time().SetClock([this] { return clock; });
        engine::GameObject& root = engine.CreateObject("Bush");
        view = &root.AddComponent<BushI18NReaderView>();
        life = &root.AddComponent<BushLife>();
        engine::GameObject& look = engine.CreateObject("Look", &root.transform());
        engine::GameObject& glint = engine.CreateObject("Glint", &look.transform());
        glint.SetActive(false);
        life->look = &look.transform();
        life->glint = &glint.transform();
        life->glintSpots = {{0.1f, 0.5f, -0.2f}, {-0.2f, 0.6f, -0.1f}};
    }

    void RunFrame() {
        clock += FRAME_MICROS;
        engine.RunOneFrame();
    }

    // Over `seconds`: the highest and lowest height of the look, whether the glint showed and the crown
    // tilted.
    struct Seen {
        // Both heights start at rest, 1.0: a stretch without a bounce reports 1.0 as tallest, one
        // without a squash 1.0 as lowest.
        float tallest = 1.0f;
        float lowest = 1.0f;
        bool glinted = false;
        bool swayed = false;
    };
    Seen Watch(double seconds) {
        Seen seen;
        // Taken before the first frame, so a single frame that turns the look away from it counts
        // as sway.
        const glm::quat start = life->look->LocalRotation();
        for (int frame = 0; frame < static_cast<int>(seconds * 60.0); ++frame) {
            RunFrame();
            seen.tallest = std::max(seen.tallest, life->look->LocalScale().y);
            seen.lowest = std::min(seen.lowest, life->look->LocalScale().y);
            seen.glinted = seen.glinted || life->glint->gameObject().ActiveSelf();
            seen.swayed = seen.swayed || life->look->LocalRotation() != start;
        }
        return seen;
    }

    engine::Engine engine;
    std::int64_t clock = 0;
    BushI18NReaderView* view = nullptr;
    BushLife* life = nullptr;
};

TEST_F(BushLifeTest, EveryBushSwaysButOnlyAPlayableOneBouncesAndGlints) {
    struct Case {
        bool playable;
        bool bounces;
    };
    // One bush goes through both cases, the unplayable one first, so no bounce begun while
    // playable can run into the stretch that must stay still.
    for (const Case c : {Case{false, false}, Case{true, true}}) {
        view->UpdatePlayable(c.playable);
        // The extra 0.1 s adds about six frames, so the stretch outlasts a whole bounce period.
        const Seen seen = Watch(BushLife::BOUNCE_PERIOD + 0.1);
        EXPECT_TRUE(seen.swayed) << c.playable;
        EXPECT_EQ(seen.tallest > 1.02f, c.bounces) << c.playable;
        EXPECT_EQ(seen.glinted, c.bounces) << c.playable;
    }
}

TEST_F(BushLifeTest, ATapSquashesTheBushBeforeItsCardOpensAndTheBushSpringsBack) {
    // Set only inside the click handler and checked before another frame runs: the squash must
    // have begun and the handler been called by the time OnPointerClick returns.
    bool squashedAtClick = false;
    view->SetOnClick(
        common::Action<>::From([this, &squashedAtClick] { squashedAtClick = life->IsSquashing(); }));
    RunFrame();
    engine::PointerEventData tap;
    view->OnPointerClick(tap);
    EXPECT_TRUE(squashedAtClick) << "the bush answers the finger first";
    RunFrame();
    RunFrame();
    EXPECT_LT(life->look->LocalScale().y, 0.95f);
    // Two frames of the squash have already run, so this stretch ends past its full length and
    // covers both the lowest point and the return to rest.
    const Seen seen = Watch(BushLife::SQUASH_SECONDS + 0.05);
    EXPECT_LT(seen.lowest, 0.9f);
    EXPECT_FALSE(life->IsSquashing());
    EXPECT_FLOAT_EQ(life->look->LocalScale().y, 1.0f);
}

} // namespace
} // namespace ov::main
