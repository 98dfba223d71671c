/*
 * Checks how the level's result panel and the berry counter turn the counts of a finished level
 * into texts, a title, reward icons and a fade. Small fakes for the counter and the translations
 * are registered in a locator, which is handed to the view when the game ends. Tests set the fakes
 * first and then call GameOver, because the view takes its numbers and texts at that call and
 * keeps them. The fade test builds its own engine with a hand-driven clock, while the other tests
 * share a fixture and run no frames.
 */
#include "main/level/ui/UIGameOver.h"
#include "businesslogic/emitter/ICounterService.h"
#include "businesslogic/i18n/II18nService.h"
#include "data/locator/SimpleLocator.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "main/content/SimpleIconHolder.h"
#include "main/level/ui/UIBerriesCounter.h"
#include "main/menu/PictureLibrary.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace ov::main {
namespace {

// Describes a level that is already over: nothing is active and the emitted count equals the
// total. Tests set the two fields directly, and UpdateCollectedCount ignores its berry so that the
// numbers change only when a test changes them.
class FakeCounter : public businesslogic::ICounterService {
public:
    bool IsTotalCountObtained() const override { return true; }
    int ActiveCount() const override { return 0; }
    int CollectedCount() const override { return collected; }
    int EmittedCount() const override { return total; }
    int TotalCount() const override { return total; }
    void UpdateCollectedCount(const std::shared_ptr<const data::IHaveValidation>&) override {}
    std::shared_ptr<common::ILocator> GetLocator() const override { return nullptr; }
    void SetLocator(std::shared_ptr<common::ILocator>) override {}

    int collected = 0;
    int total = 0;
};

class FakeTexts : public businesslogic::II18nService {
public:
    // A missing key comes back in brackets, "missed" as "[missed]", so a test can tell an
    // untranslated text from a translated one.
    std::string GetLocalizedTextByKey(const std::string& key) const override {
        const auto it = texts.find(key);
        return it == texts.end() ? "[" + key + "]" : it->second;
    }
    std::shared_ptr<common::ILocator> GetLocator() const override { return nullptr; }
    void SetLocator(std::shared_ptr<common::ILocator>) override {}

    std::map<std::string, std::string> texts;
};

class UIGameOverTest : public ::testing::Test {
protected:
    // Builds the widgets by hand in place of a level scene. The body may use the locator, the
    // fakes and the pictures because their member initializers have already run.
    UIGameOverTest() {
        locator->Add<businesslogic::ICounterService>(counter).Add<businesslogic::II18nService>(i18n);
        engine::GameObject& root = engine.CreateObject("LevelUI");
        panel = &engine.CreateObject("WinPanel", &root.transform());
        UIGameOver::Widgets widgets;
        widgets.winPanel = panel;
        // A label starts out holding its translation key as its text, and the view replaces that
        // with the translation at GameOver.
        widgets.scoreText = &MakeText(root, "picked");
        widgets.looseText = &MakeText(root, "missed");
        // The title starts empty because its key is not fixed: the view picks one of the
        // level.result.title keys from the harvest.
        widgets.title = &MakeText(root, "");
        widgets.labels = {&MakeText(root, "button")};
        icon = &engine.CreateObject("Icon", &root.transform()).AddComponent<engine::Image>();
        // The berry icon needs a texture before the game ends, as the reward icons are expected to
        // take theirs from it.
        icon->SetTexture(pictures->Load("icons/berries/blueberry.png"));
        widgets.berryIcon = icon;
        for (int i = 0; i < 3; ++i) {
            widgets.rewardIcons.push_back(
                &engine.CreateObject("Reward", &root.transform()).AddComponent<engine::Image>());
        }
        view = &root.AddComponent<UIGameOver>(widgets, nullptr);
        counterText = &MakeText(root, "");
        berriesCounter = &root.AddComponent<UIBerriesCounter>(*counterText, *icon, pictures);
    }

    // The key serves both as the object's name and as the initial text, which is what the view
    // looks up later.
    engine::Text& MakeText(engine::GameObject& parent, const std::string& key) {
        engine::Text& text = engine.CreateObject(key, &parent.transform()).AddComponent<engine::Text>();
        text.SetText(key);
        return text;
    }

