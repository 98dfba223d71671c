/*
 * Runs the game's start-up from content loading to the open garden and checks service
 * registration, the loading screen, and when and what the game saves. A test may first prepare
 * content or a save file, then calls Start, steps frames by hand and compares the live services
 * with the file on disk. Saves are written and read back through a second PlayerProfileFactory
 * with its own locator, so the comparison does not lean on the running game's memory. Anything
 * that shapes start-up, such as the data path or an existing save, has to be in place before
 * Start.
 */
#include "adapter/consent/IConsentViewFactory.h"
#include "adapter/level/ITouchEventsObserver.h"
#include "adapter/tutorial/ICharacterSpeechModelFactory.h"
#include "adapter/tutorial/ITutorialModelFactory.h"
#include "adapter/tutorial/ITutorialViewFactory.h"
#include "businesslogic/ads/IAdService.h"
#include "businesslogic/ads/IAdSettingsFactory.h"
#include "businesslogic/ads/IRewardedGoldService.h"
#include "businesslogic/analytics/IAnalyticsService.h"
#include "businesslogic/analytics/ICrashReportService.h"
#include "businesslogic/debug/DebugService.h"
#include "businesslogic/i18n/II18nFactory.h"
#include "businesslogic/i18n/II18nService.h"
#include "businesslogic/i18n/ILocaleService.h"
#include "businesslogic/profile/IPlayerProfileService.h"
#include "businesslogic/save/FileService.h"
#include "businesslogic/save/ISaveStatusService.h"
#include "businesslogic/save/JsonService.h"
#include "businesslogic/save/SerializeService.h"
#include "businesslogic/service/HarvestRecord.h"
#include "businesslogic/service/IBushService.h"
#include "businesslogic/service/IDateTimeService.h"
#include "businesslogic/service/IDelayedTaskService.h"
#include "businesslogic/service/IGameLoopService.h"
#include "businesslogic/service/IGardenService.h"
#include "businesslogic/service/IMessageService.h"
#include "businesslogic/service/IRecipeService.h"
#include "businesslogic/service/ISceneLoadingService.h"
#include "businesslogic/service/IShopService.h"
#include "businesslogic/service/IStorageService.h"
#include "businesslogic/service/ITimerService.h"
#include "businesslogic/trigger/ITriggerService.h"
#include "businesslogic/tutorial/TutorialService.h"
#include "common/locator/LocatorErrors.h"
#include "data/factory/GameSettingsFactory.h"
#include "data/locator/SimpleLocator.h"
#include "data/profile/PlayerProfileEntity.h"
#include "engine/core/ApplicationServices.h"
#include "engine/core/Engine.h"
#include "engine/core/PosixFileSystem.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Button.h"
#include "main/app/AppController.h"
#include "main/app/GameBootstrap.h"
#include "main/app/LoadingScreenView.h"
#include "main/app/ReturningPlayerSave.h"
#include "main/consent/ConsentView.h"
#include "main/content/PlayerProfileFactory.h"
#include "main/level/controller/HarvestMoment.h"
#include "main/ui/ToastView.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

