#pragma once

#include "engine/core/Component.h"

namespace engine {

class GameObject;

// Fades, disables or hides from the pointer a whole subtree of widgets at once. Alphas of nested groups
// multiply; interactable and blocksRaycasts are off for the subtree when any enabled group above says so.
class CanvasGroup : public Component {
public:
    float alpha = 1.0f;
    bool interactable = true;
    // False lets the pointer pass through the subtree's graphics to what lies behind them.
    bool blocksRaycasts = true;

    static float AlphaFor(const GameObject& object);
    static bool InteractableFor(const GameObject& object);
    static bool BlocksRaycastsFor(const GameObject& object);
};

} // namespace engine
