/*
 * Checks the input system's polled state: touches and their phases, mouse buttons and axes, the
 * back key, and events that come through an SDL hub. Events are injected or published first and
 * show up once a frame has run, so each step of a test is an event followed by RunFrame. Phases
 * and button edges last one frame, which is why the checks sit between frames.
 */
#include "InputTestScene.h"

#include "engine/render/SdlEventHub.h"

#include <stdexcept>

namespace engine::test {
namespace {

class InputSystemTest : public InputTestScene {};

TEST_F(InputSystemTest, TouchGoesThroughItsPhasesFrameByFrame) {
    input->InjectPointerDown({100.0f, 200.0f}, 0);
    RunFrame();
    ASSERT_EQ(input->TouchCount(), 1);
    EXPECT_EQ(input->GetTouch(0).phase, TouchPhase::BEGAN);
    EXPECT_EQ(input->GetTouch(0).fingerId, 0);

    RunFrame();
    EXPECT_EQ(input->GetTouch(0).phase, TouchPhase::STATIONARY);

    input->InjectPointerMove({130.0f, 160.0f}, 0);
    RunFrame();
    EXPECT_EQ(input->GetTouch(0).phase, TouchPhase::MOVED);
    // Deltas are measured against the position of the frame before: 130 - 100 = 30 and 160 - 200 =
    // -40.
    EXPECT_NEAR(input->GetTouch(0).deltaPosition.x, 30.0f, 0.01f);
    EXPECT_NEAR(input->GetTouch(0).deltaPosition.y, -40.0f, 0.01f);

    input->InjectPointerUp({130.0f, 160.0f}, 0);
    RunFrame();
    EXPECT_EQ(input->GetTouch(0).phase, TouchPhase::ENDED);
    RunFrame();
    EXPECT_EQ(input->TouchCount(), 0);
}

TEST_F(InputSystemTest, SecondFingerGetsTheNextFreeId) {
    input->InjectPointerDown({100.0f, 100.0f}, 0);
    // Pointer id 5 becomes finger id 1: finger ids are the lowest free numbers and do not copy the
    // id of the source.
    input->InjectPointerDown({300.0f, 300.0f}, 5);
    RunFrame();
    ASSERT_EQ(input->TouchCount(), 2);
    EXPECT_EQ(input->GetTouch(1).fingerId, 1);
    EXPECT_NEAR(input->GetTouch(1).position.x, 300.0f, 0.01f);
}

TEST_F(InputSystemTest, GoingToTheBackgroundCancelsTouchesWithoutAClick) {
    input->InjectPointerDown(CENTRE, 0);
    RunFrame();
    SDL_Event background{};
    background.type = SDL_APP_WILLENTERBACKGROUND;
    input->Inject(background);
    RunFrame();
    // The cancelled touch stays readable for this frame. The release that follows has no press
    // left to complete, so the berry under it gets no click.
    EXPECT_EQ(input->GetTouch(0).phase, TouchPhase::CANCELED);
    input->InjectPointerUp(CENTRE, 0);
    RunFrame();
    EXPECT_EQ(bushClicks->clicks, 0);
}

TEST_F(InputSystemTest, MouseButtonStatesAndAxes) {
    // This move gives the mouse a known position before the press.
    input->InjectPointerMove({100.0f, 100.0f}, InputSystem::MOUSE_POINTER_ID);
    RunFrame();
    input->InjectPointerDown({100.0f, 100.0f}, InputSystem::MOUSE_POINTER_ID);
    RunFrame();
    EXPECT_TRUE(input->GetMouseButtonDown(0));
    EXPECT_TRUE(input->GetMouseButton(0));
    input->InjectPointerMove({120.0f, 70.0f}, InputSystem::MOUSE_POINTER_ID);
    RunFrame();
    EXPECT_FALSE(input->GetMouseButtonDown(0));
    EXPECT_TRUE(input->GetMouseButton(0));
    EXPECT_FLOAT_EQ(input->MouseDelta().x, 20.0f);
    // An axis is a tenth of the pixel delta: 20 pixels to the right give 2, and the 30 pixels from
    // y 100 to 70 give 3.
    EXPECT_FLOAT_EQ(input->GetAxis("Mouse X"), 2.0f);
    // Axes count up as positive, like a stick; screen positions count down.
    EXPECT_FLOAT_EQ(input->GetAxis("Mouse Y"), 3.0f);
    // An axis name the system does not know throws, where a zero would look like a mouse at rest.
    EXPECT_THROW(input->GetAxis("Horizontal"), std::invalid_argument);
    input->InjectPointerUp({120.0f, 70.0f}, InputSystem::MOUSE_POINTER_ID);
    RunFrame();
    EXPECT_TRUE(input->GetMouseButtonUp(0));
    EXPECT_FALSE(input->GetMouseButton(0));
    EXPECT_FLOAT_EQ(input->GetAxis("Mouse X"), 0.0f);
}

TEST_F(InputSystemTest, MouseClickReachesTheObjectLikeAFinger) {
    Tap(CENTRE, InputSystem::MOUSE_POINTER_ID);
    EXPECT_EQ(bushClicks->clicks, 1);
    EXPECT_EQ(bushClicks->last.pointerId, InputSystem::MOUSE_POINTER_ID);
}

TEST_F(InputSystemTest, MouseEventsMirroredFromTouchesAreIgnored) {
    SDL_Event mirrored{};
    mirrored.type = SDL_MOUSEBUTTONDOWN;
    // SDL gives this id to mouse events it makes up from touches. The finger events arrive as
    // well, so taking both would count one touch twice.
    mirrored.button.which = SDL_TOUCH_MOUSEID;
    mirrored.button.button = SDL_BUTTON_LEFT;
    mirrored.button.x = 270;
    mirrored.button.y = 480;
    input->Inject(mirrored);
    RunFrame();
    EXPECT_FALSE(input->GetMouseButton(0));
}

TEST_F(InputSystemTest, MousePositionsScaleFromWindowPointsToPixels) {
    // A high-DPI window: 540x960 points drawn as 1080x1920 pixels.
    render->SetScreen(ScreenInfo{1080, 1920, 540, 960, 320.0f});
    SDL_Event move{};
    move.type = SDL_MOUSEMOTION;
    move.motion.x = 100;
    move.motion.y = 50;
    // Published on the system's own hub and not injected, so the event takes the path of real SDL
    // events. SDL reports the mouse in window points: 100 * 1080 / 540 = 200 and 50 * 1920 / 960 =
    // 100.
    input->Hub().Publish(move);
    RunFrame();
    EXPECT_EQ(input->MousePosition(), glm::vec2(200.0f, 100.0f));
}

// A key press and the number of back events it should raise. SDL sets `repeat` to non-zero for the
// presses it repeats while a key is held.
struct KeyCase {
    SDL_Keycode key;
    Uint8 repeat;
    int expected;
};

// Readable parameter in test names and failure messages.
void PrintTo(const KeyCase& c, std::ostream* os) {
    *os << "key=" << c.key << " repeat=" << static_cast<int>(c.repeat);
}

class BackKey : public InputSystemTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(BackKey, RaisesBackForEscapeAndThePhoneBackKeyOnly) {
    int backs = 0;
    input->OnBack.AddListener([&] { ++backs; });
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = GetParam().key;
    key.key.repeat = GetParam().repeat;
    input->Inject(key);
    RunFrame();
    EXPECT_EQ(backs, GetParam().expected);
}

// Holding Escape must not go back again and again, so its repeated press expects 0.
INSTANTIATE_TEST_SUITE_P(Keys, BackKey,
                         ::testing::Values(KeyCase{SDLK_ESCAPE, 0, 1}, KeyCase{SDLK_AC_BACK, 0, 1},
                                           KeyCase{SDLK_ESCAPE, 1, 0}, KeyCase{SDLK_SPACE, 0, 0}));

TEST_F(InputSystemTest, EventsFromASharedHubArriveOnTheNextFrame) {
    // Declared before the engine, so it is destroyed after it; the input system is given the hub's
    // address.
    SdlEventHub hub;
    Engine other;
    auto& system = other.AddSystem(std::make_unique<InputSystem>(other, &hub));
    EXPECT_EQ(&system.Hub(), &hub);
    SDL_Event down{};
    down.type = SDL_FINGERDOWN;
    down.tfinger.touchId = 7;
    down.tfinger.fingerId = 42;
    // SDL finger positions run from 0 to 1 across the window. No render system is added to this
    // engine, and the expected 270, 240 is then half of 540 and a quarter of 960.
    down.tfinger.x = 0.5f;
    down.tfinger.y = 0.25f;
    hub.Publish(down);
    // Publishing alone changes nothing; the hub's event waits for the engine's next frame.
    EXPECT_EQ(system.TouchCount(), 0);
    other.RunOneFrame();
    ASSERT_EQ(system.TouchCount(), 1);
    EXPECT_EQ(system.GetTouch(0).position, glm::vec2(270.0f, 240.0f));
}

} // namespace
} // namespace engine::test