namespace ov::main {
namespace {

namespace fs = std::filesystem;

// The real game's start-up on an engine without a backend: the clock steps 1/60 s per frame and the data
// folder is a fresh temporary one.
class AppStartUpTest : public ::testing::Test {
protected:
    AppStartUpTest() {
        // Process id and counter together give every fixture its own folder, also when several
        // test processes run at once.
        static std::atomic<int> counter{0};
        dataDir = fs::temp_directory_path() /
                  ("orvanta-startup-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        fs::remove_all(dataDir);
        fs::create_directories(dataDir);
        engine.time().SetClock([this] { return clockMicros; });
        engine.application().SetDataPath(dataDir.string());
        // The consent panels grow in with a tween.
        engine.AddSystem(std::make_unique<engine::TweenSystem>());
        content = GameBootstrap::LoadContent(engine);
    }

    ~AppStartUpTest() override {
        // With an error code, a folder that cannot be deleted is ignored; throwing from a
        // destructor would end the test run.
        std::error_code ignored;
        fs::remove_all(dataDir, ignored);
    }

    // Content is passed on without a move, so the fixture's settings stay usable for Factory and
    // for the expected values after start-up.
    AppController& Start() {
        GameBootstrap::RegisterScenes(engine);
        controller = &GameBootstrap::CreateApplication(engine, content);
        return *controller;
    }

    void RunFrame() {
        clockMicros += 16667;
        engine.RunOneFrame();
    }

    // Gives up after 120 frames, about two seconds of game time. The ASSERT leaves only this
    // helper when it fails, so the calling test still carries on with its next line.
    void RunUntilGardenOpens() {
        for (int frame = 0; frame < 120 && engine.scenes().ActiveSceneIndex() != engine::BuildIndex::GARDEN;
             ++frame) {
            RunFrame();
        }
        ASSERT_EQ(engine.scenes().ActiveSceneIndex(), engine::BuildIndex::GARDEN);
    }

    fs::path SavePath() const { return dataDir / "orvanta_save_1"; }

    // The temporary stream is flushed and closed at the end of the statement, so the file is
    // complete when this returns.
    static void WriteFile(const fs::path& path, const std::string& text) { std::ofstream(path) << text; }

    // A new profile meets the privacy notice when the garden opens; the player reads it and closes it.
    void ClosePrivacyNotice() {
        ConsentView* notice = nullptr;
        // The search comes before the frame in each pass, so a notice that is found gets one more
        // frame before its button is pressed. The wait is limited to 60 frames, about one second.
        for (int frame = 0; frame < 60 && notice == nullptr; ++frame) {
            for (ConsentView* view : engine.FindObjectsOfType<ConsentView>(false)) {
                notice = view->IsHidden() ? notice : view;
            }
            RunFrame();
        }
        ASSERT_NE(notice, nullptr) << "the privacy notice never showed";
        notice->actionButton->onClick.Invoke();
        RunFrame();
    }
    // Reads the raw bytes, white space included, so two results can be compared for an untouched
    // file. A file that cannot be opened gives an empty string.
    static std::string ReadAll(const fs::path& path) {
        std::ifstream file(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    }

    // A profile factory of its own, reading what the game wrote.
    std::shared_ptr<PlayerProfileFactory> Factory() {
        // Has only the services that saving and loading need. They are built with the same locator
        // they are added to, so they can find one another through it.
        auto locator = std::make_shared<data::SimpleLocator>();
        locator->Add<businesslogic::IDebugService>(std::make_shared<businesslogic::DebugService>());
        locator->Add<businesslogic::IFileService>(std::make_shared<businesslogic::FileService>(
            locator, std::make_shared<engine::PosixFileSystem>(), dataDir));
        locator->Add<businesslogic::IJsonService>(std::make_shared<businesslogic::JsonService>());
        locator->Add<data::IGameSettingsFactory>(
            std::make_shared<data::GameSettingsFactory>(content.gameSettings));
        locator->Add<businesslogic::ISerializeService>(
            std::make_shared<businesslogic::SerializeService>(locator));
        // Changes the settings object that content points to, not a copy. The path is the
        // fixture's dataDir, even if a test has given the engine another data path.
        content.playerSettings->SetPersistentDataPath(dataDir.string());
        // The member keeps the locator alive after this call returns; the next call of Factory
        // replaces it.
        factoryLocator = locator;
        return std::make_shared<PlayerProfileFactory>(content.playerSettings, locator);
    }

    // Builds a new factory and loads again on each call, so a result is a snapshot. Call it again
    // after a later save instead of reusing an earlier one.
    std::shared_ptr<data::IPlayerProfileEntity> Saved() { return Factory()->Create(); }

    // Needs Start first. A type that is not registered makes the locator throw NotImplementedError
    // rather than return null.
    template <typename T> std::shared_ptr<T> Get() const { return controller->AppLocator()->Get<T>(); }

    engine::Engine engine;
    std::int64_t clockMicros = 0;
    fs::path dataDir;
    GameContent content;
    AppController* controller = nullptr;
    std::shared_ptr<common::ILocator> factoryLocator;
};

TEST_F(AppStartUpTest, RegistersTheServicesInTheirFixedOrder) {
    Start();
    using Check = std::function<bool(const std::shared_ptr<common::ILocatable>&)>;
    // The null pointers passed in only carry a type and are never dereferenced. The returned check
    // tells whether a locatable can be cast to that type, whatever its concrete class is.
    auto is = [](auto* typed) -> Check {
        using T = std::remove_pointer_t<decltype(typed)>;
        return [](const std::shared_ptr<common::ILocatable>& l) {
            return std::dynamic_pointer_cast<T>(l) != nullptr;
        };
    };
    // Position counts as well as presence: a new service needs its entry at the place where it is
    // registered, or the entries after it fail too.
    const std::vector<std::pair<const char*, Check>> expected = {
        {"IDebugService", is((businesslogic::IDebugService*)nullptr)},
        {"IAppContext", is((businesslogic::IAppContext*)nullptr)},
        {"ISceneLoadingService", is((businesslogic::ISceneLoadingService*)nullptr)},
        {"IStorageService", is((businesslogic::IStorageService*)nullptr)},
        {"HarvestRecord", is((businesslogic::HarvestRecord*)nullptr)},
        {"IDateTimeService", is((businesslogic::IDateTimeService*)nullptr)},
        {"IFileService", is((businesslogic::IFileService*)nullptr)},
        {"IJsonService", is((businesslogic::IJsonService*)nullptr)},
        {"IGameSettingsFactory", is((data::IGameSettingsFactory*)nullptr)},
        {"ISerializeService", is((businesslogic::ISerializeService*)nullptr)},
        {"IMessageService", is((businesslogic::IMessageService*)nullptr)},
        {"IDelayedTaskService", is((businesslogic::IDelayedTaskService*)nullptr)},
        {"ITimerService", is((businesslogic::ITimerService*)nullptr)},
        {"ITouchEventsObserver", is((adapter::ITouchEventsObserver*)nullptr)},
        {"IRecipeService", is((businesslogic::IRecipeService*)nullptr)},
        {"IShopService", is((businesslogic::IShopService*)nullptr)},
        {"IGardenService", is((businesslogic::IGardenService*)nullptr)},
        {"IGameLoopService", is((businesslogic::IGameLoopService*)nullptr)},
        {"IBushService", is((businesslogic::IBushService*)nullptr)},
        {"ITriggerService", is((businesslogic::ITriggerService*)nullptr)},
        {"IPlayerProfileService", is((businesslogic::IPlayerProfileService*)nullptr)},
        {"II18nFactory", is((businesslogic::II18nFactory*)nullptr)},
        {"II18nService", is((businesslogic::II18nService*)nullptr)},
        {"ILocaleService", is((businesslogic::ILocaleService*)nullptr)},
        {"IConsentViewFactory", is((adapter::IConsentViewFactory*)nullptr)},
        {"IAdService", is((businesslogic::IAdService*)nullptr)},
        {"IAdSettingsFactory", is((businesslogic::IAdSettingsFactory*)nullptr)},
        {"IRewardedGoldService", is((businesslogic::IRewardedGoldService*)nullptr)},
        // A new player has not passed the tutorial.
        {"TutorialService", is((businesslogic::TutorialService*)nullptr)},
        {"ICharacterSpeechModelFactory", is((adapter::ICharacterSpeechModelFactory*)nullptr)},
        {"ITutorialModelFactory", is((adapter::ITutorialModelFactory*)nullptr)},
        {"ITutorialViewFactory", is((adapter::ITutorialViewFactory*)nullptr)},
        {"ICrashReportService", is((businesslogic::ICrashReportService*)nullptr)},
        {"IAnalyticsService", is((businesslogic::IAnalyticsService*)nullptr)},
        {"ISaveStatusService", is((businesslogic::ISaveStatusService*)nullptr)},
        {"HarvestMoment", is((HarvestMoment*)nullptr)},
    };
    const auto all = controller->AppLocator()->GetAll();
    // The sizes must match before the loop, which uses one index for both lists.
    ASSERT_EQ(all.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_TRUE(expected[i].second(all[i])) << "entry " << i << " should be " << expected[i].first;
    }
}

TEST_F(AppStartUpTest, FirstRunTakesTheDefaultProfileAndWritesNothingUpToTheGarden) {
    Start();
    const auto& defaults = *content.playerSettings->DefaultPlayerProfile();
    const auto metaContext = controller->AppContext()->GetMetaContext();
    EXPECT_EQ(metaContext->Gold().Field(), defaults.GoldData());

    // A cast to a reference throws std::bad_cast if the default profile has another type, so the
    // test ends here instead of reading through a null pointer.
    const auto& profileAsset = dynamic_cast<const PlayerProfileSO&>(defaults);
    const auto& stored = metaContext->Storage()->Ingredients();
    // Both lists are walked side by side below, so equal sizes keep the iterator from running past
    // the end. The walk also requires the storage to keep the order of the asset.
    ASSERT_EQ(stored.Count(), profileAsset.DefaultIngredientsData().size());
    auto entry = stored.begin();
    for (const auto& ingredient : profileAsset.DefaultIngredientsData()) {
        EXPECT_EQ(entry->first, ingredient->Ingredient());
        EXPECT_EQ(entry->second, ingredient->Amount());
        ++entry;
    }
    ASSERT_EQ(metaContext->Recipes().size(), profileAsset.DefaultRecipes().size());
    EXPECT_EQ(metaContext->Recipes().front(), profileAsset.DefaultRecipes().front()->EntityID());

    // Start-up and the loading screen write nothing; the first save is the privacy notice being closed, and
    // the garden's tutorial shows its first step after it.
    for (int frame = 0; frame < 120 && engine.scenes().ActiveSceneIndex() != engine::BuildIndex::GARDEN;
         ++frame) {
        // Looked at before each frame, so the first failing frame number points to the step that
        // wrote too early.
        EXPECT_FALSE(fs::exists(SavePath())) << "frame " << frame;
        RunFrame();
    }
    ASSERT_EQ(engine.scenes().ActiveSceneIndex(), engine::BuildIndex::GARDEN);
    // The privacy notice waits for the player and the tutorial waits for it: nothing is saved yet.
    RunFrame();
    EXPECT_FALSE(fs::exists(SavePath()));
    ClosePrivacyNotice();
    // Ten frames give the tutorial time to show its first step and save it, which is the step 0
    // expected below.
    for (int frame = 0; frame < 10; ++frame) {
        RunFrame();
    }
    EXPECT_TRUE(Saved()->PrivacyPolicyConsent());
    EXPECT_EQ(*Saved()->TutorialPassedSteps(), std::vector<int>{0});
    EXPECT_EQ(engine.application().TargetFrameRate(), 60);
}

TEST_F(AppStartUpTest, PlayerWhoPassedTheTutorialGetsNoTutorialRegistration) {
    // Written before Start because the saved profile decides during start-up whether the tutorial
    // is registered.
    testing::WriteReturningPlayerSave(content, dataDir);
    Start();
    try {
        Get<businesslogic::TutorialService>();
        // Reached only if Get returns, which means that the service exists although the tutorial
        // is passed.
        ADD_FAILURE() << "the tutorial service was registered";
    } catch (const common::NotImplementedError& error) {
        EXPECT_EQ(std::string(error.what()),
                  "Locatable object is not available: ov::businesslogic::TutorialService");
    }
    for (const auto& locatable : controller->AppLocator()->GetAll()) {
        EXPECT_EQ(std::dynamic_pointer_cast<adapter::ITutorialViewFactory>(locatable), nullptr);
    }
    // Read after Start, so the comparison covers the frames from here until one frame after the
    // garden opens.
    const std::string written = ReadAll(SavePath());
    RunUntilGardenOpens();
    RunFrame();
    EXPECT_EQ(ReadAll(SavePath()), written) << "the garden shows no step and saves nothing";
}

TEST_F(AppStartUpTest, GardenStartsLoadingOnlyInTheFrameAfterTheTextTableIsReady) {
    Start();
    const auto i18nFactory = Get<businesslogic::II18nFactory>();
    ASSERT_EQ(i18nFactory->GetLoadingState(), data::LoadingState::LOADING);
    // Frames are counted from 1, so -1 safely means that the event has not been seen yet.
    int readyFrame = -1;
    int loadRequestedFrame = -1;
    for (int frame = 1; frame <= 30 && loadRequestedFrame < 0; ++frame) {
        RunFrame();
        // The second condition covers a load that is requested and finished within one frame, when
        // IsLoading would no longer show it.
        if (engine.scenes().IsLoading() || engine.scenes().ActiveSceneIndex() == engine::BuildIndex::GARDEN) {
            loadRequestedFrame = frame;
        }
        // Checked after the load in the same pass, so if both happen in one frame they get the
        // same number and the final check fails.
        if (readyFrame < 0 && i18nFactory->GetLoadingState() == data::LoadingState::READY) {
            readyFrame = frame;
        }
    }
    ASSERT_GT(readyFrame, 0);
    // If the table is ready after frame 2, for example, the load has to be seen after frame 3,
    // neither sooner nor later.
    EXPECT_EQ(loadRequestedFrame, readyFrame + 1);
}

TEST_F(AppStartUpTest, LoadingScreenShowsTheLocalizedTitleUntilTheGardenOpens) {
    Start();
    auto* screen = engine.FindObjectOfType<LoadingScreenView>();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->Title(), "") << "no bracketed key while the table loads";
    RunFrame();
    RunFrame();
    EXPECT_EQ(screen->Title(), Get<businesslogic::II18nService>()->GetLocalizedTextByKey("loading.title"));
    // The comparison above would also pass if both sides held the bracketed key of a missing text;
    // this check rules that out.
    EXPECT_NE(screen->Title().front(), '[');
    // Subscribed before the garden opens, so that the list would also show a second or an early
    // announcement.
    std::vector<data::GameStage> stages;
    Get<businesslogic::ISceneLoadingService>()->OnSceneChanged().Add(
        common::Action<data::GameStage>::From([&stages](data::GameStage stage) { stages.push_back(stage); }));
    RunUntilGardenOpens();
    EXPECT_NE(engine.FindObjectOfType<LoadingScreenView>(), nullptr)
        << "up until the loaded scene is announced";
    RunFrame();
    EXPECT_EQ(stages, (std::vector<data::GameStage>{data::GameStage::META}));
    EXPECT_EQ(engine.FindObjectOfType<LoadingScreenView>(), nullptr);
}

TEST_F(AppStartUpTest, UnlockingARecipeWritesTheSaveFile) {
    testing::WriteReturningPlayerSave(content, dataDir);
    Start();
    RunUntilGardenOpens();
    // With the old save gone, a file that exists later can only come from the unlock.
    fs::remove(SavePath());
    // The fallback is a temporary vector, so the conditional yields a vector of its own, and the
    // const reference keeps it alive to the end of the test.
    const auto& recipes = content.gameSettings ? Get<data::IGameSettingsFactory>()->Recipes()
                                               : std::vector<std::shared_ptr<data::IRecipeEntity>>{};
    ASSERT_FALSE(recipes.empty());
    ASSERT_FALSE(fs::exists(SavePath()));
    Get<businesslogic::IRecipeService>()->UnlockRecipe(recipes.back());
    ASSERT_TRUE(fs::exists(SavePath()));
    // A newly unlocked recipe is expected at the end of the saved list.
    EXPECT_EQ(Saved()->Recipes().back(), recipes.back()->EntityID());
}

TEST_F(AppStartUpTest, QuitDuringTheFirstLoadingScreenSavesTheStoredBushes) {
    Start();
    Get<businesslogic::IStorageService>()->AddGold(5);
    // Adding gold may already have saved. Without the file, only a save made by Quit can satisfy
    // the next check; removing a file that does not exist is no error.
    fs::remove(SavePath());
    engine.Quit();
    ASSERT_TRUE(fs::exists(SavePath()));
    const auto saved = Saved();
    const auto& defaults =
        dynamic_cast<const PlayerProfileSO&>(*content.playerSettings->DefaultPlayerProfile());
    EXPECT_EQ(saved->GoldData(), defaults.GoldData() + 5);
    // The garden has not opened yet, so the saved bush has to come from the loaded profile and not
    // from objects in the scene.
    ASSERT_EQ(saved->BushesMetaData().size(), 1u);
    EXPECT_EQ(saved->BushesMetaData()[0].BushID, defaults.DefaultBush()->EntityID());
}

TEST_F(AppStartUpTest, GoingToTheBackgroundSaves) {
    Start();
    RunUntilGardenOpens();
    engine.SetPaused(true);
    // No save exists when a new player reaches the garden, because the privacy notice is still
    // open, so the file must come from the pause.
    EXPECT_TRUE(fs::exists(SavePath()));
}

TEST_F(AppStartUpTest, RecordsOfUnknownContentSurviveAndKeepTheirIdentity) {
    const auto factory = Factory();
    const auto defaults = factory->GetDefaultProfile();
    const int knownBush = defaults->BushesMetaData()[0].BushID;
    // Ingredient -424242 and bush type -515151 stand for content this build does not know. The
    // bush with identity 0 is known, the one with identity 3 is not.
    data::PlayerProfileEntity stored(defaults->EntityID(), 40, {{-424242, 6}},
                                     {{0, knownBush, 0, 0}, {3, -515151, 1, 0}}, defaults->Recipes(), 0,
                                     false, std::make_shared<std::vector<int>>(), true, true, 0);
    factory->Save(stored);

    Start();
    const auto metaContext = controller->AppContext()->GetMetaContext();
    // The running game leaves out the unknown records: no ingredient, and one bush instead of two.
    EXPECT_TRUE(metaContext->Storage()->Ingredients().Empty());
    EXPECT_EQ(metaContext->Garden()->BushesMetaData().Count(), 1u);
    // Identity 3 still belongs to the hidden bush. A new bush that took it would clash with that
    // record in the next save.
    EXPECT_GT(Get<businesslogic::IGardenService>()->NextBushEntityID(), 3);

    // Any save will do here; this one raises the gold from 40 to 41 and must write the hidden
    // records back unchanged.
    Get<businesslogic::IStorageService>()->AddGold(1);
    const auto saved = Saved();
    EXPECT_EQ(saved->GoldData(), 41);
    EXPECT_EQ(saved->IngredientsData(), (std::vector<data::SerializableIngredientData>{{-424242, 6}}));
    ASSERT_EQ(saved->BushesMetaData().size(), 2u);
    EXPECT_EQ(saved->BushesMetaData()[1], (data::SerializableBushMetaData{3, -515151, 1, 0}));
}

TEST_F(AppStartUpTest, SaveWithARepeatedBushIdentityOrANegativeCountStartsMendedWithEveryBush) {
    const auto factory = Factory();
    const auto defaults = factory->GetDefaultProfile();
    const int knownBush = defaults->BushesMetaData()[0].BushID;
    // Both bushes carry identity 0, and ingredient 201 has a count of -5.
    data::PlayerProfileEntity stored(defaults->EntityID(), 40, {{201, -5}},
                                     {{0, knownBush, 0, 0}, {0, knownBush, 1, 0}}, defaults->Recipes(), 0,
                                     false, std::make_shared<std::vector<int>>(), true, true, 0);
    factory->Save(stored);

    Start();
    RunUntilGardenOpens();
    const auto metaContext = controller->AppContext()->GetMetaContext();
    // The repeated identity must not cost the player a bush: both stay, and one gets a new
    // identity. The entry with the negative count is dropped.
    EXPECT_EQ(metaContext->Garden()->BushesMetaData().Count(), 2u);
    EXPECT_TRUE(metaContext->Storage()->Ingredients().Empty());

    // Forces a save, so that the mended state is checked on disk as well as in memory.
    Get<businesslogic::IStorageService>()->AddGold(1);
    const auto saved = Saved();
    ASSERT_EQ(saved->BushesMetaData().size(), 2u);
    EXPECT_NE(saved->BushesMetaData()[0].EntityID, saved->BushesMetaData()[1].EntityID);
    EXPECT_TRUE(saved->IngredientsData().empty());
}

TEST_F(AppStartUpTest, FailingSavesTellThePlayerOncePerStreakAndTheGameGoesOn) {
    // A data folder that cannot be created (its parent is a file) fails every save, also for root.
    const fs::path blocker = dataDir / "blocker";
    WriteFile(blocker, "a file");
    // Replaces the path set by the fixture and has to come before Start, so that the game's
    // services are built with the failing folder.
    engine.application().SetDataPath((blocker / "data").string());
    Start();
    RunUntilGardenOpens();
    auto* toast = engine.FindObjectOfType<ToastView>(true);
    ASSERT_NE(toast, nullptr);
    // Closing the privacy notice is the first save, and it fails.
    ClosePrivacyNotice();
    EXPECT_TRUE(toast->Visible());

    const auto storage = Get<businesslogic::IStorageService>();
    // Together with the privacy notice these make three failed saves in a row, for which the toast
    // may count just one showing.
    storage->AddGold(1);
    storage->AddGold(1);
    RunFrame();
    EXPECT_TRUE(toast->Visible());
    EXPECT_EQ(toast->ShownCount(), 1) << "failed saves in a row tell the player once";
    EXPECT_EQ(toast->Text(), Get<businesslogic::II18nService>()->GetLocalizedTextByKey("save.failed"));
    EXPECT_EQ(toast->Text().find("save.failed"), std::string::npos) << "the text, not the key";

    // It fades away on its own.
    for (int frame = 0; frame < 4 * 60; ++frame) {
        RunFrame();
    }
    EXPECT_FALSE(toast->Visible());

    // The next save is tried again: once it works the streak ends, and a new failure is told again.
    fs::remove(blocker);
    fs::create_directories(blocker / "data");
    // A save that works shows no toast, so the count stays at 1, but it ends the streak.
    storage->AddGold(1);
    EXPECT_TRUE(fs::exists(blocker / "data" / "orvanta_save_1"));
    EXPECT_EQ(toast->ShownCount(), 1);
    // The path is a folder by now, so it has to be removed with its contents before a file can
    // block it again.
    fs::remove_all(blocker);
    WriteFile(blocker, "a file again");
    // No frame runs between this call and the check, so the failed save must be reported within
    // the call itself.
    storage->AddGold(1);
    EXPECT_EQ(toast->ShownCount(), 2);
}

// Makes a folder read-only for as long as it lives: permission bits for a user, the immutable attribute
// for root (whom permission bits do not stop).
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(fs::path folder) : _folder(std::move(folder)) {
        if (::geteuid() != 0) {
            // Replaces all permission bits, leaving the owner able to list and enter the folder
            // but not to add, rename or remove entries.
            fs::permissions(_folder, fs::perms::owner_read | fs::perms::owner_exec);
            _done = true;
        } else {
            // Not every file system supports the attribute, so the exit status decides whether the
            // folder counts as protected.
            _done = std::system(("chattr +i '" + _folder.string() + "' 2>/dev/null").c_str()) == 0;
        }
    }
    // Runs at the end of the test body, before the fixture's destructor, which could not empty the
    // folder while it is still protected.
    ~ReadOnlyFolder() {
        if (::geteuid() != 0) {
            fs::permissions(_folder, fs::perms::owner_all);
        } else if (_done) {
            [[maybe_unused]] const int ignored =
                std::system(("chattr -i '" + _folder.string() + "'").c_str());
        }
    }
    // A copy would lift the protection when it is destroyed, while the original still counts on
    // it.
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

