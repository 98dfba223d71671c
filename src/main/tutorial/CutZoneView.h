#pragma once

#include "data/entity/IHavePosition.h"
#include "data/entity/ILookAtTarget.h"
#include "main/tutorial/TutorialStepView.h"

#include <memory>
#include <optional>
#include <string>

namespace engine {
class CutoutOverlay;
class GameObject;
} // namespace engine

namespace ov::main {

// Darkens the screen except a hole around its target and holds back taps outside the hole. While the
// hole is shown it ignores Hide and ON_NEXT_STEP: only a full-screen window opening takes it away.
class CutZoneView : public TutorialStepView,
                    public virtual data::IHavePosition,
                    public virtual data::ILookAtTarget<engine::GameObject*> {
public:
    // The dim layer.
    engine::CutoutOverlay* overlay = nullptr;
    // Canvas units added around an interface element, and the hole's size around a point of the scene.
    float padding = 16.0f;
    float pointHoleSize = 300.0f;

    const char* Kind() const override { return "cutout"; }

    void Init(std::shared_ptr<common::ILocator> locator, bool isFirstStep, bool isLastStep) override;
    std::optional<data::OVVector3> Position() const override { return std::nullopt; }
    // Puts the hole at a world point.
    void UpdatePosition(float x, float y, float z) override;
    void SetTarget(engine::GameObject* target) override;
    void RemoveTarget() override;
    void Hide() override;
    void HideOnClick() override;
    std::optional<std::vector<std::shared_ptr<data::IOVTrigger>>> Triggers() override;
    bool IsBlocking() const override;

    bool HasHole() const;
    // The tag of the object the hole is fitted to; empty for a point or no hole.
    const std::string& TargetTag() const { return _targetTag; }

    void LateUpdate() override;

private:
    // The child that cuts the hole: active while there is one.
    engine::GameObject* _unmaskObject = nullptr;
    std::weak_ptr<engine::GameObject> _target;
    std::optional<data::OVVector3> _point;
    std::string _targetTag;
};

} // namespace ov::main
