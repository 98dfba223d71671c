/*
 * Runs the game through LevelGame and checks two things that must hold across scene changes:
 * buttons carry and play the click sound, and the drag threshold follows the screen density
 * without piling up. SilentButtons drives the real path from a press through ButtonSoundController
 * to the "SoundPlayer" object, where ClickSoundsPlaying counts the result. The tests share one
 * LevelGame, so each step goes on from the scene the previous one left active.
 */
#include "audio/IAudioService.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Button.h"
#include "main/audio/AudioSoundPlayer.h"
#include "main/audio/AudioSoundSO.h"
#include "main/audio/ButtonSoundController.h"
#include "main/gallery/WindowGalleryScene.h"
#include "main/level/controller/LevelGame.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace ov::main::testing {
namespace {

class ButtonsAndTouchAcrossScenes : public ::testing::Test {
protected:
    // Click sounds the effects player is playing now.
    int ClickSoundsPlaying() const {
        auto* player = game.engine.FindObjectByName("SoundPlayer")->GetComponent<AudioSoundPlayer>();
        int playing = 0;
        for (int i = 0; i < player->SourceCount(); ++i) {
            const engine::AudioSource& source = player->SourceAt(i);
            // A source may keep its clip after it has ended, so being busy is checked as well as
            // the name, and the clip is tested for null before its name is read.
            if (source.IsPlaying() && source.Clip() != nullptr &&
                source.Clip()->Name().find("button_click") != std::string::npos) {
                ++playing;
            }
        }
        return playing;
    }

    // Shows every button of the loaded scenes and the run's menu, lets their sound controllers start, then
    // presses each one alone and notes those that stayed silent. The sound switch is pressed twice: a click
    // that turns the sound off may itself be silent.
    std::vector<std::string> SilentButtons() {
        std::vector<engine::Button*> buttons = game.engine.FindObjectsOfType<engine::Button>(true);
        for (engine::Button* button : buttons) {
            // A button under an inactive parent stays inactive in the scene, so the walk goes up
            // to the root and switches on each ancestor.
            for (engine::Transform* t = &button->transform(); t != nullptr; t = t->Parent()) {
                t->gameObject().SetActive(true);
            }
        }
        game.RunFrame();
        const auto audio = game.AppLocator()->Get<audio::IAudioService>();
        std::vector<std::string> silent;
        for (engine::Button* button : buttons) {
            const auto* sound = button->gameObject().GetComponent<ButtonSoundController>();
            // A button with missing or wrong wiring is listed with a suffix and never pressed,
            // which tells it apart in the failure text from one that was pressed and stayed
            // silent.
            if (sound == nullptr || sound->buttonSound == nullptr ||
                sound->buttonSound->Name() != ButtonSoundController::CLICK_SOUND) {
                silent.push_back(button->gameObject().Name() + " (no click sound)");
                continue;
            }
            // The second press also puts the sound switch back, so buttons later in the list can
            // still be heard. One audible click of the two is enough, as heard adds both up.
            const int presses = button->gameObject().Name() == "SoundButton" ? 2 : 1;
            int heard = 0;
            for (int press = 0; press < presses; ++press) {
                // A click left over from the previous button would count for this one, so effects
                // are stopped first and a frame lets their routines end.
                audio->StopSounds();
                game.RunFrame();
                button->onClick.Invoke();
                // Counted right after the press with no frame between, so a short click cannot end
                // before it is seen.
                heard += ClickSoundsPlaying();
            }
            if (heard == 0) {
                silent.push_back(button->gameObject().Name());
            }
        }
        return silent;
    }

    // The load is asynchronous: frames run until the index becomes active, then one more lets the
    // new scene's objects start before a test looks at them.
    void LoadScene(int index) {
        game.engine.scenes().LoadSceneAsync(index);
        game.RunUntil([&] { return game.engine.scenes().ActiveSceneIndex() == index; });
        game.RunFrame();
    }

    float DragThreshold() const {
        return game.engine.GetSystem<engine::InputSystem>()->Events().PixelDragThreshold();
    }