    engine::Engine engine;
    std::shared_ptr<PictureLibrary> pictures =
        std::make_shared<PictureLibrary>(std::vector<std::filesystem::path>{PictureLibrary::GeneratedRoot()});
    std::shared_ptr<data::SimpleLocator> locator = std::make_shared<data::SimpleLocator>();
    std::shared_ptr<FakeCounter> counter = std::make_shared<FakeCounter>();
    std::shared_ptr<FakeTexts> i18n = std::make_shared<FakeTexts>();
    // The engine owns the objects behind these plain pointers, so they are valid only while the
    // engine above lives.
    engine::GameObject* panel = nullptr;
    UIGameOver* view = nullptr;
    engine::Text* counterText = nullptr;
    engine::Image* icon = nullptr;
    UIBerriesCounter* berriesCounter = nullptr;
};

// The dim fades in where it stands, a half-second from clear to its own alpha, while the card drops.
TEST(UIGameOverDimTest, TheDimFadesInPlaceToItsOwnAlpha) {
    engine::Engine engine;
    std::int64_t clock = 0;
    engine.time().SetClock([&clock] { return clock; });
    auto locator = std::make_shared<data::SimpleLocator>();
    locator->Add<businesslogic::ICounterService>(std::make_shared<FakeCounter>())
        .Add<businesslogic::II18nService>(std::make_shared<FakeTexts>());
    engine::GameObject& root = engine.CreateObject("LevelUI");
    engine::GameObject& panel = engine.CreateObject("WinPanel", &root.transform());
    engine::Image& dim = engine.CreateObject("Dim", &panel.transform()).AddComponent<engine::Image>();
    // The alpha of 0.6 set here is the fade's target. The view has to remember it, since it makes
    // the dim clear when the game ends.
    dim.SetColor({0.2f, 0.1f, 0.3f, 0.6f});
    engine::GameObject& card = engine.CreateObject("Card", &panel.transform());
    UIGameOver::Widgets widgets;
    widgets.winPanel = &panel;
    widgets.card = &card.transform();
    widgets.dim = &dim;
    for (const char* key : {"picked", "missed"}) {
        engine::Text& text = engine.CreateObject(key, &root.transform()).AddComponent<engine::Text>();
        text.SetText(key);
        (key[0] == 'p' ? widgets.scoreText : widgets.looseText) = &text;
    }
    auto& view = root.AddComponent<UIGameOver>(widgets, nullptr);
    engine.RunOneFrame();
    const glm::vec3 dimAt = dim.transform().Position();

    view.GameOver(*locator);
    // The dim is already clear before the next frame, so it cannot flash at full strength first.
    EXPECT_EQ(dim.GetColor().a, 0.0f);
    std::vector<float> alphas;
    // 45 frames of 16666 microseconds make about 0.75 s, well past the half-second fade, so the
    // last samples lie on the plateau. Equal neighbours there still count as sorted.
    for (int frame = 0; frame < 45; ++frame) {
        clock += 1000000 / 60;
        engine.RunOneFrame();
        alphas.push_back(dim.GetColor().a);
        EXPECT_EQ(dim.transform().Position(), dimAt);
    }
    EXPECT_TRUE(std::is_sorted(alphas.begin(), alphas.end()));
    // Index 10 is the eleventh frame, about 0.18 s in, where the fade must be under way but not
    // finished.
    EXPECT_GT(alphas[10], 0.0f);
    EXPECT_LT(alphas[10], 0.6f);
    EXPECT_FLOAT_EQ(alphas.back(), 0.6f);
    // Only the alpha may change, so the tint is compared exactly with the colour set at the start.
    EXPECT_EQ(glm::vec3(dim.GetColor()), glm::vec3(0.2f, 0.1f, 0.3f));
}

// GameOver is not called and no frame is run, so creating the view must be enough to leave the
// panel inactive.
TEST_F(UIGameOverTest, ThePanelStaysHiddenUntilTheLevelEnds) {
    EXPECT_FALSE(panel->ActiveSelf());
    EXPECT_FALSE(view->IsShown());
}

// One harvest and what the panel should show for it. The missed text follows from total minus
// collected, and rewards is the number of reward icons left active.
struct ResultCase {
    int collected;
    int total;
    const char* picked;
    const char* missed;
    const char* title;
    int rewards;
};

// Readable parameter in test names and failure messages.
void PrintTo(const ResultCase& c, std::ostream* os) {
    *os << "collected=" << c.collected << " total=" << c.total << " picked=\"" << c.picked << "\""
        << " missed=\"" << c.missed << "\" title=\"" << c.title << "\" rewards=" << c.rewards;
}

class UIGameOverResultTest : public UIGameOverTest, public ::testing::WithParamInterface<ResultCase> {};

TEST_P(UIGameOverResultTest, FillsTheTextsAndTheTitleAndRewardFollowTheHarvest) {
    const ResultCase& c = GetParam();
    i18n->texts = {{"picked", "Picked: {0}"},
                   {"missed", "Missed: {0}"},
                   {"button", "Back"},
                   {"level.result.title.all", "All"},
                   {"level.result.title.most", "Most"},
                   {"level.result.title.some", "Some"},
                   {"level.result.title.none", "None"}};
    // The counts have to be in place before GameOver, which reads them once.
    counter->collected = c.collected;
    counter->total = c.total;
    view->GameOver(*locator);
    EXPECT_TRUE(panel->ActiveSelf());
    EXPECT_EQ(view->GetWidgets().scoreText->GetText(), c.picked);
    EXPECT_EQ(view->GetWidgets().looseText->GetText(), c.missed);
    EXPECT_EQ(view->GetWidgets().title->GetText(), c.title);
    EXPECT_EQ(view->GetWidgets().labels[0]->GetText(), "Back");
    int shown = 0;
    // Counts the active icons whichever ones they are, and requires each active one to share the
    // berry icon's texture.
    for (const engine::Image* reward : view->GetWidgets().rewardIcons) {
        shown += reward->gameObject().ActiveSelf() ? 1 : 0;
        if (reward->gameObject().ActiveSelf()) {
            EXPECT_EQ(reward->GetTexture(), icon->GetTexture());
        }
    }
    EXPECT_EQ(shown, c.rewards);
}

// The rows sit on the edges between titles. With 12 berries, 6 is exactly half and still "Some"
// with no reward, while 7 is more than half and becomes "Most" with two. 11 stays "Most", and only
// the full 12 gives "All" with three. Missed follows as 12 - 7 = 5.
INSTANTIATE_TEST_SUITE_P(Counts, UIGameOverResultTest,
                         ::testing::Values(ResultCase{0, 12, "Picked: 0", "Missed: 12", "None", 0},
                                           ResultCase{1, 12, "Picked: 1", "Missed: 11", "Some", 0},
                                           ResultCase{6, 12, "Picked: 6", "Missed: 6", "Some", 0},
                                           ResultCase{7, 12, "Picked: 7", "Missed: 5", "Most", 2},
                                           ResultCase{11, 12, "Picked: 11", "Missed: 1", "Most", 2},
                                           ResultCase{12, 12, "Picked: 12", "Missed: 0", "All", 3}));

// The text has one number to fill in, so a field {1} has no value. The panel must still open, with
// the raw text in place, and a key without translation must not stop it either.
TEST_F(UIGameOverTest, ABrokenNumberFieldShowsTheTextAsItIsAndAMissingKeyItsBrackets) {
    i18n->texts = {{"picked", "Picked: {1}"}};
    counter->collected = 3;
    counter->total = 10;
    view->GameOver(*locator);
    EXPECT_TRUE(panel->ActiveSelf());
    EXPECT_EQ(view->GetWidgets().scoreText->GetText(), "Picked: {1}");
    EXPECT_EQ(view->GetWidgets().looseText->GetText(), "[missed]");
}

TEST_F(UIGameOverTest, ASecondGameOverKeepsTheFirstResult) {
    i18n->texts = {{"picked", "Picked: {0}"}, {"missed", "Missed: {0}"}};
    counter->collected = 2;
    counter->total = 4;
    view->GameOver(*locator);
    // Were the second call to refresh the panel, the text would become "Picked: 4".
    counter->collected = 4;
    view->GameOver(*locator);
    EXPECT_EQ(view->GetWidgets().scoreText->GetText(), "Picked: 2");
}

TEST_F(UIGameOverTest, TheCounterShowsOnlyTheCollectedNumberBesideTheBerrysIcon) {
    counter->collected = 0;
    counter->total = 12;
    // Init alone must already show the current count. The total is kept for callers but stays out
    // of the text.
    berriesCounter->Init(*locator, SimpleIconHolder("icons/berries/cherry.png"));
    EXPECT_EQ(counterText->GetText(), "0");
    EXPECT_EQ(berriesCounter->TotalCount(), 12);
    EXPECT_NE(icon->GetTexture(), nullptr);
    counter->collected = 7;
    // The new count is shown after this explicit call, made here by the test.
    berriesCounter->UpdateCounterUI();
    EXPECT_EQ(counterText->GetText(), "7");
}

} // namespace
} // namespace ov::main
