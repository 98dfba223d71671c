#pragma once

#include "adapter/shop/IShopView.h"
#include "main/ui/WindowTexts.h"
#include "main/windows/FullScreenView.h"

namespace engine {
class RectTransform;
class Text;
class Transform;
} // namespace engine

namespace ov::main {

// The shop window: the gold balance, then the ingredient products and the bush products.
class ShopView : public FullScreenView, public adapter::IShopView {
public:
    engine::Transform* ingredientsContainer = nullptr;
    engine::Transform* bushesContainer = nullptr;
    engine::Text* goldField = nullptr;
    engine::RectTransform* list = nullptr;
    WindowTexts texts;

    void SetDataSource(std::shared_ptr<businesslogic::II18nService> dataSource) override {
        FullScreenView::SetDataSource(dataSource);
        texts.Fill(dataSource);
    }
    void UpdateData(int gold) override;
    void RefreshView() override;
    // The products by name; locked ones are not enabled.
    std::vector<WindowEntry> Entries() const override;
};

} // namespace ov::main
