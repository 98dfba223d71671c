/*
 * Drives the menu's buttons by invoking their onClick actions directly, so no pointer position or
 * hit test is involved, and then reads which button objects are active. The first fixture runs a
 * whole game, because what the menu shows and whether it pauses time depend on whether the garden
 * or a level is loaded. The second fixture builds a menu on a bare engine to check the two
 * switches for both saved flags. The menu button toggles, so the order and number of taps in a
 * test decide whether the menu is open at each check.
 */
#include "businesslogic/i18n/II18nService.h"
#include "businesslogic/i18n/LocaleSettingsFile.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "main/about/AboutWindowView.h"
#include "main/level/controller/LevelGame.h"
#include "main/menu/IconSwitcher.h"
#include "main/menu/LanguageButton.h"
#include "main/meta/UIMainMenu.h"

#include <filesystem>

#include <gtest/gtest.h>

#include <vector>

namespace ov::main {
namespace {

class MainMenuControllerTest : public ::testing::Test {
protected:
    // The flags come back in the order sound, music, exit, and the expected vectors rely on it:
    // {true, true, false} is the open garden menu. The language and about buttons are left out and
    // have their own tests.
    std::vector<bool> Visible() const {
        const auto& b = game.menu->GetButtons();
        return {b.soundButton->gameObject().ActiveSelf(), b.musicButton->gameObject().ActiveSelf(),
                b.exitButton->gameObject().ActiveSelf()};
    }

    // Toggles: from a closed menu the first call opens and the second closes. Anything else that
    // closes the menu, such as a scene load, makes the next call an opening one.
    void TapMenu() { game.menu->GetButtons().menuButton->onClick.Invoke(); }

