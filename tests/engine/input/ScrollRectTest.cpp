#include "ScrollListScene.h"

#include <string>
#include <vector>

namespace engine::test {
namespace {

class ScrollRectTest : public ScrollListScene {};

TEST_F(ScrollRectTest, ContentFromTheFitterIsLongerThanTheViewport) {
    EXPECT_FLOAT_EQ(scroll->ScrollOffset(), 0.0f);
    EXPECT_FLOAT_EQ(scroll->MaxScrollOffset(), ENTRIES * ENTRY_HEIGHT - VIEW_HEIGHT);
    EXPECT_TRUE(scroll->IsFullyVisible(EntryRect(4)));
    EXPECT_FALSE(scroll->IsFullyVisible(EntryRect(5)));
}

TEST_F(ScrollRectTest, ATapOnAnEntryClicksItAndDoesNotScroll) {
    // Entry 2 spans screen y 300..400; a wobble below the drag threshold is still a tap.
    Gesture({{250.0f, 350.0f}, {253.0f, 355.0f}, {252.0f, 352.0f}});
    EXPECT_EQ(clicked, (std::vector<int>{2}));
    Frames(30);
    EXPECT_FLOAT_EQ(scroll->ScrollOffset(), 0.0f);
}

TEST_F(ScrollRectTest, ADragStartingOnAnEntryScrollsAndClicksNothing) {
    // The drag begins once past the threshold (at y 480), then the content follows the finger 1:1.
    Gesture({{250.0f, 500.0f}, {250.0f, 480.0f}, {250.0f, 380.0f}, {250.0f, 280.0f}});
    EXPECT_TRUE(clicked.empty());
    EXPECT_FALSE(entries[4]->IsPressed()) << "the press tint ends when the list takes the drag";
    EXPECT_NEAR(scroll->ScrollOffset(), 400.0f, 60.0f);
    EXPECT_TRUE(input->Events().LastResult().dragged);
    EXPECT_FALSE(input->Events().LastResult().clicked);
}

TEST_F(ScrollRectTest, AFlingCoastsOnSlowsDownAndAPressCatchesIt) {
    Drag({250.0f, 550.0f}, {250.0f, 150.0f}, 8);
    const float atRelease = scroll->ScrollOffset();
    Frames(5);
    const float coasted = scroll->ScrollOffset();
    EXPECT_GT(coasted, atRelease + 50.0f);
    const float speed = scroll->Velocity();
    Frames(5);
    EXPECT_LT(scroll->Velocity(), speed) << "inertia decelerates";
    // A finger put down stops the list where it is and clicks nothing.
    input->InjectPointerDown({250.0f, 300.0f}, 0);
    RunFrame();
    EXPECT_EQ(scroll->Velocity(), 0.0f);
    const float caught = scroll->ScrollOffset();
    Frames(10);
    EXPECT_FLOAT_EQ(scroll->ScrollOffset(), caught);
    input->InjectPointerUp({250.0f, 300.0f}, 0);
    RunFrame();
}

TEST_F(ScrollRectTest, EntriesOutsideTheViewportAreClippedFromTheFinger) {
    // Entry 6 lies at screen y 700..800 under the viewport's bottom edge (600): not hit, not drawn.
    Tap({250.0f, 750.0f});
    EXPECT_TRUE(clicked.empty());
    for (const UiDrawItem& item : ui->BuildDrawList(engine)) {
        if (item.texture == nullptr && item.rect.y >= 600.0f) {
            ASSERT_TRUE(item.clip.has_value());
            EXPECT_FLOAT_EQ(item.clip->y + item.clip->h, 600.0f);
        }
    }
    EXPECT_EQ(ui->RaycastGraphic(engine, {250.0f, 750.0f}), nullptr);
}

TEST_F(ScrollRectTest, ScrollToVisibleBringsAnEntryIntoViewAndItTakesTaps) {
    EXPECT_TRUE(scroll->ScrollToVisible(EntryRect(40)));
    EXPECT_TRUE(scroll->IsFullyVisible(EntryRect(40)));
    // The least scroll: the entry sits at the viewport's bottom.
    EXPECT_FLOAT_EQ(scroll->ScrollOffset(), 41 * ENTRY_HEIGHT - VIEW_HEIGHT);
    EXPECT_FALSE(scroll->ScrollToVisible(EntryRect(40))) << "already in view";
    Tap(EntryRect(40).ScreenCenter());
    EXPECT_EQ(clicked, (std::vector<int>{40}));
    // Back up: the entry lands at the top.
    EXPECT_TRUE(scroll->ScrollToVisible(EntryRect(3)));
    EXPECT_FLOAT_EQ(scroll->ScrollOffset(), 3 * ENTRY_HEIGHT);
    EXPECT_EQ(ScrollRect::Holding(entries[7]->gameObject()), scroll);
    EXPECT_EQ(ScrollRect::Holding(*canvas), nullptr);
}

struct EndCase {
    const char* name;
    ScrollMovementType type;
    // Finger moves down (pulling the top) or up past the bottom end.
    bool pastTop;
};

class ScrollRectEnds : public ScrollRectTest, public ::testing::WithParamInterface<EndCase> {
protected:
    void SetUp() override { scroll->movementType = GetParam().type; }
};

TEST_P(ScrollRectEnds, PullingPastAnEndStopsOrSpringsBack) {
    const bool elastic = GetParam().type == ScrollMovementType::ELASTIC;
    const float end = GetParam().pastTop ? 0.0f : scroll->MaxScrollOffset();
    scroll->SetScrollOffset(end);
    RunFrame();
    const glm::vec2 start{250.0f, GetParam().pastTop ? 150.0f : 550.0f};
    const glm::vec2 pull{0.0f, GetParam().pastTop ? 300.0f : -300.0f};
    input->InjectPointerDown(start, 0);
    RunFrame();
    for (int s = 1; s <= 6; ++s) {
        input->InjectPointerMove(start + pull * (static_cast<float>(s) / 6.0f), 0);
        RunFrame();
    }
    const float held = scroll->ScrollOffset();
    if (elastic) {
        // Pulled past the end, but by less than the finger moved.
        EXPECT_GT(std::abs(held - end), 50.0f);
        EXPECT_LT(std::abs(held - end), 600.0f);
    } else {
        EXPECT_FLOAT_EQ(held, end);
    }
    input->InjectPointerUp(start + pull, 0);
    Frames(60);
    EXPECT_NEAR(scroll->ScrollOffset(), end, 0.01f);
    EXPECT_EQ(scroll->Velocity(), 0.0f);
    // Setting an offset beyond the ends clamps it.
    scroll->SetScrollOffset(GetParam().pastTop ? -500.0f : 1e6f);
    EXPECT_FLOAT_EQ(scroll->ScrollOffset(), end);
}

INSTANTIATE_TEST_SUITE_P(Ends, ScrollRectEnds,
                         ::testing::Values(EndCase{"elasticTop", ScrollMovementType::ELASTIC, true},
                                           EndCase{"elasticBottom", ScrollMovementType::ELASTIC, false},
                                           EndCase{"clampedTop", ScrollMovementType::CLAMPED, true},
                                           EndCase{"clampedBottom", ScrollMovementType::CLAMPED, false}),
                         [](const auto& param) { return std::string(param.param.name); });

} // namespace
} // namespace engine::test
