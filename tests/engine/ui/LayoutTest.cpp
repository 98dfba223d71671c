/*
 * Checks how layout groups and content size fitters place and size widgets. A test builds a small
 * widget tree under the fixture's canvas, sets the public fields of the components, then runs
 * ui->UpdateLayout(engine) or a whole frame, because adding or configuring a group does not move
 * its children by itself. It then compares screen rectangles or sizes with numbers worked out by
 * hand. The fixture fixes the screen at 1080x1920, so those numbers can be read as canvas units.
 */
#include "UiTestScene.h"

#include "engine/core/GameObject.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace engine::test {
namespace {

class LayoutTest : public UiTestScene {
protected:
    LayoutTest() {
        SetScreen(1080, 1920); // one canvas unit per pixel
        canvas = &MakeCanvas();
    }
    GameObject* canvas = nullptr;
};

TEST_F(LayoutTest, VerticalGroupStacksChildrenWithPaddingAndSpacing) {
    RectTransform& list = MakeWidget(*canvas, "List", {100.0f, 100.0f}, {400.0f, 1000.0f});
    auto& group = list.gameObject().AddComponent<VerticalLayoutGroup>();
    group.padding = {10.0f, 10.0f, 20.0f, 0.0f};
    group.spacing = 5.0f;
    RectTransform& a = MakeWidget(list.gameObject(), "A", {0, 0}, {100.0f, 50.0f});
    RectTransform& hidden = MakeWidget(list.gameObject(), "Hidden", {0, 0}, {100.0f, 70.0f});
    RectTransform& b = MakeWidget(list.gameObject(), "B", {0, 0}, {200.0f, 30.0f});
    // An inactive child takes neither its height nor a gap. B lands at 100 + 20 + 50 + 5 = 175;
    // counting the hidden 70 units and a second gap would put it at 250.
    hidden.gameObject().SetActive(false);
    ui->UpdateLayout(engine);
    EXPECT_FLOAT_EQ(a.GetScreenRect().x, 110.0f);
    EXPECT_FLOAT_EQ(a.GetScreenRect().y, 120.0f);
    EXPECT_FLOAT_EQ(b.GetScreenRect().y, 175.0f);
    EXPECT_FLOAT_EQ(b.GetScreenRect().w, 200.0f);
    // The preferred width is the widest active child plus both side paddings, 200 + 10 + 10. The
    // height is a sum, with one gap between the two active children and a bottom padding of 0.
    EXPECT_EQ(group.PreferredSize(), glm::vec2(220.0f, 20.0f + 50.0f + 5.0f + 30.0f));
}

TEST_F(LayoutTest, FramesLayOutWithoutAGlContext) {
    // The null backend draws nothing, yet taps and scripts need the laid-out rectangles.
    RectTransform& list = MakeWidget(*canvas, "List", {0.0f, 0.0f}, {400.0f, 1000.0f});
    list.gameObject().AddComponent<VerticalLayoutGroup>().spacing = 10.0f;
    MakeWidget(list.gameObject(), "A", {0, 0}, {100.0f, 50.0f});
    RectTransform& b = MakeWidget(list.gameObject(), "B", {0, 0}, {100.0f, 50.0f});
    // Before a frame runs, B still sits where MakeWidget put it. The frame then moves it below A,
    // to 50 + 10 = 60.
    EXPECT_FLOAT_EQ(b.GetScreenRect().y, 0.0f);
    RunFrame();
    EXPECT_FLOAT_EQ(b.GetScreenRect().y, 60.0f);
}

TEST_F(LayoutTest, HorizontalGroupControlsAndExpandsChildSizes) {
    RectTransform& row = MakeWidget(*canvas, "Row", {0.0f, 0.0f}, {600.0f, 200.0f});
    auto& group = row.gameObject().AddComponent<HorizontalLayoutGroup>();
    group.spacing = 20.0f;
    // With control and force expand both on, the group resizes its children from their own widths:
    // 600 - 20 - (100 + 200) leaves 280, so each gains 140 and B starts at 240 + 20 = 260.
    group.childControlWidth = group.childControlHeight = true;
    group.childForceExpandWidth = group.childForceExpandHeight = true;
    RectTransform& a = MakeWidget(row.gameObject(), "A", {0, 0}, {100.0f, 50.0f});
    RectTransform& b = MakeWidget(row.gameObject(), "B", {0, 0}, {200.0f, 50.0f});
    ui->UpdateLayout(engine);
    // 280 spare units shared equally, heights fill the row.
    EXPECT_FLOAT_EQ(a.GetScreenRect().w, 240.0f);
    EXPECT_FLOAT_EQ(b.GetScreenRect().w, 340.0f);
    EXPECT_FLOAT_EQ(b.GetScreenRect().x, 260.0f);
    EXPECT_FLOAT_EQ(a.GetScreenRect().h, 200.0f);
}

struct AlignCase {
    ChildAlignment alignment;
    // Expected corner of a 100x100 child in a 300x300 column at the screen's origin. The free room
    // is 200 on both axes, and the alignment puts none, half or all of it before the child.
    glm::vec2 topLeft;
};

// Readable parameter in test names and failure messages.
void PrintTo(const AlignCase& c, std::ostream* os) {
    *os << "topLeft=" << c.topLeft.x << "," << c.topLeft.y;
}

class GroupAlignment : public LayoutTest, public ::testing::WithParamInterface<AlignCase> {};

TEST_P(GroupAlignment, PlacesTheLineInsideTheGroup) {
    RectTransform& column = MakeWidget(*canvas, "Column", {0.0f, 0.0f}, {300.0f, 300.0f});
    column.gameObject().AddComponent<VerticalLayoutGroup>().childAlignment = GetParam().alignment;
    RectTransform& child = MakeWidget(column.gameObject(), "Child", {0, 0}, {100.0f, 100.0f});
    ui->UpdateLayout(engine);
    EXPECT_FLOAT_EQ(child.GetScreenRect().x, GetParam().topLeft.x);
    EXPECT_FLOAT_EQ(child.GetScreenRect().y, GetParam().topLeft.y);
}

INSTANTIATE_TEST_SUITE_P(Alignments, GroupAlignment,
                         ::testing::Values(AlignCase{ChildAlignment::UPPER_LEFT, {0, 0}},
                                           AlignCase{ChildAlignment::MIDDLE_CENTER, {100, 100}},
                                           AlignCase{ChildAlignment::LOWER_RIGHT, {200, 200}}));

TEST_F(LayoutTest, FitterSizesATextToItsContent) {
    RectTransform& label = MakeWidget(*canvas, "Label", {0.0f, 0.0f}, {10.0f, 10.0f});
    Text& text = label.gameObject().AddComponent<Text>();
    text.SetText("Recipes");
    auto& fitter = label.gameObject().AddComponent<ContentSizeFitter>();
    // The preferred width has to come from the unwrapped line. Wrapping at the label's starting
    // width of 10 would break the word and push LineCount above 1.
    fitter.horizontalFit = FitMode::PREFERRED_SIZE;
    fitter.verticalFit = FitMode::PREFERRED_SIZE;
    ui->UpdateLayout(engine);
    const glm::vec2 size = label.Size();
    // RasterSize counts pixels and Size counts canvas units; they compare directly because the
    // canvas scale is 1 here.
    EXPECT_FLOAT_EQ(size.x, static_cast<float>(text.RasterSize().x));
    EXPECT_FLOAT_EQ(size.y, static_cast<float>(text.RasterSize().y));
    EXPECT_EQ(text.LineCount(), 1);
}

TEST_F(LayoutTest, FitterAroundAVerticalGroupGrowsWithWrappedText) {
    RectTransform& panel = MakeWidget(*canvas, "Panel", {0.0f, 0.0f}, {500.0f, 10.0f});
    auto& group = panel.gameObject().AddComponent<VerticalLayoutGroup>();
    group.padding = {20.0f, 20.0f, 20.0f, 20.0f};
    group.childControlWidth = group.childControlHeight = true;
    // The fitter changes just the height, so the panel stays 500 wide. Widths must settle before
    // heights: 500 less the side paddings gives the label 460, the text wraps at that width, its
    // lines set the label's height, and the panel becomes that height plus 20 + 20. Heights taken
    // at the label's starting width of 10 would not match the final line count.
    panel.gameObject().AddComponent<ContentSizeFitter>().verticalFit = FitMode::PREFERRED_SIZE;
    RectTransform& label = MakeWidget(panel.gameObject(), "Message", {0, 0}, {10.0f, 10.0f});
    Text& text = label.gameObject().AddComponent<Text>();
    text.SetText("Not enough gold for this bush. Cook a recipe or watch an advertisement to get more.");
    ui->UpdateLayout(engine);
    EXPECT_FLOAT_EQ(label.Size().x, 460.0f);
    EXPECT_GT(text.LineCount(), 1);
    EXPECT_FLOAT_EQ(panel.Size().y, label.Size().y + 40.0f);
    EXPECT_FLOAT_EQ(label.Size().y, static_cast<float>(text.RasterSize().y));
}

} // namespace
} // namespace engine::test
