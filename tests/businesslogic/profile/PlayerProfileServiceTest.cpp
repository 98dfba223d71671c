/*
 * Tests how a player's profile is loaded, rebuilt from the running services and saved. The fixture
 * registers the serialize, storage, recipe and bush services in the locator and then builds
 * PlayerProfileService, which reads the stored profile from the fake factory as it is constructed.
 * Saves end up as copies in factory->saved, so tests count the writes and inspect what each one
 * held. Some calls first gather live gold, storage and recipes into a new profile, while the sound
 * and music toggles save the current snapshot as it is.
 */
#include "businesslogic/profile/PlayerProfileService.h"

#include "../service/ServiceFakes.h"
#include "businesslogic/save/ISerializeService.h"
#include "businesslogic/service/BushService.h"
#include "businesslogic/service/RecipeService.h"
#include "businesslogic/service/StorageService.h"
#include "data/entity/ITutorialStepEntity.h"
#include "data/entity/impl/BushMetaData.h"
#include "data/profile/PlayerProfileEntity.h"

#include <gtest/gtest.h>

#include <vector>

namespace ov::businesslogic {
namespace {

using test::FakeBush;
using test::FakeIngredient;

constexpr int KNOWN_INGREDIENT = 201;
constexpr int KNOWN_BUSH = 101;
// The fake serializer has no content for this identifier, so records that carry it stay
// unresolved.
constexpr int UNKNOWN_ID = 999;

// Content of one ingredient and one bush; everything else is unknown.
class FakeSerializeService : public ISerializeService {
public:
    std::shared_ptr<data::ISerializable>
    SerializeItem(const std::shared_ptr<data::ISerializeData>&) override {
        return nullptr;
    }
    // The record's dynamic type selects the branch. Anything but an ingredient must be a bush
    // record, since the cast to a reference throws std::bad_cast otherwise. Content the fake does
    // not know gives null.
    std::shared_ptr<data::ISerializeData> DeserializeItem(const data::ISerializable& record) override {
        if (const auto* amount = dynamic_cast<const data::SerializableIngredientData*>(&record)) {
            if (amount->ID != KNOWN_INGREDIENT) {
                return nullptr;
            }
            return std::make_shared<IStorageService::IngredientAmount>(ingredient, amount->Count);
        }
        const auto& planted = dynamic_cast<const data::SerializableBushMetaData&>(record);
        if (planted.BushID != KNOWN_BUSH) {
            return nullptr;
        }
        // The stored restoring time is a tick count, and it is turned back into a DateTime here.
        return std::make_shared<data::BushMetaData>(planted.EntityID, bush, planted.Position,
                                                    common::DateTime(planted.RestoringTime));
    }
    std::vector<data::SerializableIngredientData>
    SerializeList(const data::OrderedMap<std::shared_ptr<data::IIngredientEntity>, int>&) override {
        return {};
    }
    // Reports nothing even for UNKNOWN_ID, in contrast to UnknownBushes below. The rebuild test
    // accordingly expects one ingredient record, although the stored profile has two.
    std::vector<data::SerializableIngredientData>
    UnknownIngredients(const std::vector<data::SerializableIngredientData>&) const override {
        return {};
    }
    // Returns the records of unresolved bushes in their original order.
    std::vector<data::SerializableBushMetaData>
    UnknownBushes(const std::vector<data::SerializableBushMetaData>& records) const override {
        std::vector<data::SerializableBushMetaData> unknown;
        for (const auto& record : records) {
            if (record.BushID != KNOWN_BUSH) {
                unknown.push_back(record);
            }
        }
        return unknown;
    }
    std::shared_ptr<common::ILocator> GetLocator() const override { return nullptr; }
    void SetLocator(std::shared_ptr<common::ILocator>) override {}

    // Public so that tests can pass this very object to UpdateStorage, the same one that
    // DeserializeItem puts into its results.
    std::shared_ptr<data::IIngredientEntity> ingredient = std::make_shared<FakeIngredient>(KNOWN_INGREDIENT);
    std::shared_ptr<data::IBushEntity> bush = std::make_shared<FakeBush>(KNOWN_BUSH, 10.0f, 5, 20);
};

// Keeps every saved profile; Create(...) builds a plain record of the live data.
class FakeProfileFactory : public data::IPlayerProfileFactory {
public:
    explicit FakeProfileFactory(std::shared_ptr<data::IPlayerProfileEntity> loaded)
        : _loaded(std::move(loaded)) {}

