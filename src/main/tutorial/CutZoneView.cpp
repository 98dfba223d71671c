/*
 * Keeps a hole in the dim layer over either an object or a world point. UpdatePosition and
 * SetTarget each store one kind of aim and clear the other, switch the Unmask child on and call
 * LateUpdate, which lays the child out and hands its screen rectangle to the overlay. The child's
 * active flag is the record of whether there is a hole: HasHole reads it, Hide obeys it and
 * RemoveTarget clears it.
 */
#include "main/tutorial/CutZoneView.h"

#include "businesslogic/trigger/OVTrigger.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CutoutOverlay.h"
#include "engine/ui/RectTransform.h"
#include "main/tutorial/ScreenPlacement.h"

namespace ov::main {

namespace {

constexpr const char* UNMASK_NAME = "Unmask";

engine::GameObject* FindChild(engine::GameObject& parent, const std::string& name) {
    for (engine::Transform* child : parent.transform().Children()) {
        if (child->gameObject().Name() == name) {
            return &child->gameObject();
        }
    }
    return nullptr;
}

} // namespace

void CutZoneView::Init(std::shared_ptr<common::ILocator> locator, bool isFirstStep, bool isLastStep) {
    TutorialStepView::Init(std::move(locator), isFirstStep, isLastStep);
    _unmaskObject = FindChild(gameObject(), UNMASK_NAME);
}

void CutZoneView::UpdatePosition(float x, float y, float z) {
    if (_unmaskObject == nullptr) {
        return;
    }
    _target.reset();
    _targetTag.clear();
    _point = data::OVVector3{x, y, z};
    _unmaskObject->SetActive(true);
    LateUpdate();
}

void CutZoneView::SetTarget(engine::GameObject* target) {
    if (target == nullptr) {
        return;
    }
    // Looked up again, so a target can be set before Init has run.
    _unmaskObject = FindChild(gameObject(), UNMASK_NAME);
    if (_unmaskObject == nullptr) {
        return;
    }
    _unmaskObject->SetActive(true);
    _target = target->shared_from_this();
    _targetTag = target->Tag();
    _point.reset();
    LateUpdate();
}

void CutZoneView::RemoveTarget() {
    _target.reset();
    _targetTag.clear();
    _point.reset();
    if (_unmaskObject != nullptr) {
        _unmaskObject->SetActive(false);
    }
    LateUpdate();
}

bool CutZoneView::HasHole() const {
    return _unmaskObject != nullptr && _unmaskObject->ActiveSelf();
}

// With the hole active, or with no Unmask child, the call does nothing and the hide event does not
// fire; RemoveTarget has to come first.
void CutZoneView::Hide() {
    if (_unmaskObject != nullptr && !_unmaskObject->ActiveSelf()) {
        TutorialStepView::Hide();
    }
}

// Goes straight to the base, past the check for a hole, so the full-screen trigger bound to it
// works while a hole is shown.
void CutZoneView::HideOnClick() {
    TutorialStepView::Hide();
}

std::optional<std::vector<std::shared_ptr<data::IOVTrigger>>> CutZoneView::Triggers() {
    if (!_triggers.has_value()) {
        _triggers = std::vector<std::shared_ptr<data::IOVTrigger>>{std::make_shared<businesslogic::OVTrigger>(
            data::TriggerType::ON_SHOW_FULLSCREEN, common::Action<>::Bind(this, &CutZoneView::HideOnClick))};
    }
    return _triggers;
}

bool CutZoneView::IsBlocking() const {
    return !IsHidden() && overlay != nullptr && overlay->IsActiveAndEnabled();
}

// Every frame, so the hole stays on a target that moves on screen (a panning garden, a laid-out bar).
void CutZoneView::LateUpdate() {
    if (overlay == nullptr || _unmaskObject == nullptr) {
        return;
    }
    auto& unmask = engine::RectTransform::Of(*_unmaskObject);
    const float scale = unmask.CanvasScale();
    if (const auto target = _target.lock(); target != nullptr && HasHole()) {
        if (const auto element = ScreenPlacement::OfElement(*target)) {
            // Padding is in canvas units and the element in screen pixels. With padding 16 and
            // scale 2, pad is 32: an element at (100, 200) of 60 by 40 gives a hole at (68, 168)
            // of 124 by 104, stored as (34, 84) and 62 by 52 canvas units.
            const float pad = padding * scale;
            const engine::ScreenRect hole{element->x - pad, element->y - pad, element->w + 2.0f * pad,
                                          element->h + 2.0f * pad};
            unmask.SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
            unmask.pivot = {0.0f, 0.0f};
            unmask.anchoredPosition = {hole.x / scale, hole.y / scale};
            unmask.sizeDelta = {hole.w / scale, hole.h / scale};
        } else if (const auto point = ScreenPlacement::OfWorldPoint(target->transform().Position())) {
            unmask.pivot = {0.5f, 0.5f};
            unmask.sizeDelta = {pointHoleSize, pointHoleSize};
            ScreenPlacement::Place(unmask, *point);
        }
    } else if (_point.has_value() && HasHole()) {
        if (const auto point = ScreenPlacement::OfWorldPoint({_point->x, _point->y, _point->z})) {
            unmask.pivot = {0.5f, 0.5f};
            unmask.sizeDelta = {pointHoleSize, pointHoleSize};
            ScreenPlacement::Place(unmask, *point);
        }
    }
    // If the target is gone or the point cannot be projected, the child keeps its last rectangle
    // and the hole stays there.
    if (HasHole()) {
        overlay->SetHole(unmask.GetScreenRect());
    } else {
        overlay->ClearHole();
    }
}

} // namespace ov::main