    testing::LevelGame game;
};

TEST_F(MainMenuControllerTest, TheGardenMenuShowsSoundAndMusicButNeverExit) {
    EXPECT_EQ(Visible(), (std::vector<bool>{false, false, false}));
    TapMenu();
    EXPECT_TRUE(game.menu->IsMenuOpened());
    EXPECT_EQ(Visible(), (std::vector<bool>{true, true, false}));
    TapMenu();
    EXPECT_EQ(Visible(), (std::vector<bool>{false, false, false}));
}

TEST_F(MainMenuControllerTest, TheLevelMenuShowsExitToo) {
    game.StartLevel();
    TapMenu();
    EXPECT_EQ(Visible(), (std::vector<bool>{true, true, true}));
}

TEST_F(MainMenuControllerTest, LoadingASceneClosesAnOpenMenu) {
    TapMenu();
    // The menu is left open on purpose, so that only the scene load can have closed it.
    game.StartLevel();
    EXPECT_FALSE(game.menu->IsMenuOpened());
    EXPECT_EQ(Visible(), (std::vector<bool>{false, false, false}));
}

TEST_F(MainMenuControllerTest, ExitRunsTheLevelsQuitThenClosesTheMenu) {
    LevelController& level = game.StartLevel();
    TapMenu();
    game.menu->GetButtons().exitButton->onClick.Invoke();
    // The RESULT phase shows that the exit button reached the level's own quit, and the next check
    // shows that the menu closed as well.
    EXPECT_EQ(level.GetPhase(), LevelController::Phase::RESULT);
    EXPECT_FALSE(game.menu->IsMenuOpened());
}

TEST_F(MainMenuControllerTest, TheLevelHoldsStillWhileItsMenuIsOpenAndTheGardenDoesNot) {
    TapMenu();
    EXPECT_EQ(game.engine.time().TimeScale(), 1.0f) << "the garden's menu pauses nothing";
    TapMenu();
    game.StartLevel();
    TapMenu();
    EXPECT_EQ(game.engine.time().TimeScale(), 0.0f);
    TapMenu();
    EXPECT_EQ(game.engine.time().TimeScale(), 1.0f);
    // Leaving through the exit with the menu open resumes the game for the result panel and the garden.
    TapMenu();
    // This path closes the menu without the menu button, so the time scale must come back to 1
    // here too, or the result panel would stand still.
    game.menu->GetButtons().exitButton->onClick.Invoke();
    EXPECT_EQ(game.engine.time().TimeScale(), 1.0f);
}

TEST_F(MainMenuControllerTest, AnEarlierLevelsQuitIsReplacedNotAdded) {
    int first = 0;
    int second = 0;
    const auto& exit = *game.menu->GetButtons().exitButton;
    game.menu->InitExitButton(common::Action<>::From([&] { ++first; }));
    // Each action has its own counter: if the second call added to the first instead of replacing
    // it, one press would leave both at 1 rather than 0 and 1.
    game.menu->InitExitButton(common::Action<>::From([&] { ++second; }));
    TapMenu();
    exit.onClick.Invoke();
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_FALSE(game.menu->IsMenuOpened());
}

TEST_F(MainMenuControllerTest, TheLanguageSwitchShowsInTheGardenOnly) {
    const engine::Button& language = *game.menu->GetButtons().languageButton;
    TapMenu();
    EXPECT_TRUE(language.gameObject().ActiveSelf());
    TapMenu();
    game.StartLevel();
    TapMenu();
    EXPECT_FALSE(language.gameObject().ActiveSelf());
}

TEST_F(MainMenuControllerTest, TheLanguageSwitchOpensTheGardenAgainInTheNextLanguageAndKeepsIt) {
    engine::Button& language = *game.menu->GetButtons().languageButton;
    // The label and the text service are fetched before the switch and read again after the
    // reload. That checks that the same menu and service change language, not that new ones are
    // made.
    const auto& label = language.gameObject().GetComponent<LanguageButton>()->Label();
    const auto texts = game.AppLocator()->Get<businesslogic::II18nService>();
    EXPECT_EQ(texts->GetLocalizedTextByKey("shop.title"), "Shop");
    TapMenu();
    EXPECT_EQ(label.GetText(), "EN");

    language.onClick.Invoke();
    // The press only starts the reload, so the new language is checked after frames have run until
    // loading ends.
    EXPECT_TRUE(game.Loading());
    EXPECT_TRUE(game.RunUntil([this] { return !game.Loading(); }));
    EXPECT_EQ(game.engine.scenes().ActiveSceneIndex(), engine::BuildIndex::GARDEN);
    EXPECT_EQ(label.GetText(), "DE");
    EXPECT_EQ(texts->GetLocalizedTextByKey("shop.title"), "Laden");
    EXPECT_FALSE(game.menu->IsMenuOpened());
    const std::filesystem::path settings = std::filesystem::path(game.engine.application().DataPath()) /
                                           businesslogic::LocaleSettingsFile::FILE_NAME;
    // Checks only that the choice was written to disk, not what the file holds.
    EXPECT_TRUE(std::filesystem::exists(settings));
}

// The switches show the saved flag at once and change picture on every press. A menu of its own, never
// started, so no audio controller has wired it already.
class MainMenuSwitchTest : public ::testing::TestWithParam<bool> {
protected:
    // The declaration order matters: the menu is created from the engine and the pictures, so both
    // must be initialised before it, and they are destroyed after it.
    engine::Engine engine;
    PictureLibrary pictures{{PictureLibrary::GeneratedRoot()}};
    MainMenuController& menu = MainMenuController::Create(engine.CreateObject("App"), pictures);
};

TEST_P(MainMenuSwitchTest, SoundAndMusicShowTheFlagAndSwitchOnEveryTap) {
    const bool state = GetParam();
    for (engine::Button* button : {menu.GetButtons().soundButton, menu.GetButtons().musicButton}) {
        int presses = 0;
        // The counter belongs to one pass of the loop, so presses of the sound button are not
        // added to those of the music button.
        const auto onClick = common::Action<>::From([&] { ++presses; });
        if (button == menu.GetButtons().soundButton) {
            menu.InitSoundButton(onClick, state);
        } else {
            menu.InitMusicButton(onClick, state);
        }
        const auto& switcher = *button->gameObject().GetComponent<IconSwitcher>();
        // With a saved flag of false the icon check goes false, true, false over the two presses;
        // with true it goes true, false, true. The action must have run both times, whichever way
        // the switch went.
        EXPECT_EQ(switcher.ShowsFirstIcon(), state);
        button->onClick.Invoke();
        EXPECT_EQ(switcher.ShowsFirstIcon(), !state);
        button->onClick.Invoke();
        EXPECT_EQ(switcher.ShowsFirstIcon(), state);
        EXPECT_EQ(presses, 2);
    }
}

// Runs the switch test twice, once with false and once with true as the saved flag.
INSTANTIATE_TEST_SUITE_P(SavedFlags, MainMenuSwitchTest, ::testing::Bool());

TEST_F(MainMenuControllerTest, EveryButtonShowsADrawnPicture) {
    const auto& b = game.menu->GetButtons();
    for (engine::Button* button :
         {b.menuButton, b.soundButton, b.musicButton, b.exitButton, b.languageButton}) {
        const auto* image = button->gameObject().GetComponent<engine::Image>();
        ASSERT_NE(image, nullptr);
        EXPECT_NE(image->GetTexture(), nullptr) << button->gameObject().Name();
    }
}

TEST_F(MainMenuControllerTest, TheAboutButtonShowsInBothScenesAndOpensTheAboutWindowWithTheGamesTexts) {
    engine::Button* about = game.menu->GetButtons().aboutButton;
    ASSERT_NE(about, nullptr);
    TapMenu();
    ASSERT_TRUE(about->gameObject().ActiveSelf());
    about->onClick.Invoke();
    auto* window = game.engine.FindObjectOfType<AboutWindowView>();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->IsOpen());
    const auto texts = game.app->AppLocator()->Get<businesslogic::II18nService>();
    // Compared with the service's own text instead of a fixed string, so the check holds in
    // whichever language the game starts.
    EXPECT_EQ(window->GetParts().aboutInfo->GetText(), texts->GetLocalizedTextByKey("about.message"));
    EXPECT_NE(window->GetParts().credentials->GetText().find("<link="), std::string::npos);
    // The menu is still open beneath the window, so this tap closes it, and the one after the
    // level has loaded opens it again.
    TapMenu();
    game.StartLevel();
    TapMenu();
    EXPECT_TRUE(about->gameObject().ActiveSelf()) << "the menu and its window live for the whole run";
}

TEST_F(MainMenuControllerTest, AWindowThatOpensClosesTheMenuButTheAboutWindowClosesItAsItCloses) {
    auto* bar = game.engine.FindObjectOfType<UIMainMenu>();
    ASSERT_NE(bar, nullptr);
    TapMenu();
    bar->shopButton->onClick.Invoke();
    EXPECT_FALSE(game.menu->IsMenuOpened()) << "the menu would cover the shop's close badge";
    EXPECT_EQ(Visible(), (std::vector<bool>{false, false, false}));

    TapMenu();
    EXPECT_TRUE(game.menu->IsMenuOpened()) << "the menu opens above an open window";
    game.menu->GetButtons().aboutButton->onClick.Invoke();
    auto* about = game.engine.FindObjectOfType<AboutWindowView>();
    ASSERT_NE(about, nullptr);
    EXPECT_TRUE(about->IsOpen());
    EXPECT_TRUE(game.menu->IsMenuOpened()) << "the about window stands over the menu it was opened from";
    // Hiding the window is what closes the menu here; the menu button is not touched.
    about->Hide();
    EXPECT_FALSE(game.menu->IsMenuOpened());

    TapMenu();
    game.menu->GetButtons().aboutButton->onClick.Invoke();
    // If each opening left one more closing toggle behind, this second Hide would run two of them
    // and the menu would end up open.
    about->Hide();
    EXPECT_FALSE(game.menu->IsMenuOpened()) << "a second opening closes it once, not twice";
}

} // namespace
} // namespace ov::main
