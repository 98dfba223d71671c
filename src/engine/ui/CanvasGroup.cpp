/*
 * Answers three questions about an object by walking from it up to the root and folding in the
 * enabled groups on the way, its own included. Nothing is cached, so a changed group counts from
 * the next query.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"

namespace engine {

namespace {

template <typename F> void ForEachGroupAbove(const GameObject& object, F&& fn) {
    for (const Transform* t = &object.transform(); t != nullptr; t = t->Parent()) {
        // Walked on every pointer test, so no vectors are built here.
        for (const auto& component : t->gameObject().Components()) {
            auto* group = dynamic_cast<CanvasGroup*>(component.get());
            // Only the group's own enabled flag is tested here, not whether its object is active.
            if (group && !group->IsDestroyed() && group->Enabled()) {
                fn(*group);
            }
        }
    }
}

} // namespace

float CanvasGroup::AlphaFor(const GameObject& object) {
    float result = 1.0f;
    // Two nested groups at 0.5 give 0.25; without a group the result stays 1.
    ForEachGroupAbove(object, [&](const CanvasGroup& group) { result *= group.alpha; });
    return result;
}

bool CanvasGroup::InteractableFor(const GameObject& object) {
    bool result = true;
    ForEachGroupAbove(object, [&](const CanvasGroup& group) { result = result && group.interactable; });
    return result;
}

bool CanvasGroup::BlocksRaycastsFor(const GameObject& object) {
    bool result = true;
    ForEachGroupAbove(object, [&](const CanvasGroup& group) { result = result && group.blocksRaycasts; });
    return result;
}

} // namespace engine
