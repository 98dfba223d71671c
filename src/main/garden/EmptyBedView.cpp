/*
 * Routes a tap on a garden bed either to the bush standing there or to the empty-bed action. The
 * occupant is searched for anew at each tap, so nothing needs updating when bushes come or go.
 */
#include "main/garden/EmptyBedView.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "main/garden/BushI18NReaderView.h"

#include <glm/glm.hpp>

namespace ov::main {

BushI18NReaderView* EmptyBedView::Occupant() const {
    const glm::vec3 bed = transform().Position();
    for (BushI18NReaderView* bush : gameObject().engine().FindObjectsOfType<BushI18NReaderView>()) {
        const glm::vec3 at = bush->transform().Position();
        // Height is ignored: offsets of 0.3 in x and 0.4 in z give 0.5, inside the default radius
        // of 1.
        if (glm::length(glm::vec2{at.x - bed.x, at.z - bed.z}) < radius) {
            return bush;
        }
    }
    return nullptr;
}

void EmptyBedView::OnPointerClick(engine::PointerEventData& eventData) {
    if (BushI18NReaderView* bush = Occupant()) {
        bush->OnPointerClick(eventData);
        return;
    }
    if (onEmptyTap) {
        onEmptyTap();
    }
}

} // namespace ov::main