    LevelGame game;
};

TEST_F(ButtonsAndTouchAcrossScenes, EveryButtonOfTheMenuTheLevelAndTheGalleryClicks) {
    game.StartLevel();
    EXPECT_EQ(SilentButtons(), std::vector<std::string>{});
    // The result and exit buttons lead back to the garden.
    game.RunUntil([this] {
        // The active index alone is not enough; loading must also be over before the next scene is
        // requested.
        return !game.Loading() && game.engine.scenes().ActiveSceneIndex() == engine::BuildIndex::GARDEN;
    });
    LoadScene(WindowGalleryScene::BUILD_INDEX);
    const auto silent = SilentButtons();
    EXPECT_EQ(silent, std::vector<std::string>{});
    // SilentButtons returns an empty list when it finds no buttons too, so these names prove that
    // the gallery's buttons were really searched.
    std::set<std::string> names;
    for (engine::Button* button : game.engine.FindObjectsOfType<engine::Button>(true)) {
        names.insert(button->gameObject().Name());
    }
    for (const char* name : {"CloseButton", "ActionButton", "OkButton", "ListButton", "Face"}) {
        EXPECT_TRUE(names.count(name)) << name;
    }
}

// The garden builds its windows and their list items after the scene's buttons got their sound; each of them
// must click too.
TEST_F(ButtonsAndTouchAcrossScenes, EveryButtonOfTheGardenAndItsWindowsCarriesTheClickSound) {
    // No level is started here: the game reaches the garden by itself from launch.
    game.RunUntil([this] {
        return !game.Loading() && game.engine.scenes().ActiveSceneIndex() == engine::BuildIndex::GARDEN;
    });
    game.RunFrame();
    std::set<std::string> names;
    std::vector<std::string> withoutSound;
    for (engine::Button* button : game.engine.FindObjectsOfType<engine::Button>(true)) {
        const std::string& name = button->gameObject().Name();
        names.insert(name);
        const auto* sound = button->gameObject().GetComponent<ButtonSoundController>();
        // Checks the wiring without pressing, so no button can open a window or leave the garden
        // during the loop.
        if (sound == nullptr || sound->buttonSound == nullptr ||
            sound->buttonSound->Name() != ButtonSoundController::CLICK_SOUND) {
            withoutSound.push_back(name);
        }
    }
    EXPECT_EQ(withoutSound, std::vector<std::string>{});
    for (const char* name : {"PlayButton", "StorageButton", "ShopButton", "RecipesButton", "CookButton",
                             "BuyButton", "Product.SugarPack", "Recipe.BlueberryLemonade"}) {
        EXPECT_TRUE(names.count(name)) << name;
    }
}

TEST_F(ButtonsAndTouchAcrossScenes, TheDragThresholdScalesWithDensityOnceInEveryScene) {
    auto* render = game.engine.GetSystem<engine::RenderSystem>();
    render->SetScreen(engine::ScreenInfo{540, 960, 540, 960, 160.0f});
    game.StartLevel();
    const float sparse = DragThreshold();
    game.BackToGarden();
    // The density changes between two level loads, so the second level has to read it afresh: 480
    // / 160 gives the factor 3 expected below.
    render->SetScreen(engine::ScreenInfo{540, 960, 540, 960, 480.0f});
    game.StartLevel();
    EXPECT_FLOAT_EQ(DragThreshold(), 3.0f * sparse);
    // The threshold a scene found goes back when it unloads, so scenes never compound the scaling.
    game.BackToGarden();
    game.RunFrame();
    EXPECT_FLOAT_EQ(DragThreshold(), 3.0f * sparse);
    // A third scene at the same density: if each scene multiplied what the last one left, the
    // threshold would by now be at least 9 times the sparse one.
    LoadScene(WindowGalleryScene::BUILD_INDEX);
    EXPECT_FLOAT_EQ(DragThreshold(), 3.0f * sparse);
}

} // namespace
} // namespace ov::main::testing
