/*
 * Builds one tween sequence per animation and plays it. A public animation calls NewSequence, adds
 * its steps, and ends with Finish, which sets the options and starts playback. The steps work on
 * the shared `_sequence`, so none may run before NewSequence. `_savedPosition` links the slides:
 * SlideRight records where the target stood, while SlideFromTop and ResetPosition bring it back
 * there.
 */
#include "main/animation/TweenAnimationHelper.h"

#include "common/log/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace ov::main {

namespace {

void WarnNullTarget() {
    common::Log::warning("Animation target is null");
}

// Pixel size from the main camera, or else the parent's size times the canvas scale: a parent 400
// wide at scale 2 gives 800. With neither, the size is zero and the callers' screen points fall on
// the origin.
glm::vec2 ScreenSize(engine::Transform& target) {
    if (engine::Camera* camera = engine::Camera::Main()) {
        const engine::ScreenInfo screen = camera->Screen();
        return {static_cast<float>(screen.pixelWidth), static_cast<float>(screen.pixelHeight)};
    }
    if (auto* rect = target.gameObject().GetComponent<engine::RectTransform>()) {
        return rect->ParentSize() * rect->CanvasScale();
    }
    return {0.0f, 0.0f};
}

} // namespace

// Completing the old sequence before replacing it leaves its targets at their end values, so the
// next animation does not start from a half-finished state.
void TweenAnimationHelper::NewSequence(engine::Transform* target) {
    if (_sequence && _sequence->IsActive()) {
        _sequence->Kill(true);
    }
    _sequence = engine::Tweens::Sequence();
    if (target != nullptr) {
        // The sequence dies with its view, so no completion reaches a destroyed view.
        _sequence->SetLink(target->gameObject());
    }
}

void TweenAnimationHelper::ScaleStep(engine::Transform* target, const glm::vec3& from, const glm::vec3& to,
                                     float duration, bool join) {
    if (target == nullptr) {
        WarnNullTarget();
        return;
    }
    // Set right away rather than when the step's turn comes, so the target already has its start
    // scale when the sequence begins.
    target->SetLocalScale(from);
    auto tween = engine::Tweens::Scale(*target, to, duration);
    if (join) {
        _sequence->Join(tween);
    } else {
        _sequence->Append(tween);
    }
}

// The move runs for half of `duration`: SlideFromTop with 0.4 moves for 0.2 seconds. The start
// position is applied immediately.
void TweenAnimationHelper::MoveStep(engine::Transform& target, const glm::vec3& from, const glm::vec3& to,
                                    float duration) {
    target.SetPosition(from);
    _sequence->Append(engine::Tweens::Move(target, to, duration * 0.5f));
}

void TweenAnimationHelper::OverlayStep(engine::Image* overlayImage, float duration) {
    if (overlayImage == nullptr) {
        return;
    }
    glm::vec4 color = overlayImage->GetColor();
    color.a = 0.0f;
    overlayImage->SetColor(color);
    // Inserted at time zero, so the fade runs beside the steps already added instead of after
    // them. Only the alpha was reset above; the tint stays.
    _sequence->Insert(0.0, engine::Tweens::Fade(*overlayImage, OVERLAY_ALPHA, duration));
}

// Comes last, once the steps are in the sequence: options and callback must be in place before
// Play.
void TweenAnimationHelper::Finish(bool autoKill, Callback onComplete) {
    _sequence->SetAutoKill(autoKill);
    if (onComplete) {
        _sequence->OnComplete(std::move(onComplete));
    }
    _sequence->Play();
}

glm::vec3 TweenAnimationHelper::PositionAtScreenPoint(engine::Transform& target,
                                                      const glm::vec2& screenPoint) {
    if (auto* rect = target.gameObject().GetComponent<engine::RectTransform>()) {
        // Widgets: shift the layout offset by the screen distance, in the parent's units.
        const engine::UiAffine affine = rect->LocalToScreen();
        const glm::vec3 localScale = target.LocalScale();
        glm::vec2 parentScale(rect->CanvasScale());
        // Dividing the widget's own scale out leaves its parent's. With a screen scale of 1 and a
        // local scale of 0.5 the parent's is 2, so a 100 pixel distance becomes 50 layout units. A
        // zero local scale cannot be divided out, so the canvas scale stands in.
        if (localScale.x != 0.0f && localScale.y != 0.0f) {
            parentScale = affine.scale / glm::vec2(localScale.x, localScale.y);
        }
        const glm::vec2 localDelta = (screenPoint - rect->ScreenCenter()) / parentScale;
        const glm::vec3 parentLossy = target.Parent() ? target.Parent()->LossyScale() : glm::vec3(1.0f);
        return target.Position() + parentLossy * glm::vec3(localDelta, 0.0f);
    }
    if (engine::Camera* camera = engine::Camera::Main()) {
        // The target's present depth is reused, so a scene object moves across the view without
        // coming nearer or going farther.
        const float distance = camera->WorldToScreenPoint(target.Position()).z;
        return camera->ScreenToWorldPoint(screenPoint, distance);
    }
    return target.Position();
}

