#pragma once

#include "adapter/storage/IStorageView.h"
#include "main/ui/WindowTexts.h"
#include "main/windows/FullScreenView.h"
#include "main/windows/ItemContainers.h"

namespace engine {
class RectTransform;
class Transform;
} // namespace engine

namespace ov::main {

// The storage window: the berries, then the other ingredients, owned ones first in each group.
class StorageView : public FullScreenView, public adapter::IStorageView, public IStorageItemContainers {
public:
    engine::Transform* berriesContainer = nullptr;
    engine::Transform* ingredientsContainer = nullptr;
    // The scrolling column that holds both groups.
    engine::RectTransform* list = nullptr;
    WindowTexts texts;

    void SetDataSource(std::shared_ptr<businesslogic::II18nService> dataSource) override {
        FullScreenView::SetDataSource(dataSource);
        texts.Fill(dataSource);
    }

    engine::Transform* IngredientsContainer() const override { return ingredientsContainer; }
    engine::Transform* BerriesContainer() const override { return berriesContainer; }
    void Clean() override;
    void UpdateItem() override;
    // The shown items by name; greyed (not owned) ones are not enabled.
    std::vector<WindowEntry> Entries() const override;
};

} // namespace ov::main
