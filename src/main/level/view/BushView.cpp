/*
 * Answers where the bush is and how large it is, converts points and directions between world and
 * bush space, and turns the bush by drags. Measurements start at the generator on the same object:
 * GetBounds() keeps its box, and Center() and Radius() build on that. Nothing here clears the
 * cached values, so the first calls belong after the generator has finished and the bush has been
 * placed. Drags, Generator() and UpdateVisibility() check IsDestroyed() before they touch the game
 * object.
 */
#include "main/level/view/BushView.h"

#include "common/locator/TypeName.h"
#include "common/log/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "main/level/generator/BushGeneratorController.h"
#include "main/level/view/OVVector3Extensions.h"

#include <glm/glm.hpp>

namespace ov::main {

void BushView::SetInitialPosition() {
    transform().SetPosition(glm::vec3(0.0f));
}

data::OVVector3 BushView::Position() const {
    // A zero vector stands for "not read yet". A bush at the origin is therefore read afresh on
    // each call, while the first other position found is kept even if the transform moves later.
    if (_position == data::OVVector3{}) {
        _position = ToSystemVector3(transform().Position());
    }
    return _position;
}

const engine::Bounds& BushView::GetBounds() const {
    if (!_bounds.has_value()) {
        const auto* generator = gameObject().GetComponent<BushGeneratorController>();
        // The empty fallback box is kept too: once the optional is filled, a generator added later
        // is no longer asked.
        _bounds =
            generator != nullptr ? generator->Bounds() : engine::Bounds{glm::vec3(0.0f), glm::vec3(0.0f)};
    }
    return *_bounds;
}

data::OVVector3 BushView::Center() const {
    // The box is cached in bush space, but the conversion runs on each call, so the centre follows
    // the bush as it turns.
    return TransformLocalToWorld(ToSystemVector3(GetBounds().Center()));
}

float BushView::Radius() const {
    if (_radius <= 0.0f) {
        // An empty box gives 0, which counts as unmeasured and is worked out again on the next
        // call.
        _radius = glm::length(GetBounds().Extents());
    }
    return _radius;
}

const data::OVFilter& BushView::Filter() const {
    if (!_filter.has_value()) {
        _filter = data::OVFilter{childFilterLayersMask, RAYCASTED_TAG};
    }
    return *_filter;
}

data::OVVector3 BushView::TransformWorldToLocal(const data::OVVector3& point) const {
    return ToSystemVector3(transform().InverseTransformPoint(ToEngineVector3(point)));
}

data::OVVector3 BushView::TransformLocalToWorld(const data::OVVector3& point) const {
    return ToSystemVector3(transform().TransformPoint(ToEngineVector3(point)));
}

data::OVVector3 BushView::TransformWorldToLocalDirection(const data::OVVector3& direction) const {
    return ToSystemVector3(transform().InverseTransformDirection(ToEngineVector3(direction)));
}

data::OVVector3 BushView::TransformLocalToWorldDirection(const data::OVVector3& direction) const {
    return ToSystemVector3(transform().TransformDirection(ToEngineVector3(direction)));
}

void BushView::PointerMoveHandler(const data::OVVector3& pointerAxisData) {
    // The touch observer outlives the level; a bush already gone ignores a late drag.
    if (IsDestroyed()) {
        return;
    }
    // Game time, so a paused game cannot turn the bush.
    const auto step = static_cast<float>(rotationSpeed * gameObject().engine().time().DeltaTime());
    // Read once before turning, so both turns share one pivot.
    const glm::vec3 pivot = transform().Position();
    transform().RotateAround(pivot, glm::vec3(0.0f, 1.0f, 0.0f), -(pointerAxisData.x * step));
    transform().RotateAround(pivot, glm::vec3(1.0f, 0.0f, 0.0f), pointerAxisData.y * step);
}

std::shared_ptr<void> BushView::TryGetDataErased(std::type_index dataType) {
    if (dataType == typeid(BushView) || dataType == typeid(adapter::IBushView)) {
        auto self = std::static_pointer_cast<BushView>(shared_from_this());
        if (dataType == typeid(adapter::IBushView)) {
            // Cast before the type is erased: a virtual base can lie at another address than the
            // BushView itself, so the void pointer must already hold the address of the type asked
            // for.
            return std::static_pointer_cast<adapter::IBushView>(self);
        }
        return self;
    }
    common::Log::warning("Convert Data error: " + common::TypeName::Of<BushView>() +
                         " cannot be converted to " + common::TypeName::Of(dataType));
    return nullptr;
}

std::shared_ptr<data::IGenerator> BushView::Generator() const {
    if (IsDestroyed()) {
        return nullptr;
    }
    auto* generator = gameObject().GetComponent<BushGeneratorController>();
    if (generator == nullptr) {
        return nullptr;
    }
    // The result shares ownership of the component, so it stays allocated while a caller holds it.
    return std::static_pointer_cast<BushGeneratorController>(generator->shared_from_this());
}

void BushView::UpdateVisibility(bool isVisible) {
    if (!IsDestroyed()) {
        gameObject().SetActive(isVisible);
    }
}

} // namespace ov::main
