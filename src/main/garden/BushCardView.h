#pragma once

#include "adapter/garden/IBushCardView.h"
#include "audio/IAudioSound.h"
#include "common/event/Event.h"
#include "main/animation/TweenAnimationHelper.h"
#include "main/i18n/I18nReaderView.h"

#include <glm/glm.hpp>

#include <map>
#include <memory>
#include <optional>
#include <string>

namespace engine {
class Button;
class Canvas;
class Image;
class Slider;
class Text;
class Transform;
} // namespace engine

namespace ov::main {

class PictureLibrary;

// The card that stands over a tapped bush: its picture, its berries as "3/10" and on a slider, and either
// the play button or the time until a level's worth of berries has regrown.
class BushCardView : public I18nReaderView, public virtual adapter::IBushCardView {
public:
    static constexpr float ANIM_DURATION = 0.2f;

    engine::Image* bushCardIcon = nullptr;
    engine::Image* progressIcon = nullptr;
    engine::Image* berryIcon = nullptr;
    engine::Text* berriesCountText = nullptr;
    engine::Text* timerText = nullptr;
    engine::Slider* berriesCountSlider = nullptr;
    engine::Button* playButton = nullptr;
    // Stays null until the rewarded advertisement can be offered.
    engine::Button* adButton = nullptr;
    std::shared_ptr<audio::IAudioSound> openSound;
    // What grows in and out: the card's panel.
    engine::Transform* panel = nullptr;
    std::shared_ptr<PictureLibrary> pictures;
    // The world-space card; it slides sideways to stay on screen over a bush near the edge.
    engine::Canvas* canvas = nullptr;

    void UpdateItem(std::shared_ptr<data::IHaveIcon> cardIcon,
                    std::shared_ptr<data::IHaveIcon> berryProgressIcon,
                    std::shared_ptr<data::IHaveIcon> berryPlayIcon, int totalCount, int levelCount) override;
    void UpdateBerriesCount(int berriesCount) override;
    void UpdateTimer(const std::optional<std::string>& timerFormattedString) override;

    const common::Action<>& OnClick() const override { return _onClick; }
    void SetOnClick(common::Action<> onClick) override { _onClick = std::move(onClick); }
    void Click() override;

    std::optional<data::OVVector3> Position() const override;
    void UpdatePosition(float x, float y, float z) override;

    common::IEvent<>& OnHide() override { return _onHide; }
    void Hide() override;
    bool IsHidden() const override;
    common::IEvent<>& OnShow() override { return _onShow; }
    void Show() override;

    void PlaySound(std::shared_ptr<common::ILocator> locator) override;

    common::IEvent<>& OnUpdate() { return _onUpdate; }

    void LateUpdate() override;

private:
    void SetIcon(engine::Image* image, const std::shared_ptr<data::IHaveIcon>& icon);
    // The localized label, formatted with `argument` when one is given; the button then runs Click().
    void LabelButton(engine::Button* button, std::optional<int> argument);

    std::map<engine::Button*, std::string> _localizedTitles;
    common::Event<> _onUpdate;
    std::optional<TweenAnimationHelper> _animationHelper;
    std::optional<glm::vec3> _scale;
    common::Action<> _onClick;
    common::Event<> _onHide;
    common::Event<> _onShow;
};

} // namespace ov::main
