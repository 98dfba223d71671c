#pragma once

#include <glm/glm.hpp>

#include <optional>

namespace engine {

class GameObject;

// What a pointer handler learns about the press or click it receives. Screen points are drawable pixels,
// origin top-left, y down.
struct PointerEventData {
    // -1 for the mouse's primary button, 0.. for fingers.
    int pointerId = 0;
    glm::vec2 position{0.0f};
    glm::vec2 pressPosition{0.0f};
    // Movement since the previous pointer event of this press.
    glm::vec2 delta{0.0f};
    // Set once the pointer has moved further than the drag threshold from where it was pressed.
    bool dragging = false;
    // The object that received the press (the handler's object), if any.
    GameObject* pointerPress = nullptr;
    // The object that receives the drag events of this press (its nearest drag handler), if any.
    GameObject* pointerDrag = nullptr;
    // Where the ray met the collider, for presses on 3D objects.
    std::optional<glm::vec3> worldPosition;
};

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& eventData) = 0;
};

class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& eventData) = 0;
};

// Press and release over the same object without dragging.
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& eventData) = 0;
};

// Told at the press, before any drag: a scroll view stops coasting so a finger can catch it.
class IInitializePotentialDragHandler {
public:
    virtual ~IInitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(PointerEventData& eventData) = 0;
};

// The drag events go to the nearest ancestor of the pressed object that handles drags, which need not be the
// object that got the press: a list takes the drag that starts on one of its buttons.
class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& eventData) = 0;
};

class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& eventData) = 0;
};

class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& eventData) = 0;
};

} // namespace engine
