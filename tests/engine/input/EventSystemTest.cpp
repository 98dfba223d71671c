/*
 * Injects presses, moves and releases into a small scene and checks which object the event system
 * lets click, drag or take a missed tap. A test puts buttons over or beside a berry whose
 * ancestor, the bush, handles clicks, sends a gesture, and then compares listener counters with
 * the event system's LastResult. Frames matter: an injected event is followed by RunFrame before
 * its effect is read. Later tests cover taps held back after a window closes, a listener that
 * throws, an object destroyed under the finger, and drags taken over by a list above the pressed
 * button.
 */
#include "InputTestScene.h"

#include "engine/core/EngineLog.h"
#include "engine/ui/CanvasGroup.h"

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine::test {
namespace {

class EventSystemTest : public InputTestScene {};

// The berry lies under the button at the tapped point, so the test fails if the world is hit in
// spite of the UI in front of it.
TEST_F(EventSystemTest, TapOnAButtonRunsItsListenerAndNotTheObjectBehind) {
    // Covers the screen centre, where the berry is.
    Button& button = MakeButton("Play", {340.0f, 760.0f}, {400.0f, 400.0f});
    int clicks = 0;
    button.onClick.AddListener([&] { ++clicks; });
    Tap(CENTRE);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(bushClicks->clicks, 0);
    EXPECT_EQ(input->Events().LastResult().kind, "ui");
    EXPECT_EQ(input->Events().LastResult().handler, "Play");
}

// The ray meets the berry, which leaves the click to the bush above it. That is why the result has
// two names: target is what was hit, handler is the object that took the click.
TEST_F(EventSystemTest, TapOnA3DObjectReachesTheClickHandlerOfItsAncestor) {
    Tap(CENTRE);
    EXPECT_EQ(bushClicks->clicks, 1);
    ASSERT_TRUE(bushClicks->last.worldPosition.has_value());
    EXPECT_NEAR(bushClicks->last.worldPosition->z, -1.0f, 0.01f);
    EXPECT_EQ(input->Events().LastResult().kind, "world");
    EXPECT_EQ(input->Events().LastResult().target, "Berry");
    EXPECT_EQ(input->Events().LastResult().handler, "Bush");
}

TEST_F(EventSystemTest, TapBesideEverythingHitsNothing) {
    Tap({10.0f, 10.0f});
    EXPECT_EQ(bushClicks->clicks, 0);
    EXPECT_EQ(input->Events().LastResult().kind, "none");
    EXPECT_FALSE(input->Events().LastResult().clicked);
}

// One gesture and what must come of it. A path of one point is a tap in place; with more points
// the finger goes down at the first and up at the last.
struct MissedTapCase {
    const char* name;
    std::vector<glm::vec2> path;
    // Makes the test put a button in the top left corner before the gesture.
    bool overButton;
    // Whether the missed-tap listener is asked (it names the bush).
    bool asked;
    // Clicks the bush must end up with, whether it was hit itself or was named by the listener.
    int bushClicks;
    // True for a click on any object, so the button case expects true here with no bush clicks.
    bool clicked;
};

void PrintTo(const MissedTapCase& c, std::ostream* os) {
    *os << c.name;
}

class MissedTap : public EventSystemTest, public ::testing::WithParamInterface<MissedTapCase> {};

// Only a tap that reaches nothing is offered to the listeners; the object one names takes the click.
TEST_P(MissedTap, OnlyATapThatReachesNothingIsOfferedAndTheNamedObjectClicks) {
    const MissedTapCase& c = GetParam();
    if (c.overButton) {
        MakeButton("Shop", {0.0f, 0.0f}, {200.0f, 200.0f});
    }
    int asked = 0;
    const auto connection = input->Events().OnTapMissed().Connect([&](const glm::vec2&, GameObject*& taker) {
        ++asked;
        // The listener answers through this reference: the object stored here gets the click. It
        // names the bush wherever the tap was, so a listener asked by mistake would show in the
        // click count too.
        taker = &bushClicks->gameObject();
    });
    Gesture(c.path);
    EXPECT_EQ(asked, c.asked ? 1 : 0);
    EXPECT_EQ(bushClicks->clicks, c.bushClicks);
    EXPECT_EQ(input->Events().LastResult().clicked, c.clicked);
    // The handler is the bush both when the berry is hit and when the listener names it. A click
    // on the button has another handler, and the drag has none to compare.
    if (c.clicked && !c.overButton) {
        EXPECT_EQ(input->Events().LastResult().handler, "Bush");
    }
}

// The last row starts on empty space like the first but moves 190 pixels. A drag that reaches
// nothing is not a missed tap, so the listener must not be asked.
INSTANTIATE_TEST_SUITE_P(
    Taps, MissedTap,
    ::testing::Values(
        MissedTapCase{"BesideEverything", {{10.0f, 10.0f}}, false, true, 1, true},
        MissedTapCase{"OnTheBerry", {{270.0f, 480.0f}}, false, false, 1, true},
        MissedTapCase{"OnAButton", {{50.0f, 50.0f}}, true, false, 0, true},
        MissedTapCase{"ADragBesideEverything", {{10.0f, 10.0f}, {200.0f, 10.0f}}, false, false, 0, false}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST_F(EventSystemTest, ReleaseAwayFromThePressedObjectIsNoClick) {
    Button& button = MakeButton("Shop", {0.0f, 0.0f}, {200.0f, 200.0f});
    int clicks = 0;
    button.onClick.AddListener([&] { ++clicks; });
    // Press on the button, release on the berry: neither clicks.
    input->Events().SetPixelDragThreshold(1000.0f);
    // From 50,50 to the centre at 270,480 is about 483 pixels. With a smaller threshold this would
    // count as a drag, and the missing click would say nothing about releasing on another object.
    Gesture({{50.0f, 50.0f}, CENTRE});
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(bushClicks->clicks, 0);
    EXPECT_FALSE(button.IsPressed());
}

// One straight finger movement to the right from the centre: distance and threshold are in pixels,
// and click says whether it must still count as a tap.
struct DragCase {
    const char* name;
    float distance;
    float threshold;
    bool click;
};

// Readable parameter in test names and failure messages.
void PrintTo(const DragCase& c, std::ostream* os) {
    *os << c.name;
}

class DragThreshold : public EventSystemTest, public ::testing::WithParamInterface<DragCase> {};

TEST_P(DragThreshold, MovingBeyondTheThresholdIsADragNotAClick) {
    input->Events().SetPixelDragThreshold(GetParam().threshold);
    const glm::vec2 end = CENTRE + glm::vec2(GetParam().distance, 0.0f);
    // The halfway point makes the finger arrive in steps, as a real one does. For 12 pixels and a
    // threshold of 10 it is at 6, still a tap, and passes the threshold on the last step.
    Gesture({CENTRE, CENTRE + (end - CENTRE) * 0.5f, end});
    EXPECT_EQ(bushClicks->clicks, GetParam().click ? 1 : 0);
    // A gesture is one or the other: losing the click must go with being reported as a drag.
    EXPECT_EQ(input->Events().LastResult().dragged, !GetParam().click);
}

// The atThreshold row fixes the boundary: exactly 10 pixels with a threshold of 10 still clicks,
// so the movement has to be greater than the threshold. The raised rows show that the set value is
// used: 25 pixels clicks under 30.
INSTANTIATE_TEST_SUITE_P(Distances, DragThreshold,
                         ::testing::Values(DragCase{"still", 0.0f, 10.0f, true},
                                           DragCase{"belowDefault", 9.0f, 10.0f, true},
                                           DragCase{"atThreshold", 10.0f, 10.0f, true},
                                           DragCase{"beyondDefault", 12.0f, 10.0f, false},
                                           DragCase{"withinRaised", 25.0f, 30.0f, true},
                                           DragCase{"beyondRaised", 35.0f, 30.0f, false}),
                         [](const auto& param) { return std::string(param.param.name); });

// The finger ends where it began, so comparing press and release points would give a click. Having
// once gone 40 pixels away must be remembered until the release.
TEST_F(EventSystemTest, DragThatComesBackIsStillADrag) {
    Gesture({CENTRE, CENTRE + glm::vec2(40.0f, 0.0f), CENTRE});
    EXPECT_EQ(bushClicks->clicks, 0);
}

// The group sits on the canvas above the button, so its flag governs the button too. The counters
// run on across both taps: the first adds one to the bush, the second one to the button.
TEST_F(EventSystemTest, CanvasGroupThatDoesNotBlockRaycastsLetsTheTapThrough) {
    Button& button = MakeButton("Card", {340.0f, 760.0f}, {400.0f, 400.0f});
    int clicks = 0;
    button.onClick.AddListener([&] { ++clicks; });
    auto& group = canvas->AddComponent<CanvasGroup>();
    group.blocksRaycasts = false;
    Tap(CENTRE);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(bushClicks->clicks, 1);
    group.blocksRaycasts = true;
    Tap(CENTRE);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(bushClicks->clicks, 1);
}

// A notice whose button closes it and opens a speech in its place, as the garden's privacy notice opens the
// tutorial's first speech.
class ClosingTapTest : public EventSystemTest {
protected:
    // Both buttons exist by now, because member initialisers run before the constructor body. The
    // speech starts switched off, in the same rectangle as the notice, so a second tap at the same
    // spot would land on it.
    ClosingTapTest() {
        notice.onClick.AddListener([this] {
            notice.gameObject().SetActive(false);
            speech.gameObject().SetActive(true);
            // Called from inside the click, so the tap being handled is the one the 0.2 seconds
            // follow.
            input->Events().HoldTapsAfterThisOne(0.2);
        });
        speech.onClick.AddListener([this] { ++speechClicks; });
        speech.gameObject().SetActive(false);
    }
    // Runs whole frames at 60 to the second, rounded up so that the wait is not cut short: 0.1
    // seconds gives 6 frames, 0.2 gives 12.
    void Wait(double seconds) {
        const int frames = static_cast<int>(std::ceil(seconds * 60.0));
        for (int frame = 0; frame < frames; ++frame) {
            RunFrame();
        }
    }

    // Declared before the constructor's listeners need them, and kept as references to buttons
    // that belong to the scene.
    Button& speech = MakeButton("Speech", {340.0f, 760.0f}, {400.0f, 400.0f});
    Button& notice = MakeButton("Notice", {340.0f, 760.0f}, {400.0f, 400.0f});
    int speechClicks = 0;
};

TEST_F(ClosingTapTest, ADoubleTapOnTheClosingButtonDoesNotReachWhatOpensUnderIt) {
    Tap(CENTRE);
    ASSERT_TRUE(speech.gameObject().ActiveSelf());
    Wait(0.1);
    Tap(CENTRE);
    EXPECT_EQ(speechClicks, 0) << "the second tap of a double tap";
    EXPECT_FALSE(input->Events().LastResult().clicked);
    // Together with the 0.1 seconds before, this goes past the 0.2 second hold, so the third tap
    // must count.
    Wait(0.2);
    Tap(CENTRE);
    EXPECT_EQ(speechClicks, 1) << "a later tap is the player's own";
}

// Finger 1 goes down on the notice, then finger 0 taps it closed. The wait of 0.5 seconds outlasts
// the hold, so the late release shows that the moment of the press decides, not the moment of the
// release.
TEST_F(ClosingTapTest, AFingerAlreadyDownWhenTheWindowClosesClicksNothingOnRelease) {
    input->InjectPointerDown(CENTRE, 1);
    RunFrame();
    Tap(CENTRE, 0);
    ASSERT_TRUE(speech.gameObject().ActiveSelf());
    Wait(0.5);
    input->InjectPointerUp(CENTRE, 1);
    RunFrame();
    EXPECT_EQ(speechClicks, 0) << "its press began before the speech was there";
}

// The same call as in the notice's listener, but made outside a click. There is no tap for the
// hold to follow, so the very next one must reach the speech.
TEST_F(ClosingTapTest, AWindowTheGameClosesByItselfHoldsNoTap) {
    notice.gameObject().SetActive(false);
    speech.gameObject().SetActive(true);
    input->Events().HoldTapsAfterThisOne(0.2);
    Tap(CENTRE);
    EXPECT_EQ(speechClicks, 1);
}

TEST_F(EventSystemTest, ButtonIsTintedWhileTheFingerIsDown) {
    Button& button = MakeButton("Cook", {0.0f, 0.0f}, {200.0f, 200.0f});
    input->InjectPointerDown({50.0f, 50.0f}, 0);
    RunFrame();
    EXPECT_TRUE(button.IsPressed());
    EXPECT_EQ(button.TargetGraphic()->StateTint(), button.pressedColor);
    input->InjectPointerUp({50.0f, 50.0f}, 0);
    RunFrame();
    EXPECT_FALSE(button.IsPressed());
    EXPECT_EQ(button.TargetGraphic()->StateTint(), button.normalColor);
}

// The exception must end as one logged error and not escape from the frame. The tap on the berry
// afterwards shows that the event system still delivers clicks.
TEST_F(EventSystemTest, ThrowingListenerIsLoggedAndInputGoesOn) {
    Button& button = MakeButton("Broken", {0.0f, 0.0f}, {200.0f, 200.0f});
    button.onClick.AddListener([] { throw std::runtime_error("boom"); });
    // Has to exist before the tap, or the error would be logged with nobody counting.
    LogCapture log;
    Tap({50.0f, 50.0f});
    EXPECT_EQ(log.Count(LogLevel::ERROR, "boom"), 1u);
    Tap(CENTRE);
    EXPECT_EQ(bushClicks->clicks, 1);
}

// The press is still held when its object goes, so the release has to cope with a target that is
// no longer there. The counter belongs to the destroyed object, which is why the event system's
// result is read instead.
TEST_F(EventSystemTest, PressedObjectDestroyedBeforeReleaseGetsNoClick) {
    input->InjectPointerDown(CENTRE, 0);
    RunFrame();
    engine.Destroy(bushClicks->gameObject());
    RunFrame();
    input->InjectPointerUp(CENTRE, 0);
    RunFrame();
    EXPECT_FALSE(input->Events().LastResult().clicked);
}

TEST_F(EventSystemTest, ReportsPointerOverUIAndTheDpi) {
    MakeButton("Menu", {0.0f, 0.0f}, {200.0f, 200.0f});
    EXPECT_TRUE(input->Events().IsPointOverUI({50.0f, 50.0f}));
    EXPECT_FALSE(input->Events().IsPointOverUI(CENTRE));
    EXPECT_FLOAT_EQ(input->Events().PixelDragThreshold(), EventSystem::DEFAULT_DRAG_THRESHOLD);
    // The last value is the dpi. It is set after the scene was built, so ScreenDpi has to follow
    // the current screen.
    render->SetScreen(ScreenInfo{540, 960, 540, 960, 480.0f});
    EXPECT_FLOAT_EQ(input->Events().ScreenDpi(), 480.0f);
}

// Writes down the drag events it gets, as a list would.
class DragRecorder : public Component,
                     public IInitializePotentialDragHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler {
public:
    void OnInitializePotentialDrag(PointerEventData&) override { events.push_back("init"); }
    void OnBeginDrag(PointerEventData& e) override {
        // The casts drop the fraction, which keeps the recorded texts exact enough to compare as
        // strings.
        events.push_back("begin@" + std::to_string(int(e.position.y)));
    }
    void OnDrag(PointerEventData& e) override { events.push_back("drag" + std::to_string(int(e.delta.y))); }
    void OnEndDrag(PointerEventData&) override { events.push_back("end"); }
    std::vector<std::string> events;
};

TEST_F(EventSystemTest, DragsGoToTheNearestDragHandlerAboveThePressedButton) {
    // On the canvas, above the button: the search for a drag handler starts at the pressed button,
    // which has none, and goes up to this one.
    auto& list = canvas->AddComponent<DragRecorder>();
    Button& entry = MakeButton("Entry", {0.0f, 0.0f}, {400.0f, 400.0f});
    int clicks = 0;
    entry.onClick.AddListener([&] { ++clicks; });
    input->InjectPointerDown({50.0f, 150.0f}, 0);
    RunFrame();
    EXPECT_TRUE(entry.IsPressed());
    EXPECT_EQ(list.events, (std::vector<std::string>{"init"}));
    input->InjectPointerMove({50.0f, 140.0f}, 0); // within the threshold: no drag yet
    RunFrame();
    // Now 30 pixels from the press, so the drag begins here, at y 120. Its first delta is -20,
    // counted from the last position at 140 and not from the press at 150.
    input->InjectPointerMove({50.0f, 120.0f}, 0);
    RunFrame();
    // The list took the pointer over: the button's press ended.
    EXPECT_FALSE(entry.IsPressed());
    // The finger lifts 20 pixels further on, so the release first yields one more drag of -20 and
    // then the end.
    input->InjectPointerUp({50.0f, 100.0f}, 0);
    RunFrame();
    EXPECT_EQ(list.events, (std::vector<std::string>{"init", "begin@120", "drag-20", "drag-20", "end"}));
    EXPECT_EQ(clicks, 0);

    // A tap reaches the button and starts no drag.
    list.events.clear();
    // The init event comes with the press, before anyone can know whether a drag will follow, so a
    // tap sends it too. Without a begin there is no end either.
    Tap({50.0f, 150.0f});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(list.events, (std::vector<std::string>{"init"}));
}

} // namespace
} // namespace engine::test
