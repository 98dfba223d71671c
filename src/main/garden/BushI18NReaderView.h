#pragma once

#include "adapter/garden/IBushMetaView.h"
#include "common/event/Event.h"
#include "engine/ui/PointerEvents.h"
#include "main/i18n/I18nReaderView.h"

#include <memory>
#include <optional>
#include <string>

namespace ov::main {

// A planted bush in the garden; a tap on it (or on any of its parts) runs OnClick.
class BushI18NReaderView : public I18nReaderView,
                           public virtual adapter::IBushMetaView,
                           public engine::IPointerClickHandler {
public:
    std::shared_ptr<adapter::IGardenView> Parent() const override { return _parent; }
    // Stands under the garden's object at its origin, at scale 1.
    void UpdateParent(std::shared_ptr<adapter::IGardenView> newParent) override;

    const common::Action<>& OnClick() const override { return _onClick; }
    void SetOnClick(common::Action<> onClick) override { _onClick = std::move(onClick); }
    void Click() override;

    std::optional<data::OVVector3> Position() const override;
    void UpdatePosition(float x, float y, float z) override;

    common::IEvent<>& OnShow() override { return _onShow; }
    void Show() override;

    // The garden shows neither the title nor the count.
    void UpdateItem(const std::string&, int, std::shared_ptr<common::ILocator>) override {}
    // Hands the news to the bush's life, which shows it.
    void UpdatePlayable(bool isPlayable) override;

    void OnPointerClick(engine::PointerEventData& eventData) override;

private:
    std::shared_ptr<adapter::IGardenView> _parent;
    common::Action<> _onClick;
    common::Event<> _onShow;
};

} // namespace ov::main
