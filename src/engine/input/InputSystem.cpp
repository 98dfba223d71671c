/*
 * Collects SDL events as they are published and works through them once per frame. BeginFrame
 * clears the per-frame state, handles the queued events and then closes the finger tracker's
 * frame. Mouse and touch input both end in PointerDown, PointerMove and PointerUp, which pass each
 * change to the EventSystem for object callbacks and to the FingerTracker for gestures. Scripted
 * input is built as SDL events and published on the same hub, so it takes the same path as real
 * input.
 */
#include "engine/input/InputSystem.h"

#include "engine/core/Engine.h"
#include "engine/core/EngineLog.h"
#include "engine/core/Time.h"
#include "engine/render/SdlEventHub.h"
#include "engine/ui/Canvas.h"

#include <SDL_mouse.h>
#include <SDL_touch.h>

#include <algorithm>
#include <exception>
#include <stdexcept>

namespace engine {

namespace {

// The result indexes _mouseButtons: 0 left, 1 right, 2 middle, which is not SDL's own order. Other
// buttons give -1, and Handle drops them.
int MouseButtonIndex(Uint8 sdlButton) {
    switch (sdlButton) {
    case SDL_BUTTON_LEFT:
        return 0;
    case SDL_BUTTON_RIGHT:
        return 1;
    case SDL_BUTTON_MIDDLE:
        return 2;
    default:
        return -1;
    }
}

} // namespace

// Uses the given hub, or creates and owns one when the pointer is null. _hub reads _ownHub here,
// so _ownHub must be declared before it in the class.
InputSystem::InputSystem(Engine& engine, SdlEventHub* hub)
    : _engine(engine), _ownHub(hub ? nullptr : std::make_unique<SdlEventHub>()),
      _hub(hub ? hub : _ownHub.get()), _events(engine) {
    // The callback only stores the event; its effects wait for BeginFrame, so input state changes
    // at one point in the frame.
    _subscription = _hub->Subscribe([this](const SDL_Event& event) { _queue.push_back(event); });
}

InputSystem::~InputSystem() {
    // The callback holds this, so it must not outlive the object.
    _hub->Unsubscribe(_subscription);
}

bool InputSystem::GetMouseButton(int button) const {
    return button >= 0 && button < 3 && _mouseButtons[button].held;
}

// True for the one frame in which the press was handled. A press and release within the same frame
// set both down and up and leave held false. A button outside 0 to 2 reads as false.
bool InputSystem::GetMouseButtonDown(int button) const {
    return button >= 0 && button < 3 && _mouseButtons[button].down;
}

bool InputSystem::GetMouseButtonUp(int button) const {
    return button >= 0 && button < 3 && _mouseButtons[button].up;
}

float InputSystem::GetAxis(const std::string& name) const {
    if (name == "Mouse X") {
        return _mouseDelta.x * MOUSE_AXIS_SENSITIVITY;
    }
    if (name == "Mouse Y") {
        // Screen y grows downwards, so the sign is flipped to make an upward move positive.
        return -_mouseDelta.y * MOUSE_AXIS_SENSITIVITY;
    }
    throw std::invalid_argument("Input axis '" + name + "' is not set up");
}

// Takes the mouse event types as the general names for down, move and up. A negative pointerId
// gives a mouse event in window points, any other a finger event with coordinates as fractions of
// the screen. Handle and HandleFinger undo these conversions.
SDL_Event InputSystem::PointerEvent(Uint32 type, const glm::vec2& screenPixels, int pointerId) const {
    const ScreenInfo screen = UiScreen(_engine);
    SDL_Event event{};
    if (pointerId < 0) {
        const float perPoint = screen.PixelsPerPoint();
        // Whole points lose the fraction: at 2 pixels per point, x = 301 becomes 150 and is read
        // back as 300.
        const int x = static_cast<int>(screenPixels.x / perPoint);
        const int y = static_cast<int>(screenPixels.y / perPoint);
        if (type == SDL_MOUSEMOTION) {
            event.type = SDL_MOUSEMOTION;
            event.motion.which = 0;
            event.motion.x = x;
            event.motion.y = y;
            event.motion.xrel = static_cast<int>((screenPixels.x - _mousePosition.x) / perPoint);
            event.motion.yrel = static_cast<int>((screenPixels.y - _mousePosition.y) / perPoint);
            event.motion.state = _mouseButtons[0].held ? SDL_BUTTON_LMASK : 0;
        } else {
            event.type = type;
            event.button.which = 0;
            event.button.button = SDL_BUTTON_LEFT;
            event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
            event.button.clicks = 1;
            event.button.x = x;
            event.button.y = y;
        }
        return event;
    }
    // The lower bound of 1 prevents a division by zero while the screen has no size. At a width of
    // 1000, x = 250 becomes 0.25.
    const float w = static_cast<float>(std::max(1, screen.pixelWidth));
    const float h = static_cast<float>(std::max(1, screen.pixelHeight));
    event.type = type == SDL_MOUSEMOTION       ? SDL_FINGERMOTION
                 : type == SDL_MOUSEBUTTONDOWN ? SDL_FINGERDOWN
                                               : SDL_FINGERUP;
    // HandleFinger looks touches up by touch id and finger id together, so these must be the same
    // in the down, move and up of one scripted finger.
    event.tfinger.touchId = SCRIPTED_TOUCH_ID;
    event.tfinger.fingerId = pointerId;
    event.tfinger.x = screenPixels.x / w;
    event.tfinger.y = screenPixels.y / h;
    event.tfinger.pressure = event.type == SDL_FINGERUP ? 0.0f : 1.0f;
    return event;
}

void InputSystem::InjectPointerDown(const glm::vec2& screenPixels, int pointerId) {
    Inject(PointerEvent(SDL_MOUSEBUTTONDOWN, screenPixels, pointerId));
}

void InputSystem::InjectPointerMove(const glm::vec2& screenPixels, int pointerId) {
    Inject(PointerEvent(SDL_MOUSEMOTION, screenPixels, pointerId));
}

void InputSystem::InjectPointerUp(const glm::vec2& screenPixels, int pointerId) {
    Inject(PointerEvent(SDL_MOUSEBUTTONUP, screenPixels, pointerId));
}

void InputSystem::Inject(const SDL_Event& event) {
    _hub->Publish(event);
}

// Skips ended and cancelled touches, which stay in _touches until the next StartFrame although
// their id may already be in use again.
Touch* InputSystem::FindTouch(int fingerId) {
    auto it = std::find_if(_touches.begin(), _touches.end(), [fingerId](const Touch& t) {
        return t.fingerId == fingerId && t.phase != TouchPhase::ENDED && t.phase != TouchPhase::CANCELED;
    });
    return it == _touches.end() ? nullptr : &*it;
}

// Ended touches go here and not when they end, so that game code can see the final phase for one
// frame.
void InputSystem::StartFrame() {
    std::erase_if(_touches, [](const Touch& t) {
        return t.phase == TouchPhase::ENDED || t.phase == TouchPhase::CANCELED;
    });
    for (Touch& touch : _touches) {
        // Assumes no movement; HandleFinger sets MOVED again if a motion event comes in this
        // frame.
        touch.phase = TouchPhase::STATIONARY;
        touch.deltaPosition = glm::vec2(0.0f);
    }
    for (MouseButton& button : _mouseButtons) {
        button.down = false;
        button.up = false;
    }
    _mouseDelta = glm::vec2(0.0f);
    _fingers.BeginFrame();
}

void InputSystem::BeginFrame(Engine& engine) {
    StartFrame();
    // Handlers may publish more events (a scripted follow-up); those wait for the next frame.
    std::vector<SDL_Event> events;
    events.swap(_queue);
    for (const SDL_Event& event : events) {
        Handle(event);
    }
    // Runs after all events, so finger listeners see the frame's total movement. Unscaled time
    // keeps age and smoothing independent of the game's time scale.
    _fingers.EndFrame(engine.time().UnscaledDeltaTime());
}

void InputSystem::Shutdown(Engine& /*engine*/) {
    _queue.clear();
}

// Both receivers get the same id, so a finger's index can be passed to the EventSystem's queries.
// The over-UI test looks at UI alone: a press on a world collider does not count as started over
// it.
void InputSystem::PointerDown(int id, const glm::vec2& position) {
    _events.PointerDown(id, position);
    _fingers.PointerDown(id, position, _events.IsPointOverUI(position));
}

void InputSystem::PointerMove(int id, const glm::vec2& position) {
    _events.PointerMove(id, position);
    _fingers.PointerMove(id, position);
}

void InputSystem::PointerUp(int id, const glm::vec2& position) {
    _events.PointerUp(id, position);
    _fingers.PointerUp(id, position);
}

// Ends everything held without a click. The tracker has no cancel, so it gets an up at the last
// position. A second call in a row finds nothing held and changes nothing.
void InputSystem::CancelAll() {
    for (Touch& touch : _touches) {
        if (touch.phase != TouchPhase::ENDED && touch.phase != TouchPhase::CANCELED) {
            touch.phase = TouchPhase::CANCELED;
            _events.PointerCancel(touch.fingerId);
            _fingers.PointerUp(touch.fingerId, touch.position);
        }
    }
    // Later motion or up events of these fingers no longer find an entry and are ignored until a
    // new down.
    _fingerIds.clear();
    // Must come before the loop below, which clears held.
    if (_mouseButtons[0].held) {
        _events.PointerCancel(MOUSE_POINTER_ID);
        _fingers.PointerUp(MOUSE_POINTER_ID, _mousePosition);
    }
    for (MouseButton& button : _mouseButtons) {
        if (button.held) {
            button.held = false;
            button.up = true;
        }
    }
}

void InputSystem::HandleFinger(const SDL_TouchFingerEvent& finger, Uint32 type) {
    const ScreenInfo screen = UiScreen(_engine);
    // SDL gives finger positions as fractions of the window, so they are scaled to pixels here.
    const glm::vec2 position{finger.x * static_cast<float>(screen.pixelWidth),
                             finger.y * static_cast<float>(screen.pixelHeight)};
    const auto key = std::make_pair(finger.touchId, finger.fingerId);
    if (type == SDL_FINGERDOWN) {
        if (auto it = _fingerIds.find(key); it != _fingerIds.end()) {
            // Down again without an up: end the old touch first.
            if (Touch* stale = FindTouch(it->second)) {
                stale->phase = TouchPhase::ENDED;
                PointerUp(stale->fingerId, stale->position);
            }
            _fingerIds.erase(it);
        }
        // Takes the lowest free id: with 0 and 2 in use the new finger gets 1, and once 0 is
        // lifted the next one gets 0.
        int id = 0;
        while (FindTouch(id) != nullptr || std::any_of(_fingerIds.begin(), _fingerIds.end(),
                                                       [id](const auto& e) { return e.second == id; })) {
            ++id;
        }
        _fingerIds[key] = id;
        _touches.push_back(Touch{id, position, glm::vec2(0.0f), TouchPhase::BEGAN});
        PointerDown(id, position);
        return;
    }
    auto it = _fingerIds.find(key);
    if (it == _fingerIds.end()) {
        return;
    }
    const int id = it->second;
    Touch* touch = FindTouch(id);
    if (touch == nullptr) {
        return;
    }
    // Adds up over the frame, so moves of 3 and 4 pixels give a delta of 7. An up event can bring
    // a last movement too.
    touch->deltaPosition += position - touch->position;
    touch->position = position;
    if (type == SDL_FINGERMOTION) {
        // A touch that moves in its first frame stays BEGAN, or code that polls the phase once per
        // frame would miss its start.
        if (touch->phase != TouchPhase::BEGAN) {
            touch->phase = TouchPhase::MOVED;
        }
        PointerMove(id, position);
    } else {
        // The phase and the map entry are settled before the callbacks run. The id was copied
        // above because erasing the entry invalidates the iterator.
        touch->phase = TouchPhase::ENDED;
        _fingerIds.erase(it);
        PointerUp(id, position);
    }
}

void InputSystem::Handle(const SDL_Event& event) {
    const ScreenInfo screen = UiScreen(_engine);
    const float perPoint = screen.PixelsPerPoint();
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        // SDL mirrors touches as mouse events; the touch itself is already handled.
        if (event.button.which == SDL_TOUCH_MOUSEID) {
            return;
        }
        const int index = MouseButtonIndex(event.button.button);
        if (index < 0) {
            return;
        }
        const glm::vec2 position{static_cast<float>(event.button.x) * perPoint,
                                 static_cast<float>(event.button.y) * perPoint};
        // Button events carry a position as well. Measuring from the stored position means a later
        // motion event to the same point adds nothing.
        _mouseDelta += position - _mousePosition;
        _mousePosition = position;
        MouseButton& button = _mouseButtons[index];
        const bool pressed = event.type == SDL_MOUSEBUTTONDOWN;
        // Drops a down for a held button and an up for a released one, such as the up that arrives
        // after CancelAll.
        if (pressed == button.held) {
            return;
        }
        button.held = pressed;
        (pressed ? button.down : button.up) = true;
        // Only the left button acts as a pointer; the others can just be polled.
        if (index == 0) {
            pressed ? PointerDown(MOUSE_POINTER_ID, position) : PointerUp(MOUSE_POINTER_ID, position);
        }
        return;
    }
    case SDL_MOUSEMOTION: {
        if (event.motion.which == SDL_TOUCH_MOUSEID) {
            return;
        }
        const glm::vec2 position{static_cast<float>(event.motion.x) * perPoint,
                                 static_cast<float>(event.motion.y) * perPoint};
        _mouseDelta += position - _mousePosition;
        _mousePosition = position;
        // With the left button up, motion changes only the stored position and the delta, and no
        // handler is called.
        if (_mouseButtons[0].held) {
            PointerMove(MOUSE_POINTER_ID, position);
        }
        return;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        HandleFinger(event.tfinger, event.type);
        return;
    case SDL_KEYDOWN:
        // Key repeats are skipped, so holding the key raises OnBack once. SDLK_AC_BACK is how SDL
        // reports Android's back button.
        if (event.key.repeat == 0 &&
            (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK)) {
            try {
                OnBack.Invoke();
            } catch (const std::exception& e) {
                EngineLog::Error("Exception in a Back listener: {}", e.what());
            }
        }
        return;
    // The matching up events may not arrive once the app is in the background or the window has
    // lost focus, which would leave pointers held.
    case SDL_APP_WILLENTERBACKGROUND:
        CancelAll();
        return;
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
            CancelAll();
        }
        return;
    default:
        return;
    }
}

} // namespace engine