    std::shared_ptr<data::IPlayerProfileEntity> Create() override { return _loaded; }
    // Copies the values into a new entity, so a later change to the profile cannot alter an
    // earlier save; the toggle test depends on that. The passed-step list is the exception: it is
    // handed on as a shared pointer.
    void Save(const data::IPlayerProfileEntity& profile) override {
        saved.push_back(std::make_shared<data::PlayerProfileEntity>(
            profile.EntityID(), profile.GoldData(), profile.IngredientsData(), profile.BushesMetaData(),
            profile.Recipes(), profile.AdsTrackingConsent(), profile.PrivacyPolicyConsent(),
            profile.TutorialPassedSteps(), profile.MusicOn(), profile.SoundOn(),
            profile.RewardedGoldDelay()));
    }
    std::shared_ptr<data::IPlayerProfileEntity>
    Create(int entityID, int goldData, const std::vector<std::shared_ptr<data::IBushMetaData>>& bushesData,
           const data::OrderedMap<std::shared_ptr<data::IIngredientEntity>, int>& ingredientsData,
           const std::vector<int>& recipes, int adsTrackingConsent, bool privacyPolicyConsent,
           std::shared_ptr<std::vector<int>> tutorialPassedSteps, bool musicOn, bool soundOn,
           std::int64_t rewardedGoldDelay) override {
        // Live objects are reduced to identifiers and amounts, the form in which the profile
        // stores them.
        std::vector<data::SerializableIngredientData> ingredients;
        for (const auto& [ingredient, amount] : ingredientsData) {
            ingredients.emplace_back(ingredient->EntityID(), amount);
        }
        std::vector<data::SerializableBushMetaData> bushes;
        bushes.reserve(bushesData.size());
        for (const auto& bush : bushesData) {
            // The first identifier belongs to the planted entry, the second to the kind of bush
            // growing there; the restoring time is stored as ticks.
            bushes.emplace_back(bush->EntityID(), bush->BushEntity()->EntityID(), bush->Position(),
                                bush->RestoringTime().Ticks());
        }
        return std::make_shared<data::PlayerProfileEntity>(
            entityID, goldData, ingredients, bushes, recipes, adsTrackingConsent, privacyPolicyConsent,
            std::move(tutorialPassedSteps), musicOn, soundOn, rewardedGoldDelay);
    }

    // Oldest save first, so back() is the latest one.
    std::vector<std::shared_ptr<data::PlayerProfileEntity>> saved;

private:
    std::shared_ptr<data::IPlayerProfileEntity> _loaded;
};

struct FakeTutorialStep : data::ITutorialStepEntity {
    int EntityID() const override { return 1; }
    data::TriggerType TriggerID() const override { return data::TriggerType::NULL_; }
    std::shared_ptr<data::ITutorialStepEntity> NextStep() const override { return nullptr; }
};

struct FakeTutorial : data::ITutorialEntity {
    // Builds steps with the keys 0 to count - 1 that are otherwise alike, because the tests vary
    // only their number.
    explicit FakeTutorial(int count) {
        for (int i = 0; i < count; ++i) {
            steps.Add(i, data::OVTutorialStep(data::GameStage::META, std::make_shared<FakeTutorialStep>()));
        }
    }
    int EntityID() const override { return 1; }
    const data::OrderedMap<int, data::OVTutorialStep>& Steps() override { return steps; }
    data::OrderedMap<int, data::OVTutorialStep> steps;
};

// Holds one known and one unknown record of each kind. Music is on and sound is off, so swapped
// switches would show, and the delay of 1 << 40 does not fit in 32 bits, so a narrowing conversion
// would show as well.
std::shared_ptr<data::PlayerProfileEntity> StoredProfile(std::vector<int> passedSteps = {}) {
    return std::make_shared<data::PlayerProfileEntity>(
        -17, 120, std::vector<data::SerializableIngredientData>{{KNOWN_INGREDIENT, 3}, {UNKNOWN_ID, 4}},
        std::vector<data::SerializableBushMetaData>{{0, KNOWN_BUSH, 0, 0}, {1, UNKNOWN_ID, 1, 0}},
        std::vector<int>{251}, -1, true, std::make_shared<std::vector<int>>(std::move(passedSteps)), true,
        false, (std::int64_t{1} << 40));
}

class PlayerProfileServiceTest : public ::testing::Test {
protected:
    // The default argument serves the ordinary tests; the tutorial test derives from this class to
    // pass a profile with its own list of passed steps.
    explicit PlayerProfileServiceTest(std::shared_ptr<data::PlayerProfileEntity> stored = StoredProfile())
        : factory(std::make_shared<FakeProfileFactory>(std::move(stored))) {
        app.locator->Add<ISerializeService>(serializeService);
        app.locator->Add<IStorageService>(storageService);
        app.locator->Add<IRecipeService>(std::make_shared<RecipeService>(app.metaContext, app.locator));
        app.locator->Add<IBushService>(std::make_shared<BushService>(app.locator));
        // Built last, after all four services are registered, because the constructor already
        // loads the profile.
        service = std::make_shared<PlayerProfileService>(app.locator, factory);
    }

