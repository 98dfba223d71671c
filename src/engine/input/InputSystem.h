#pragma once

#include "engine/core/EngineSystem.h"
#include "engine/input/EventSystem.h"
#include "engine/input/FingerTracker.h"
#include "engine/input/Touch.h"
#include "engine/ui/UiEvent.h"

#include <SDL_events.h>

#include <glm/glm.hpp>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {

class Engine;
class SdlEventHub;

// Turns the SDL events the backend publishes into pointers, once per frame in BeginFrame: raw touches with
// phases, the mouse's buttons and per-frame axes, presses and clicks through the event system, the finger
// tracker, and Back from Esc or the phone's back key. Scripted input is published as SDL events on the same
// hub, so it takes exactly the road a real finger takes.
//
// Pointer ids: -1 is the mouse's primary button, 0.. are fingers (the lowest free number when a finger
// lands). Positions are drawable pixels, origin top-left, y down.
class InputSystem : public IEngineSystem {
public:
    // Mainstream engines scale raw mouse movement by this for their "Mouse X"/"Mouse Y" axes.
    static constexpr float MOUSE_AXIS_SENSITIVITY = 0.1f;
    static constexpr int MOUSE_POINTER_ID = -1;
    // Touch device id of scripted fingers.
    static constexpr SDL_TouchID SCRIPTED_TOUCH_ID = 0x0B5C;

    // Without a hub (the null backend) the system keeps its own, which only scripts publish to.
    explicit InputSystem(Engine& engine, SdlEventHub* hub = nullptr);
    ~InputSystem() override;
    InputSystem(const InputSystem&) = delete;
    InputSystem& operator=(const InputSystem&) = delete;

    SdlEventHub& Hub() { return *_hub; }
    EventSystem& Events() { return _events; }
    const EventSystem& Events() const { return _events; }
    FingerTracker& Fingers() { return _fingers; }

    const std::vector<Touch>& Touches() const { return _touches; }
    int TouchCount() const { return static_cast<int>(_touches.size()); }
    const Touch& GetTouch(int index) const { return _touches.at(static_cast<std::size_t>(index)); }

    // Buttons 0 (primary), 1 (secondary), 2 (middle).
    bool GetMouseButton(int button) const;
    bool GetMouseButtonDown(int button) const;
    bool GetMouseButtonUp(int button) const;
    glm::vec2 MousePosition() const { return _mousePosition; }
    // Pixels moved this frame, y down.
    glm::vec2 MouseDelta() const { return _mouseDelta; }
    // "Mouse X" and "Mouse Y": this frame's movement in pixels times MOUSE_AXIS_SENSITIVITY, y up as on a
    // stick. Throws std::invalid_argument for another name.
    float GetAxis(const std::string& name) const;

    // Raised when Esc or the phone's back key goes down.
    UiEvent<> OnBack;

    // Publish synthetic pointer events on the hub; pointerId -1 acts as the mouse, 0.. as fingers.
    void InjectPointerDown(const glm::vec2& screenPixels, int pointerId);
    void InjectPointerMove(const glm::vec2& screenPixels, int pointerId);
    void InjectPointerUp(const glm::vec2& screenPixels, int pointerId);
    void Inject(const SDL_Event& event);

    void BeginFrame(Engine& engine) override;
    void Shutdown(Engine& engine) override;

private:
    struct MouseButton {
        bool held = false;
        bool down = false;
        bool up = false;
    };

    SDL_Event PointerEvent(Uint32 type, const glm::vec2& screenPixels, int pointerId) const;
    void Handle(const SDL_Event& event);
    void HandleFinger(const SDL_TouchFingerEvent& finger, Uint32 type);
    void PointerDown(int id, const glm::vec2& position);
    void PointerMove(int id, const glm::vec2& position);
    void PointerUp(int id, const glm::vec2& position);
    void CancelAll();
    void StartFrame();
    Touch* FindTouch(int fingerId);

    Engine& _engine;
    std::unique_ptr<SdlEventHub> _ownHub;
    SdlEventHub* _hub;
    std::uint64_t _subscription = 0;
    std::vector<SDL_Event> _queue;
    EventSystem _events;
    FingerTracker _fingers;
    std::vector<Touch> _touches;
    // SDL's (device, finger) to our small finger ids.
    std::map<std::pair<SDL_TouchID, SDL_FingerID>, int> _fingerIds;
    MouseButton _mouseButtons[3];
    glm::vec2 _mousePosition{0.0f};
    glm::vec2 _mouseDelta{0.0f};
};

} // namespace engine