    // False means the folder is still writable, so a test that depends on the protection has to
    // skip.
    bool Done() const { return _done; }

private:
    fs::path _folder;
    bool _done = false;
};

TEST_F(AppStartUpTest, ReadOnlyDataFolderKeepsTheSaveAndTellsThePlayerOnce) {
    const auto factory = Factory();
    // The save has to exist before the folder is locked, since it could not be created afterwards.
    factory->Save(*factory->GetDefaultProfile());
    const std::string before = ReadAll(SavePath());
    // Neither kind of protection stops writing into a file that already exists; they block new,
    // renamed and removed entries. The test therefore relies on a save needing such a change in
    // the folder.
    const ReadOnlyFolder readOnly(dataDir);
    if (!readOnly.Done()) {
        GTEST_SKIP() << "this file system cannot make the folder read-only";
    }
    Start();
    RunUntilGardenOpens();
    const auto storage = Get<businesslogic::IStorageService>();
    // The privacy notice stays open here, so these two calls are the saves that fail, and they
    // share one toast.
    storage->AddGold(1);
    storage->AddGold(1);
    auto* toast = engine.FindObjectOfType<ToastView>(true);
    ASSERT_NE(toast, nullptr);
    EXPECT_EQ(toast->ShownCount(), 1);
    EXPECT_EQ(ReadAll(SavePath()), before);
}

TEST_F(AppStartUpTest, MissingConfigurationEndsStartUpWithItsError) {
    content.playerSettings.reset();
    // Start is not used, so that the scenes are registered outside the check and the exception can
    // only come from CreateApplication.
    GameBootstrap::RegisterScenes(engine);
    EXPECT_THROW(GameBootstrap::CreateApplication(engine, content), std::logic_error);
}

} // namespace
} // namespace ov::main
