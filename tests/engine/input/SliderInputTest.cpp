/*
 * Drives a slider with simulated finger gestures and checks the values it reports. The fixture
 * builds the slider and records each change its listener hears, so a test compares the whole
 * sequence and the final value.
 */
#include "InputTestScene.h"

#include "engine/ui/Slider.h"

#include <vector>

namespace engine::test {
namespace {

// A 0..10 whole-number slider spanning canvas x 100..900 (screen pixels 50..450) at screen y 100.
class SliderInputTest : public InputTestScene {
protected:
    SliderInputTest() {
        GameObject& object = engine.CreateObject("Volume", &canvas->transform());
        RectTransform& rect = RectTransform::Of(object);
        rect.anchorMin = rect.anchorMax = rect.pivot = glm::vec2(0.0f);
        rect.anchoredPosition = {100.0f, 170.0f};
        rect.sizeDelta = {800.0f, 60.0f};
        object.AddComponent<Image>();
        slider = &object.AddComponent<Slider>();
        slider->SetRange(0.0f, 10.0f);
        slider->SetWholeNumbers(true);
        // Added after the range and whole-number setup, so the list holds only changes made from
        // here on.
        slider->onValueChanged.AddListener([this](float value) { values.push_back(value); });
        RunFrame();
    }

    Slider* slider = nullptr;
    std::vector<float> values;
};

TEST_F(SliderInputTest, APressSetsTheValueUnderTheFingerAndADragMovesIt) {
    Gesture({{250.0f, 100.0f}, {290.0f, 100.0f}, {450.0f, 100.0f}, {600.0f, 100.0f}});
    // 250 is the middle (5); 290 is 6; 450 the end (10); beyond the end stays at 10.
    EXPECT_EQ(values, (std::vector<float>{5.0f, 6.0f, 10.0f}));
    // Values map as (x - 50) / 400 * 10, so x 290 gives 6. The last move to x 600 is held at 10,
    // which is no change, so four points yield three notifications.
    EXPECT_FLOAT_EQ(slider->Value(), 10.0f);
}

TEST_F(SliderInputTest, ANotInteractableSliderIgnoresTheFinger) {
    slider->SetInteractable(false);
    Gesture({{250.0f, 100.0f}, {400.0f, 100.0f}});
    EXPECT_TRUE(values.empty());
    EXPECT_FLOAT_EQ(slider->Value(), 0.0f);
}

} // namespace
} // namespace engine::test
