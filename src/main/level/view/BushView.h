#pragma once

#include "adapter/level/IBushView.h"
#include "engine/core/Component.h"
#include "engine/core/Geometry.h"

#include <optional>

namespace ov::main {

// The bush on screen. Its centre, radius and filter are measured once, on first use, after the generator
// has assembled it at the origin; drags turn it about its own position.
class BushView : public engine::Component, public virtual adapter::IBushView {
public:
    static constexpr const char* RAYCASTED_TAG = "BushGreens";

    // Degrees per unit of drag delta per game second.
    float rotationSpeed = 0.001f;
    // Layers of the bush's own colliders that berry rays may hit (bit n for layer n).
    int childFilterLayersMask = 0;

    void SetInitialPosition() override;
    data::OVVector3 Position() const override;
    data::OVVector3 Center() const override;
    float Radius() const override;
    const data::OVFilter& Filter() const override;

    data::OVVector3 TransformWorldToLocal(const data::OVVector3& point) const override;
    data::OVVector3 TransformLocalToWorld(const data::OVVector3& point) const override;
    data::OVVector3 TransformWorldToLocalDirection(const data::OVVector3& direction) const override;
    data::OVVector3 TransformLocalToWorldDirection(const data::OVVector3& direction) const override;

    void PointerMoveHandler(const data::OVVector3& pointerAxisData) override;
    // The view itself for BushView or IBushView; anything else logs a conversion error and gives null.
    std::shared_ptr<void> TryGetDataErased(std::type_index dataType) override;
    std::shared_ptr<data::IGenerator> Generator() const override;

    void UpdateVisibility(bool isVisible);
    // The generator's measurement, cached on first use; an empty box at the origin without a generator.
    const engine::Bounds& GetBounds() const;

private:
    mutable float _radius = 0.0f;
    mutable data::OVVector3 _position;
    mutable std::optional<engine::Bounds> _bounds;
    mutable std::optional<data::OVFilter> _filter;
};

} // namespace ov::main
