#pragma once

#include "adapter/storage/IIngredientStorageItemView.h"
#include "common/event/Event.h"
#include "main/i18n/I18nReaderView.h"

#include <memory>
#include <string>

namespace engine {
class Button;
class Image;
class Text;
} // namespace engine

namespace ov::main {

class PictureLibrary;

// One entry of the storage window: picture, title and the amount in its unit. Each widget may be missing.
class StorageIngredientItemView : public I18nReaderView, public virtual adapter::IIngredientStorageItemView {
public:
    engine::Image* icon = nullptr;
    engine::Text* title = nullptr;
    engine::Text* count = nullptr;
    engine::Button* button = nullptr;
    std::shared_ptr<PictureLibrary> pictures;
    // Made from the template of owned items; greyed items are not.
    bool owned = true;

    void UpdateItem(const std::string& titleText, int amount,
                    const std::shared_ptr<data::IHaveIcon>& iconHolder,
                    const std::string& quantityFormat) override;
    common::IEvent<>& OnShow() override { return _onShow; }
    void Show() override;
    const common::Action<>& OnClick() const override { return _onClick; }
    void SetOnClick(common::Action<> onClick) override { _onClick = std::move(onClick); }
    void Click() override;
    bool IsOwned() const { return owned; }

private:
    common::Action<> _onClick;
    common::Event<> _onShow;
};

} // namespace ov::main
