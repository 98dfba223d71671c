/*
 * Checks a slider together with the parts it drives: a fill, a handle and a value label. The
 * fixture builds the widget tree, hands the parts to the slider and records the reported values in
 * changes. Tests then set a range, a rounding mode and a value, and look at the stored value, the
 * recorded events or the parts. Values go through clamping and rounding first, so events and parts
 * show the accepted value, not the raw input.
 */
#include "UiTestScene.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <cmath>
#include <limits>
#include <vector>

namespace engine::test {
namespace {

class SliderTest : public UiTestScene {
protected:
    SliderTest() {
        GameObject& canvas = MakeCanvas();
        RectTransform& root = MakeWidget(canvas, "Volume", {100, 100}, {800, 60});
        slider = &root.gameObject().AddComponent<Slider>();
        RectTransform& fillArea = MakeWidget(root.gameObject(), "FillArea", {0, 0}, {800, 60});
        fill = &MakeWidget(fillArea.gameObject(), "Fill", {0, 0}, {0, 0});
        fill->gameObject().AddComponent<Image>();
        // A zero sizeDelta adds no length of the fill's own, so its measured width is the value's
        // share of the 800-unit area.
        fill->sizeDelta = glm::vec2(0.0f);
        RectTransform& slideArea = MakeWidget(root.gameObject(), "HandleArea", {0, 0}, {800, 60});
        handle = &MakeWidget(slideArea.gameObject(), "Handle", {0, 0}, {60, 60});
        // The centred pivot puts the middle of the handle, not its left edge, on the value.
        handle->pivot = glm::vec2(0.5f);
        handle->anchoredPosition = glm::vec2(0.0f, 30.0f);
        handleImage = &handle->gameObject().AddComponent<Image>();
        label =
            &MakeWidget(root.gameObject(), "Label", {820, 0}, {120, 60}).gameObject().AddComponent<Text>();
        slider->SetFillRect(fill);
        slider->SetHandleRect(handle);
        slider->SetValueLabel(label);
        // The listener is added after the parts are connected, so changes holds what happens from
        // here on.
        slider->onValueChanged.AddListener([this](float value) { changes.push_back(value); });
    }

    Slider* slider = nullptr;
    RectTransform* fill = nullptr;
    RectTransform* handle = nullptr;
    Image* handleImage = nullptr;
    Text* label = nullptr;
    std::vector<float> changes;
};

struct ClampCase {
    const char* name;
    float min;
    float max;
    bool whole;
    float input;
    float expected;
};

class SliderClamping : public SliderTest, public ::testing::WithParamInterface<ClampCase> {};

TEST_P(SliderClamping, KeepsTheValueInsideTheRange) {
    const ClampCase& c = GetParam();
    // Range and rounding mode come first, so the last call meets the final limits. Rounding must
    // not leave the range: with ends 0.4 and 2.6, an input of 2.6 would round to 3 but gives 2,
    // and 0 gives 1. Swapped ends still work as a range, and both NaN and positive infinity end at
    // the low end, 1, not at the maximum.
    slider->SetRange(c.min, c.max);
    slider->SetWholeNumbers(c.whole);
    slider->SetValue(c.input);
    EXPECT_FLOAT_EQ(slider->Value(), c.expected);
    EXPECT_GE(slider->NormalizedValue(), 0.0f);
    EXPECT_LE(slider->NormalizedValue(), 1.0f);
}

INSTANTIATE_TEST_SUITE_P(
    Values, SliderClamping,
    ::testing::Values(ClampCase{"inside", 0, 10, false, 2.5f, 2.5f}, ClampCase{"below", 0, 10, false, -3, 0},
                      ClampCase{"above", 0, 10, false, 12, 10},
                      ClampCase{"wholeRounds", 0, 10, true, 2.6f, 3},
                      ClampCase{"wholeAboveRoundsToMax", 0, 10, true, 99, 10},
                      // A range with fractional ends keeps whole values inside it.
                      ClampCase{"wholeFractionalEnds", 0.4f, 2.6f, true, 2.6f, 2},
                      ClampCase{"wholeFractionalLow", 0.4f, 2.6f, true, 0.0f, 1},
                      ClampCase{"negativeRange", -5, -1, false, 0, -1},
                      ClampCase{"swappedRange", 10, 0, false, 5, 5},
                      ClampCase{"notANumber", 1, 2, false, std::numeric_limits<float>::quiet_NaN(), 1},
                      ClampCase{"infinite", 1, 2, false, std::numeric_limits<float>::infinity(), 1}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(SliderTest, RaisesValueChangedOnlyWhenTheValueChanges) {
    slider->SetRange(0, 100);
    slider->SetWholeNumbers(true);
    slider->SetValue(40);
    slider->SetValue(40.2f); // rounds to the same value
    slider->SetValue(140);   // clamps to 100
    slider->SetValue(100);
    slider->SetValueWithoutNotify(10);
    // The exact list also shows that the range and rounding calls at the start raised nothing, and
    // that SetValueWithoutNotify stored 10 silently.
    EXPECT_EQ(changes, (std::vector<float>{40, 100}));
    EXPECT_FLOAT_EQ(slider->Value(), 10);
    // Narrowing the range moves the value in and says so.
    slider->SetRange(20, 30);
    EXPECT_FLOAT_EQ(slider->Value(), 20);
    EXPECT_EQ(changes.back(), 20);
}

TEST_F(SliderTest, FillLengthHandlePositionAndLabelShowTheValue) {
    SetScreen(1080, 1920);
    slider->SetRange(0, 8);
    slider->SetWholeNumbers(true);
    // A value of 2 out of 8 is a quarter of 800 units: the fill is 200 wide and the handle's
    // centre is at 100 + 200 = 300. The later value of 6 gives 600 and 700 in the same way.
    slider->SetValue(2);
    RunFrame();
    // The slider spans x 100..900 on screen at scale 1.
    EXPECT_FLOAT_EQ(fill->GetScreenRect().w, 200.0f);
    EXPECT_FLOAT_EQ(handle->ScreenCenter().x, 300.0f);
    EXPECT_EQ(label->GetText(), "2");

    slider->SetValue(6);
    RunFrame();
    EXPECT_FLOAT_EQ(fill->GetScreenRect().w, 600.0f);
    EXPECT_FLOAT_EQ(handle->ScreenCenter().x, 700.0f);
    EXPECT_EQ(label->GetText(), "6");

    // Whole numbers must be off first, or 6.3 would round to 6. The label is read without running
    // a frame, so SetValue itself has to update it.
    slider->SetWholeNumbers(false);
    slider->SetValue(6.3f);
    EXPECT_EQ(label->GetText(), "6.3");
}

TEST_F(SliderTest, NotInteractableTintsTheHandle) {
    // The tint is compared with the slider's own colour fields and must change at once, as no
    // frame runs here.
    slider->SetInteractable(false);
    EXPECT_EQ(handleImage->StateTint(), slider->disabledColor);
    slider->SetInteractable(true);
    EXPECT_EQ(handleImage->StateTint(), slider->normalColor);
}

} // namespace
} // namespace engine::test
