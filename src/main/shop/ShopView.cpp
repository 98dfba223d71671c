#include "main/shop/ShopView.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "main/shop/LockedItemView.h"

#include <string>

namespace ov::main {

void ShopView::UpdateData(int gold) {
    if (goldField != nullptr) {
        goldField->SetText(std::to_string(gold));
    }
}

void ShopView::RefreshView() {
    for (engine::Transform* container :
         {ingredientsContainer, bushesContainer, list == nullptr ? nullptr : &list->transform()}) {
        if (container == nullptr) {
            continue;
        }
        if (auto* layout = container->gameObject().GetComponent<engine::LayoutGroup>()) {
            layout->ApplyLayout();
        }
        if (auto* fitter = container->gameObject().GetComponent<engine::ContentSizeFitter>()) {
            fitter->ApplyFit();
        }
    }
}

std::vector<WindowEntry> ShopView::Entries() const {
    std::vector<WindowEntry> entries;
    for (engine::Transform* container : {ingredientsContainer, bushesContainer}) {
        if (container == nullptr) {
            continue;
        }
        for (engine::Transform* child : container->Children()) {
            engine::GameObject& item = child->gameObject();
            if (item.ActiveSelf()) {
                entries.push_back({item.Name(), item.GetComponent<LockedItemView>() == nullptr});
            }
        }
    }
    return entries;
}

} // namespace ov::main
