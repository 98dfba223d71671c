/*
 * Handles the items that others place in the two storage groups: hides them before a refill, lays
 * the groups out afterwards and lists what is visible. The active flag of each child is the only
 * record of what is shown, so all of this works without a separate item list.
 */
#include "main/storage/StorageView.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "main/storage/StorageIngredientItemView.h"

namespace ov::main {

namespace {

void DeactivateChildren(engine::Transform* container) {
    if (container == nullptr) {
        return;
    }
    for (engine::Transform* child : container->Children()) {
        // Children are switched off but stay under the container, so they still exist and can be
        // activated again.
        child->gameObject().SetActive(false);
    }
}

void Fit(engine::Transform* container) {
    if (container == nullptr) {
        return;
    }
    engine::GameObject& object = container->gameObject();
    if (auto* layout = object.GetComponent<engine::LayoutGroup>()) {
        layout->ApplyLayout();
    }
    if (auto* fitter = object.GetComponent<engine::ContentSizeFitter>()) {
        fitter->ApplyFit();
    }
}

} // namespace

void StorageView::Clean() {
    DeactivateChildren(berriesContainer);
    DeactivateChildren(ingredientsContainer);
}

void StorageView::UpdateItem() {
    // Both groups are fitted before the column around them, whose height depends on theirs.
    Fit(berriesContainer);
    Fit(ingredientsContainer);
    if (list != nullptr) {
        Fit(&list->transform());
    }
}

std::vector<WindowEntry> StorageView::Entries() const {
    std::vector<WindowEntry> entries;
    for (engine::Transform* container : {berriesContainer, ingredientsContainer}) {
        if (container == nullptr) {
            continue;
        }
        for (engine::Transform* child : container->Children()) {
            engine::GameObject& item = child->gameObject();
            if (item.ActiveSelf()) {
                const auto* view = item.GetComponent<StorageIngredientItemView>();
                // A child without the item view counts as not enabled, just like a greyed one.
                entries.push_back({item.Name(), view != nullptr && view->IsOwned()});
            }
        }
    }
    return entries;
}

} // namespace ov::main
