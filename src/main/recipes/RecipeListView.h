#pragma once

#include "adapter/recipe/IRecipeListView.h"
#include "main/ui/WindowTexts.h"
#include "main/windows/FullScreenView.h"

namespace engine {
class Transform;
}

namespace ov::main {

// The recipe list window; every recipe's entry sits in recipesContainer.
class RecipeListView : public FullScreenView, public adapter::IRecipeListView {
public:
    engine::Transform* recipesContainer = nullptr;
    WindowTexts texts;

    void SetDataSource(std::shared_ptr<businesslogic::II18nService> dataSource) override {
        FullScreenView::SetDataSource(dataSource);
        texts.Fill(dataSource);
    }
    // The shown entries by name; a locked or closed recipe's entry is not enabled.
    std::vector<WindowEntry> Entries() const override;
};

} // namespace ov::main