    // Declared first because the storage service below is initialized with its context and
    // locator.
    test::AppFixture app;
    std::shared_ptr<FakeSerializeService> serializeService = std::make_shared<FakeSerializeService>();
    std::shared_ptr<StorageService> storageService =
        std::make_shared<StorageService>(app.metaContext, app.locator);
    std::shared_ptr<FakeProfileFactory> factory;
    std::shared_ptr<PlayerProfileService> service;
};

TEST_F(PlayerProfileServiceTest, LoadsAtConstructionWithoutSavingAndCopiesTheLiveValues) {
    EXPECT_EQ(service->PlayerProfile()->GoldData(), 120);
    // The stored consent of -1 reads back as NEGATIVE.
    EXPECT_EQ(service->AdsTrackingConsent(), data::AdsTrackingConsentType::NEGATIVE);
    EXPECT_TRUE(service->PrivacyPolicyConsent());
    EXPECT_TRUE(factory->saved.empty());
}

TEST_F(PlayerProfileServiceTest, RebuildTakesTheLiveServicesAndKeepsTheStoredDelayAndSwitches) {
    // These three changes touch only the live services; the profile learns of them when
    // UpdateAndSave collects them.
    app.metaContext->Gold().SetField(77);
    storageService->UpdateStorage(IStorageService::IngredientAmount(serializeService->ingredient, 6));
    app.metaContext->UpdateRecipes({251, 252});
    service->UpdateAndSave();

    ASSERT_EQ(factory->saved.size(), 1u);
    const auto& saved = *factory->saved.back();
    EXPECT_EQ(saved.EntityID(), -17);
    EXPECT_EQ(saved.GoldData(), 77);
    // The amount is the live 6, neither the stored 3 nor a sum of both.
    EXPECT_EQ(saved.IngredientsData(),
              (std::vector<data::SerializableIngredientData>{{KNOWN_INGREDIENT, 6}}));
    EXPECT_EQ(saved.Recipes(), (std::vector<int>{251, 252}));
    // The delay, the consent and the two switches were not changed above, so the stored values
    // have to survive the rebuild.
    EXPECT_EQ(saved.RewardedGoldDelay(), std::int64_t{1} << 40);
    EXPECT_EQ(saved.AdsTrackingConsent(), -1);
    EXPECT_TRUE(saved.MusicOn());
    EXPECT_FALSE(saved.SoundOn());
    // Compares the shared pointers, not the contents: an equal copy of the list would fail.
    EXPECT_EQ(saved.TutorialPassedSteps(), service->PlayerProfile()->TutorialPassedSteps())
        << "the passed-step list carries over as the same list";
}

TEST_F(PlayerProfileServiceTest, PrivacyConsentWritesAFileWithTheCurrentGoldAndStorage) {
    app.metaContext->Gold().SetField(300);
    storageService->UpdateStorage(IStorageService::IngredientAmount(serializeService->ingredient, 2));
    // Setting the consent also rebuilds the profile, so the changed gold and storage are saved
    // along with it.
    service->SetPrivacyPolicyConsent(false);
    ASSERT_EQ(factory->saved.size(), 1u);
    EXPECT_FALSE(factory->saved.back()->PrivacyPolicyConsent());
    EXPECT_EQ(factory->saved.back()->GoldData(), 300);
    EXPECT_EQ(factory->saved.back()->IngredientsData().size(), 1u);
}

TEST_F(PlayerProfileServiceTest, SettersThatSaveStoreTheirLiveValue) {
    service->SetAdsTrackingConsent(data::AdsTrackingConsentType::POSITIVE);
    service->SaveRewardedGoldDelay(12345);
    ASSERT_EQ(factory->saved.size(), 2u);
    // The consent comes from the first call and must still be there in the second save.
    EXPECT_EQ(factory->saved.back()->AdsTrackingConsent(), 1);
    EXPECT_EQ(factory->saved.back()->RewardedGoldDelay(), 12345);
}

TEST_F(PlayerProfileServiceTest, TogglingTwiceWritesTwiceAndRestoresTheSwitch) {
    service->ToggleSound();
    service->ToggleSound();
    service->ToggleMusic();
    ASSERT_EQ(factory->saved.size(), 3u);
    // Sound starts off, so the saves show on and then off; music starts on and its one toggle
    // turns it off.
    EXPECT_TRUE(factory->saved[0]->SoundOn());
    EXPECT_FALSE(factory->saved[1]->SoundOn());
    EXPECT_FALSE(factory->saved[2]->MusicOn());
    EXPECT_EQ(factory->saved[2]->GoldData(), 120) << "toggles save the snapshot, without a rebuild";
}

TEST_F(PlayerProfileServiceTest, TutorialStepIsAppendedAndSavedOnlyOnce) {
    service->UpdateTutorialSteps(3);
    // Step 3 is already in the list, so this call neither appends nor saves.
    service->UpdateTutorialSteps(3);
    ASSERT_EQ(factory->saved.size(), 1u);
    EXPECT_EQ(*service->PlayerProfile()->TutorialPassedSteps(), (std::vector<int>{3}));
}

struct TutorialCase {
    int steps;
    int passed;
    bool isPassed;
};

// Readable parameter in test names and failure messages.
void PrintTo(const TutorialCase& c, std::ostream* os) {
    *os << "steps=" << c.steps << " passed=" << c.passed << " isPassed=" << c.isPassed;
}

class ProfileTutorialTest : public ::testing::TestWithParam<TutorialCase> {};

TEST_P(ProfileTutorialTest, PassedWhenAtLeastAsManyStepsArePassed) {
    struct Fixture : PlayerProfileServiceTest {
        // Fills the list with the given number of zeros. Only its length is varied, so the
        // repeated step number does no harm.
        explicit Fixture(int passed) : PlayerProfileServiceTest(StoredProfile(std::vector<int>(passed, 0))) {}
        // The Test base class leaves TestBody pure virtual, so it needs a body before the fixture
        // can be created as a local object. The using line then makes the protected service
        // reachable from the test.
        void TestBody() override {}
        using PlayerProfileServiceTest::service;
    } fixture(GetParam().passed);
    FakeTutorial tutorial(GetParam().steps);
    EXPECT_EQ(fixture.service->IsTutorialPassed(tutorial), GetParam().isPassed);
}

// Covers as many passed steps as the tutorial has, one more, one fewer, and a tutorial without
// steps, which counts as passed.
INSTANTIATE_TEST_SUITE_P(Steps, ProfileTutorialTest,
                         ::testing::Values(TutorialCase{5, 5, true}, TutorialCase{5, 6, true},
                                           TutorialCase{5, 4, false}, TutorialCase{0, 0, true}));

TEST_F(PlayerProfileServiceTest, StoredRecordsOfUnknownContentAreSkippedByTheGardenAndKept) {
    const auto storage = service->GetStorageData();
    // An unknown ingredient keeps its place in the list as a null entry, so callers must check an
    // entry before they use it.
    ASSERT_EQ(storage.size(), 2u);
    EXPECT_EQ(storage[0]->Value(), 3);
    EXPECT_EQ(storage[1], nullptr);

    const auto garden = service->GetGardenData();
    // The garden, unlike the storage list, leaves the unknown bush out: just the planted entry 0
    // remains.
    EXPECT_EQ(garden->BushesMetaData().Count(), 1u);
    EXPECT_TRUE(garden->BushesMetaData().Contains(0));
    // The record left out above stays available here, so it is not lost to the player.
    ASSERT_EQ(service->GetUnknownBushes().size(), 1u);
    EXPECT_EQ(service->GetUnknownBushes()[0].EntityID, 1);
}

TEST_F(PlayerProfileServiceTest, LocaleIsEnglish) {
    // StoredProfile sets no locale, and the answer is still "en".
    EXPECT_EQ(service->GetPlayerProfileLocale(), "en");
}

} // namespace
} // namespace ov::businesslogic
