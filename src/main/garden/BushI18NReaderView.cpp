/*
 * Connects a planted bush's scene object to the adapter's view interface: placement, visibility
 * and taps. A pointer click first squashes the bush through its BushLife, then runs the stored
 * action; BushLife is looked up on each use and may be absent.
 */
#include "main/garden/BushI18NReaderView.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "main/garden/BushLife.h"

#include <glm/glm.hpp>

namespace ov::main {

void BushI18NReaderView::UpdateParent(std::shared_ptr<adapter::IGardenView> newParent) {
    _parent = std::move(newParent);
    // A parent that is null or no engine component leaves the transform's parent as it was. The
    // local reset below still happens, so a world position has to be set after this call, not
    // before.
    if (const auto* parentComponent = dynamic_cast<const engine::Component*>(_parent.get())) {
        transform().SetParent(&parentComponent->transform(), false);
    }
    transform().SetLocalScale(glm::vec3(1.0f));
    transform().SetLocalPosition(glm::vec3(0.0f));
}

void BushI18NReaderView::Click() {
    if (_onClick) {
        _onClick();
    }
}

std::optional<data::OVVector3> BushI18NReaderView::Position() const {
    if (IsDestroyed()) {
        return std::nullopt;
    }
    const glm::vec3 position = transform().Position();
    return data::OVVector3{position.x, position.y, position.z};
}

void BushI18NReaderView::UpdatePosition(float x, float y, float z) {
    transform().SetPosition({x, y, z});
}

void BushI18NReaderView::Show() {
    gameObject().SetActive(true);
    _onShow.Invoke();
}

void BushI18NReaderView::UpdatePlayable(bool isPlayable) {
    if (auto* life = gameObject().GetComponent<BushLife>()) {
        life->SetPlayable(isPlayable);
    }
}

// The bush answers the finger before the card opens.
void BushI18NReaderView::OnPointerClick(engine::PointerEventData&) {
    if (auto* life = gameObject().GetComponent<BushLife>()) {
        life->Squash();
    }
    Click();
}

} // namespace ov::main