void TweenAnimationHelper::Scale(engine::Transform* target, const glm::vec3& from, const glm::vec3& to,
                                 float duration, engine::Image* overlayImage, bool autoKill) {
    NewSequence(target);
    ScaleStep(target, from, to, duration, false);
    OverlayStep(overlayImage, duration);
    Finish(autoKill, {});
}

void TweenAnimationHelper::ScaleAndFlyRightTopCorner(engine::Transform* target, const glm::vec3& scaleFrom,
                                                     const glm::vec3& scaleTo, const glm::vec3& moveFrom,
                                                     float duration, float interval,
                                                     engine::Image* overlayImage, bool autoKill,
                                                     Callback onComplete) {
    // With a duration of 0.4 the target scales for 0.2 seconds, waits `interval`, then moves for
    // 0.1 while shrinking to nothing over 0.2. A null target still gets the interval, the overlay
    // fade and onComplete.
    NewSequence(target);
    const float half = duration * 0.5f;
    ScaleStep(target, scaleFrom, scaleTo, half, false);
    _sequence->AppendInterval(interval);
    if (target != nullptr) {
        // Placed before the corner is mapped, because the mapping keeps the depth of the target's
        // current position.
        target->SetPosition(moveFrom);
        const glm::vec2 corner(ScreenSize(*target).x, 0.0f);
        MoveStep(*target, moveFrom, PositionAtScreenPoint(*target, corner), half);
        _sequence->Join(engine::Tweens::Scale(*target, glm::vec3(0.0f), half));
    } else {
        WarnNullTarget();
    }
    OverlayStep(overlayImage, duration);
    Finish(autoKill, std::move(onComplete));
}

void TweenAnimationHelper::SlideRight(engine::Transform* target, float duration, Callback onComplete,
                                      bool autoKill) {
    NewSequence(target);
    if (target == nullptr) {
        WarnNullTarget();
        return;
    }
    // Read after NewSequence has completed a running animation, so a position from the middle of a
    // move is not saved.
    _savedPosition = target->Position();
    auto* rect = target->gameObject().GetComponent<engine::RectTransform>();
    const float width = rect != nullptr ? rect->Size().x : 0.0f;
    _sequence->Append(engine::Tweens::LocalMoveX(*target, width, duration));
    Finish(autoKill, std::move(onComplete));
}

void TweenAnimationHelper::SlideFromTop(engine::Transform* target, float duration, Callback onComplete,
                                        bool autoKill) {
    NewSequence(target);
    if (target == nullptr) {
        WarnNullTarget();
        return;
    }
    // A known resting place is restored first; otherwise the present position becomes it. Either
    // way the slide ends at the saved point, so repeated slides do not drift.
    if (_savedPosition.has_value()) {
        target->SetPosition(*_savedPosition);
    } else {
        _savedPosition = target->Position();
    }
    const glm::vec2 topCentre(ScreenSize(*target).x * 0.5f, 0.0f);
    MoveStep(*target, PositionAtScreenPoint(*target, topCentre), *_savedPosition, duration);
    Finish(autoKill, std::move(onComplete));
}

void TweenAnimationHelper::ResetPosition(engine::Transform* target) {
    if (target != nullptr && _savedPosition.has_value()) {
        target->SetPosition(*_savedPosition);
    }
}

void TweenAnimationHelper::PlayBackwards(engine::Transform* /*target*/, Callback onComplete) {
    // A sequence that finished with auto-kill on is no longer active and takes this path too, so
    // rewinding needs an animation started with auto-kill off.
    if (!_sequence || !_sequence->IsActive()) {
        if (onComplete) {
            onComplete();
        }
        return;
    }
    if (onComplete) {
        _sequence->OnRewind(std::move(onComplete));
    }
    _sequence->PlayBackwards();
}

} // namespace ov::main
