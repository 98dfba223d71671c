/*
 * Takes the result panel from hidden to shown. Awake hides the panel and the reward icons;
 * GameOver then reads the counter, translates the keys held in the texts, derives a Result that
 * decides the title and the number of rewards, and starts the opening. The card's slide and the
 * icons' pop are tweens, while Update fades the dim from the start time kept in _dimStart. Without
 * a tween system the panel and icons appear at once.
 */
#include "main/level/ui/UIGameOver.h"

#include "audio/IAudioService.h"
#include "businesslogic/emitter/ICounterService.h"
#include "businesslogic/i18n/II18nService.h"
#include "common/text/FormatError.h"
#include "common/text/TextFormat.h"
#include "engine/core/Engine.h"
#include "engine/core/EngineLog.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/tween/TweenSystem.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

namespace ov::main {

namespace {

constexpr float SLIDE_DURATION = 1.0f;

// A broken "{0}" field in the text table shows the translation as it is rather than losing the panel.
std::string Translate(const businesslogic::II18nService& i18n, const std::string& key, int count) {
    std::string text = i18n.GetLocalizedTextByKey(key);
    try {
        return common::Format(text, count);
    } catch (const common::FormatError& error) {
        engine::EngineLog::Warning("Result text '{}': {}", key, error.what());
        return text;
    }
}

} // namespace

// The test for nothing picked comes first, so an empty quota (0 of 0) is NONE and not ALL. MOST
// needs strictly more than half: of 10 berries, 5 give SOME (10 > 10 fails) and 6 give MOST.
// Doubling avoids the rounding of an integer division.
UIGameOver::Result UIGameOver::ResultOf(int collected, int total) {
    if (collected <= 0) {
        return Result::NONE;
    }
    if (collected >= total) {
        return Result::ALL;
    }
    return collected * 2 > total ? Result::MOST : Result::SOME;
}

const char* UIGameOver::TitleKey(Result result) {
    switch (result) {
    case Result::ALL:
        return "level.result.title.all";
    case Result::MOST:
        return "level.result.title.most";
    case Result::SOME:
        return "level.result.title.some";
    case Result::NONE:
        break;
    }
    return "level.result.title.none";
}

int UIGameOver::RewardCount(Result result) {
    switch (result) {
    case Result::ALL:
        return 3;
    case Result::MOST:
        return 2;
    case Result::SOME:
    case Result::NONE:
        break;
    }
    return 0;
}

UIGameOver::UIGameOver(Widgets widgets, std::shared_ptr<audio::IAudioSound> openSound)
    : _widgets(std::move(widgets)), _openSound(std::move(openSound)) {
    // Checks the member, since the parameter has been moved from. The title, dim, card and berry
    // icon may be null, but entries of labels and rewardIcons are used unchecked and must not be.
    if (_widgets.winPanel == nullptr || _widgets.scoreText == nullptr || _widgets.looseText == nullptr) {
        throw std::invalid_argument("UIGameOver: the panel and both texts must be given");
    }
}

void UIGameOver::Awake() {
    _widgets.winPanel->SetActive(false);
    for (engine::Image* icon : _widgets.rewardIcons) {
        icon->gameObject().SetActive(false);
    }
    if (_widgets.dim != nullptr) {
        // Has to be read before ShowOpenAnimation sets the alpha to zero, or the fade would have
        // no target.
        _dimAlpha = _widgets.dim->GetColor().a;
    }
}

void UIGameOver::GameOver(const common::ILocator& locator) {
    if (_shown) {
        return;
    }
    // Set before the texts are touched, because a second pass would look up translated words as if
    // they were keys.
    _shown = true;
    const auto counter = locator.Get<businesslogic::ICounterService>();
    const auto i18n = locator.Get<businesslogic::II18nService>();
    _widgets.scoreText->SetText(Translate(*i18n, _widgets.scoreText->GetText(), counter->CollectedCount()));
    _widgets.looseText->SetText(
        Translate(*i18n, _widgets.looseText->GetText(), counter->TotalCount() - counter->CollectedCount()));
    const Result result = ResultOf(counter->CollectedCount(), counter->TotalCount());
    if (_widgets.title != nullptr) {
        _widgets.title->SetText(i18n->GetLocalizedTextByKey(TitleKey(result)));
    }
    for (engine::Text* label : _widgets.labels) {
        label->SetText(i18n->GetLocalizedTextByKey(label->GetText()));
    }
    if (_openSound != nullptr) {
        locator.Get<audio::IAudioService>()->PlaySound(_openSound, {}, false);
    }
    // Runs before the panel is activated, so the dim is already transparent when it first becomes
    // visible.
    ShowOpenAnimation();
    _widgets.winPanel->SetActive(true);
    ShowReward(RewardCount(result));
}

void UIGameOver::ShowReward(int count) {
    const bool tweens = gameObject().engine().GetSystem<engine::TweenSystem>() != nullptr;
    const auto picture = _widgets.berryIcon == nullptr ? nullptr : _widgets.berryIcon->GetTexture();
    // The count is capped by the icons available, and without a berry picture none is shown.
    for (int i = 0; i < count && i < static_cast<int>(_widgets.rewardIcons.size()); ++i) {
        engine::Image* icon = _widgets.rewardIcons[static_cast<std::size_t>(i)];
        if (picture == nullptr) {
            return;
        }
        icon->SetTexture(picture);
        icon->gameObject().SetActive(true);
        if (!tweens) {
            continue;
        }
        // Each berry pops in after the panel has slid down, one after another.
        engine::Transform& transform = icon->transform();
        // Zero scale keeps the active icon invisible during its delay. The delays are 0.5, 0.75
        // and 1.0 seconds, so the first pop starts halfway through the slide.
        transform.SetLocalScale(glm::vec3(0.0f));
        engine::Tweens::Scale(transform, glm::vec3(1.0f), REWARD_POP_SECONDS)
            ->SetEase(engine::Ease::OUT_BACK)
            .SetDelay(SLIDE_DURATION * 0.5 + REWARD_STAGGER_SECONDS * static_cast<float>(i))
            .SetUpdate(true);
    }
}

void UIGameOver::Update() {
    if (!_dimStart || _widgets.dim == nullptr) {
        return;
    }
    // Unscaled time keeps the fade going while game time is paused. With a stored alpha of 0.3,
    // 0.25 seconds give t = 0.5 and an alpha of 0.15; the clamp makes the last step land on
    // exactly 0.3.
    const double t = (gameObject().engine().time().UnscaledTimeSeconds() - *_dimStart) / DIM_FADE_SECONDS;
    glm::vec4 color = _widgets.dim->GetColor();
    color.a = _dimAlpha * static_cast<float>(std::clamp(t, 0.0, 1.0));
    _widgets.dim->SetColor(color);
    if (t >= 1.0) {
        _dimStart.reset();
    }
}

void UIGameOver::ShowOpenAnimation() {
    if (_widgets.dim != nullptr) {
        glm::vec4 color = _widgets.dim->GetColor();
        color.a = 0.0f;
        _widgets.dim->SetColor(color);
        // Started ahead of the tween check, so the dim fades even without a tween system.
        _dimStart = gameObject().engine().time().UnscaledTimeSeconds();
    }
    // Tweens need the platform's tween system; bare logic tests have none and just see the panel.
    if (gameObject().engine().GetSystem<engine::TweenSystem>() == nullptr) {
        return;
    }
    if (!_animationHelper) {
        _animationHelper.emplace();
    }
    engine::Transform* sliding = _widgets.card != nullptr ? _widgets.card : &_widgets.winPanel->transform();
    _animationHelper->SlideFromTop(sliding, SLIDE_DURATION, nullptr, true);
}

} // namespace ov::main
