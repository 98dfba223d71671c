/*
 * Follows the text table from request to lookup. Constructing the service asks the factory for the
 * table of the profile's locale, and the fake factory holds on to the callback. A test then
 * delivers the table by calling pending, delivers it late, or never does, and checks what lookups
 * return.
 */
#include "businesslogic/i18n/I18nService.h"
#include "businesslogic/profile/IPlayerProfileService.h"
#include "data/locator/SimpleLocator.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace ov::businesslogic::test {
namespace {

// Keeps the request so the test decides when the table arrives.
class FakeI18nFactory : public II18nFactory {
public:
    data::LoadingState GetLoadingState() const override { return data::LoadingState::READY; }
    bool IsNeedToBeWaited() const override { return true; }
    void CreateAsync(const std::string& locale, AfterCreation afterCreation) override {
        requestedLocale = locale;
        // Holds one callback only; a second request would replace the first.
        pending = std::move(afterCreation);
    }

    std::string requestedLocale;
    AfterCreation pending;
};

// Only the locale getter is given an answer; the other methods are mocked because the interface
// requires them.
class MockProfileService : public IPlayerProfileService {
public:
    MOCK_METHOD(std::shared_ptr<data::IPlayerProfileEntity>, PlayerProfile, (), (const, override));
    MOCK_METHOD(data::AdsTrackingConsentType, AdsTrackingConsent, (), (const, override));
    MOCK_METHOD(void, SetAdsTrackingConsent, (data::AdsTrackingConsentType), (override));
    MOCK_METHOD(bool, PrivacyPolicyConsent, (), (const, override));
    MOCK_METHOD(void, SetPrivacyPolicyConsent, (bool), (override));
    MOCK_METHOD(bool, IsTutorialPassed, (data::ITutorialEntity&), (const, override));
    MOCK_METHOD(void, SaveProfile, (), (override));
    MOCK_METHOD(void, UpdateProfileWithCurrentData, (), (override));
    MOCK_METHOD(std::vector<std::shared_ptr<IngredientAmount>>, GetStorageData, (), (const, override));
    MOCK_METHOD(std::shared_ptr<data::IGardenEntity>, GetGardenData, (), (const, override));
    MOCK_METHOD(const std::vector<data::SerializableBushMetaData>&, GetUnknownBushes, (), (const, override));
    MOCK_METHOD(std::string, GetPlayerProfileLocale, (), (const, override));
    MOCK_METHOD(void, ToggleSound, (), (override));
    MOCK_METHOD(void, ToggleMusic, (), (override));
    MOCK_METHOD(void, UpdateAndSave, (), (override));
    MOCK_METHOD(void, UpdateTutorialSteps, (int), (override));
    MOCK_METHOD(void, SaveRewardedGoldDelay, (std::int64_t), (override));
    MOCK_METHOD(std::shared_ptr<common::ILocator>, GetLocator, (), (const, override));
    MOCK_METHOD(void, SetLocator, (std::shared_ptr<common::ILocator>), (override));
};

class I18nServiceTest : public ::testing::Test {
protected:
    // Both services are registered before a test builds an I18nService, since its constructor
    // already needs the locale and the factory.
    I18nServiceTest() {
        ON_CALL(*profile, GetPlayerProfileLocale()).WillByDefault(::testing::Return("en"));
        locator->Add<II18nFactory>(factory);
        locator->Add<IPlayerProfileService>(profile);
    }

    std::shared_ptr<::testing::NiceMock<MockProfileService>> profile =
        std::make_shared<::testing::NiceMock<MockProfileService>>();
    std::shared_ptr<FakeI18nFactory> factory = std::make_shared<FakeI18nFactory>();
    std::shared_ptr<data::SimpleLocator> locator = std::make_shared<data::SimpleLocator>();
};

TEST_F(I18nServiceTest, KnownKeyGivesItsTextAndUnknownKeyComesBackInBrackets) {
    I18nService service(locator);
    EXPECT_EQ(factory->requestedLocale, "en") << "the profile's locale";
    factory->pending(data::I18nData{{{"a", "Apple"}}});
    EXPECT_EQ(service.GetLocalizedTextByKey("a"), "Apple");
    EXPECT_EQ(service.GetLocalizedTextByKey("b"), "[b]");
    // A dotted key is treated as one plain string and comes back whole.
    EXPECT_EQ(service.GetLocalizedTextByKey("warning.general.title"), "[warning.general.title]");
}

TEST_F(I18nServiceTest, LookupsBeforeTheTableArrivesShowTheirKeys) {
    I18nService service(locator);
    // The callback is never run here, so the table is still empty and the lookup must not fail or
    // wait.
    EXPECT_EQ(service.GetLocalizedTextByKey("a"), "[a]");
}

TEST_F(I18nServiceTest, RepeatedKeyStopsTheFillAndKeepsThePairsBeforeIt) {
    I18nService service(locator);
    // Pairs are stored in order: a and b go in, the second a throws, and c is never reached. The
    // first text for a is not overwritten.
    const data::I18nData table{{{"a", "Apple"}, {"b", "Berry"}, {"a", "Again"}, {"c", "Cherry"}}};
    // The exception travels out through the callback to whoever delivers the table.
    EXPECT_THROW(factory->pending(table), std::invalid_argument);
    EXPECT_EQ(service.GetLocalizedTextByKey("a"), "Apple");
    EXPECT_EQ(service.GetLocalizedTextByKey("b"), "Berry");
    EXPECT_EQ(service.GetLocalizedTextByKey("c"), "[c]");
}

TEST_F(I18nServiceTest, TableArrivingAfterTheServiceIsGoneIsIgnored) {
    auto service = std::make_unique<I18nService>(locator);
    // The factory still holds the callback, so it has to notice by itself that its service no
    // longer exists.
    service.reset();
    EXPECT_NO_THROW(factory->pending(data::I18nData{{{"a", "Apple"}}}));
}

} // namespace
} // namespace ov::businesslogic::test
