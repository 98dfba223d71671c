/*
 * Checks that a player profile comes from the save file when that file is usable and from the
 * content's default profile otherwise, and that a saved profile reads back with the same values.
 * The fixture registers the services in one shared locator and points the player settings at a
 * folder of the test's own. Create and Save meet only in the file at ProfilePath, so a second
 * factory over the same settings and locator sees what the first one saved.
 */
#include "ContentTestSupport.h"

#include "businesslogic/debug/DebugService.h"
#include "businesslogic/save/FileService.h"
#include "businesslogic/save/JsonService.h"
#include "businesslogic/save/SerializeService.h"
#include "data/entity/impl/BushMetaData.h"
#include "data/factory/GameSettingsFactory.h"
#include "data/locator/SimpleLocator.h"
#include "engine/core/EngineLog.h"
#include "engine/core/PosixFileSystem.h"
#include "main/content/PlayerProfileFactory.h"
#include "util/hash/HashUtil.h"

namespace ov::main::test {
namespace {

// The application services the profile factory looks up, over the shipped content and a fresh data folder.
class PlayerProfileFactoryTest : public ::testing::Test {
protected:
    PlayerProfileFactoryTest() : content(ContentLoader(ContentFiles().Source()).Load()) {
        // The log switch and the debug sink are static and outlive the fixture, so the destructor
        // has to put both back for the tests that follow.
        engine::EngineLog::SetStderrEnabled(false);
        businesslogic::DebugService::SetSink([](businesslogic::LogLevel, const std::string&) {});
        // The test's name is part of the path, which keeps tests that run at the same time in
        // separate processes from reading each other's save.
        folder = std::filesystem::temp_directory_path() /
                 ("orvanta-profile-" +
                  std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // A folder left by an aborted run could still hold a save, and Create would then load it
        // instead of giving the default. Removing a folder that does not exist is no error.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        // ProfilePath starts with this folder, so it must be set before a factory reads or writes.
        content.playerSettings->SetPersistentDataPath(folder.string());

        locator->Add<businesslogic::IDebugService>(std::make_shared<businesslogic::DebugService>());
        locator->Add<data::IGameSettingsFactory>(
            std::make_shared<data::GameSettingsFactory>(content.gameSettings));
        // The file service gets the same folder as the player settings, so the save path lies
        // inside it.
        locator->Add<businesslogic::IFileService>(
            std::make_shared<businesslogic::FileService>(locator, std::make_shared<engine::PosixFileSystem>(),
                                                         folder, businesslogic::FileDurability::Unsynced));
        locator->Add<businesslogic::IJsonService>(std::make_shared<businesslogic::JsonService>());
        locator->Add<businesslogic::ISerializeService>(
            std::make_shared<businesslogic::SerializeService>(locator));
    }
    ~PlayerProfileFactoryTest() override {
        std::filesystem::remove_all(folder);
        businesslogic::DebugService::SetSink({});
        engine::EngineLog::SetStderrEnabled(true);
    }

    GameContent content;
    std::filesystem::path folder;
    std::shared_ptr<data::SimpleLocator> locator = std::make_shared<data::SimpleLocator>();
};

TEST_F(PlayerProfileFactoryTest, FirstRunGivesTheDefaultProfileOfTheContent) {
    PlayerProfileFactory factory(content.playerSettings, locator);
    const auto profile = factory.Create();

    // The default profile is identified by the hash of its name, not by a small number such as the
    // 42 used for the built profile below.
    EXPECT_EQ(profile->EntityID(), util::HashUtil::GetStringHash("DefaultProfile"));
    EXPECT_EQ(profile->GoldData(), 150);
    std::vector<std::pair<int, int>> ingredients;
    for (const auto& record : profile->IngredientsData()) {
        ingredients.emplace_back(record.ID, record.Count);
    }
    // Comparing whole vectors checks the order of the records as well as each ID and count.
    EXPECT_EQ(ingredients, (std::vector<std::pair<int, int>>{{201, 5}, {2025, 2}, {2010, 100}, {2012, 500}}));
    ASSERT_EQ(profile->BushesMetaData().size(), 1u);
    const auto& bush = profile->BushesMetaData()[0];
    EXPECT_EQ(bush.EntityID, 0);
    EXPECT_EQ(bush.BushID, 101);
    EXPECT_EQ(bush.Position, -1);
    EXPECT_EQ(bush.RestoringTime, 0);
    EXPECT_EQ(profile->Recipes(), std::vector<int>{251});
    // A null list must stop the test here, since the next line dereferences it.
    ASSERT_NE(profile->TutorialPassedSteps(), nullptr);
    EXPECT_TRUE(profile->TutorialPassedSteps()->empty());
    EXPECT_EQ(profile->AdsTrackingConsent(), 0);
    EXPECT_FALSE(profile->PrivacyPolicyConsent());
    EXPECT_TRUE(profile->MusicOn());
    EXPECT_TRUE(profile->SoundOn());
    EXPECT_EQ(profile->RewardedGoldDelay(), 0);
    EXPECT_FALSE(std::filesystem::exists(content.playerSettings->ProfilePath()))
        << "the default is not written";
}

TEST_F(PlayerProfileFactoryTest, SaveFileIsNamedFromTheDataFolderAndVersion) {
    // For a folder /tmp/p the path is /tmp/p/orvanta_save_1. A change to this name would leave
    // saves written under the old one unread.
    EXPECT_EQ(content.playerSettings->ProfilePath(), folder.string() + "/orvanta_save_1");
}

// Gold, both consents, the music flag and the lists all differ from the default profile, so a load
// that silently fell back to the default would fail here.
TEST_F(PlayerProfileFactoryTest, BuiltProfileSurvivesSaveAndLoad) {
    PlayerProfileFactory factory(content.playerSettings, locator);
    const auto& ingredients = locator->Get<data::IGameSettingsFactory>()->Ingredients();
    const auto& bushes = locator->Get<data::IGameSettingsFactory>()->Bushes();
    // 2048 goes in before 2010 on purpose: the loaded records must keep the order of insertion,
    // and sorting by ID would put 2010 first.
    data::OrderedMap<std::shared_ptr<data::IIngredientEntity>, int> storage;
    storage.Add(ingredients.At(2048), 7);
    storage.Add(ingredients.At(2010), 250);
    // The time is far above the 32-bit limit of about 4.3 billion, so a narrowing anywhere on the
    // way to the file and back would change it.
    const std::vector<std::shared_ptr<data::IBushMetaData>> garden = {
        std::make_shared<data::BushMetaData>(0, bushes.At(101), 3, common::DateTime(5'000'000'000'000LL))};
    auto steps = std::make_shared<std::vector<int>>(std::vector<int>{2, 5});
    // The cast comes before the shift because shifting a 32-bit int by 40 is undefined. The
    // result, 1099511627776, also needs all of a 64-bit field.
    const auto built = factory.Create(42, 1250, garden, storage, {251, 252}, -1, true, steps, false, true,
                                      (std::int64_t{1} << 40));
    // This compares pointers, not contents: the profile shares the caller's list, so a step added
    // to the list later shows in the profile too.
    EXPECT_EQ(built->TutorialPassedSteps(), steps) << "the very list passed in";

    factory.Save(*built);
    // A new factory makes the load rely on the file alone, not on anything the saving factory
    // might still hold.
    const auto loaded = PlayerProfileFactory(content.playerSettings, locator).Create();
    EXPECT_EQ(loaded->EntityID(), 42);
    EXPECT_EQ(loaded->GoldData(), 1250);
    ASSERT_EQ(loaded->IngredientsData().size(), 2u);
    EXPECT_EQ(loaded->IngredientsData()[0].ID, 2048);
    EXPECT_EQ(loaded->IngredientsData()[1].Count, 250);
    ASSERT_EQ(loaded->BushesMetaData().size(), 1u);
    EXPECT_EQ(loaded->BushesMetaData()[0].Position, 3);
    EXPECT_EQ(loaded->BushesMetaData()[0].RestoringTime, 5'000'000'000'000LL);
    EXPECT_EQ(loaded->Recipes(), (std::vector<int>{251, 252}));
    EXPECT_EQ(loaded->AdsTrackingConsent(), -1);
    EXPECT_TRUE(loaded->PrivacyPolicyConsent());
    // The loaded list is a new object, so here the contents are compared and not the pointer.
    EXPECT_EQ(*loaded->TutorialPassedSteps(), (std::vector<int>{2, 5}));
    EXPECT_FALSE(loaded->MusicOn());
    EXPECT_TRUE(loaded->SoundOn());
    EXPECT_EQ(loaded->RewardedGoldDelay(), std::int64_t{1} << 40);
}

TEST_F(PlayerProfileFactoryTest, EmptyLiveDataBuildsEmptyListsNotMissingOnes) {
    PlayerProfileFactory factory(content.playerSettings, locator);
    const auto built =
        factory.Create(1, 0, {}, {}, {}, 0, false, std::make_shared<std::vector<int>>(), true, true, 0);
    EXPECT_TRUE(built->IngredientsData().empty());
    EXPECT_TRUE(built->BushesMetaData().empty());
    EXPECT_TRUE(built->Recipes().empty());
}

TEST_F(PlayerProfileFactoryTest, DamagedFileFallsBackToTheDefaultProfile) {
    // The temporary stream closes at the end of the statement, so the text is on disk before
    // Create reads it.
    std::ofstream(content.playerSettings->ProfilePath()) << "not a save file";
    PlayerProfileFactory factory(content.playerSettings, locator);
    EXPECT_EQ(factory.Create()->GoldData(), 150);
}

TEST_F(PlayerProfileFactoryTest, NoDefaultProfileFailsOnlyWhenTheDefaultIsNeeded) {
    ContentFiles files;
    files.Edit(ContentLoader::PLAYER_PROFILES_FILE,
               [](nlohmann::json& d) { d["profiles"] = nlohmann::json::array(); });
    ContentReport report;
    const GameContent bare = files.Load(report);
    // Both sets of settings point at the same folder, so the save written through the full content
    // further down is the one this factory finds.
    bare.playerSettings->SetPersistentDataPath(folder.string());
    ASSERT_EQ(bare.playerSettings->DefaultPlayerProfile(), nullptr);

    PlayerProfileFactory factory(bare.playerSettings, locator);
    // A try block is used because the message is checked along with the type. FAIL covers the case
    // where nothing is thrown.
    try {
        factory.Create();
        FAIL() << "a missing default profile must fail";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "Cant get player profile from an empty default profile.");
    }

    // No save exists yet, so the inner Create gives the full content's default with 150 gold, and
    // Save writes it out.
    PlayerProfileFactory(content.playerSettings, locator)
        .Save(*PlayerProfileFactory(content.playerSettings, locator).Create());
    // This is the factory that threw above: the need for a default is decided on each Create, not
    // when the factory is built.
    EXPECT_EQ(factory.Create()->GoldData(), 150) << "a usable save needs no default";
}

} // namespace
} // namespace ov::main::test
