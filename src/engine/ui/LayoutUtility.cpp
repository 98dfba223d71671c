/*
 * Asks an enabled layout group first, whose PreferredSize calls back here for its children, then
 * an enabled graphic.
 */
#include "engine/ui/LayoutUtility.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {

glm::vec2 PreferredSizeOf(RectTransform& rect, float width) {
    GameObject& object = rect.gameObject();
    if (auto* group = object.GetComponent<LayoutGroup>(); group && group->Enabled()) {
        return group->PreferredSize();
    }
    if (auto* graphic = object.GetComponent<Graphic>(); graphic && graphic->Enabled()) {
        // A graphic may have no preference, and the current size then stands in.
        if (auto size = graphic->PreferredSize(width)) {
            return *size;
        }
    }
    return rect.Size();
}

} // namespace engine
