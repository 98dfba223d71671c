/*
 * Checks how a language's text table is found, loaded in the background and handed to a callback,
 * and how a reader view returns its text service. The factory asks the database for the locale's
 * asset, the engine's asset loader reads it, and the callback runs while a later engine frame is
 * processed. The tests therefore call CreateAsync, look at the loading state, run one frame and
 * look again. The fixture writes its tables to a temporary folder that stands in for the asset
 * root.
 */
#include "main/i18n/I18nFactory.h"
#include "businesslogic/save/JsonService.h"
#include "data/locator/SimpleLocator.h"
#include "engine/core/AssetLoader.h"
#include "engine/core/Engine.h"
#include "engine/core/EngineLog.h"
#include "main/content/ContentTestSupport.h"
#include "main/content/I18nDatabaseSO.h"
#include "main/i18n/I18nReaderView.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace ov::main::test {
namespace {

// A database that answers "en" with the key it was given.
class OneLocaleDatabase : public businesslogic::II18nDatabase<AssetReference> {
public:
    explicit OneLocaleDatabase(std::string key) : _key(std::move(key)) {}
    AssetReference GetI18nAsset(const std::string& locale) const override {
        // Any other locale gives an empty reference, which is how the factory learns that a
        // language has no table.
        return locale == "en" ? AssetReference(_key) : std::nullopt;
    }

private:
    std::string _key;
};

class I18nFactoryTest : public ::testing::Test {
protected:
    I18nFactoryTest() {
        engine::EngineLog::SetStderrEnabled(false);
        root =
            std::filesystem::temp_directory_path() /
            ("orvanta-i18n-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // An output stream does not create missing folders, so this has to come before the files
        // are written.
        std::filesystem::create_directories(root / "i18n");
        std::ofstream(root / "i18n" / "en.json")
            << R"({"items":[{"k":"GO!","v":"GO!"},{"k":"a","v":"Apple"}]})";
        // This is valid JSON, but its item has a key and no text, so the failure comes from the
        // item's content and not from parsing.
        std::ofstream(root / "i18n" / "bad.json") << R"({"items":[{"k":"a"}]})";
        // Keys such as "i18n/en.json" are now resolved under the temporary folder.
        engine.assets().SetRootOverride(root.string());
        locator->Add<businesslogic::IJsonService>(std::make_shared<businesslogic::JsonService>());
    }
    ~I18nFactoryTest() override {
        std::filesystem::remove_all(root);
        engine::EngineLog::SetStderrEnabled(true);
    }

    std::shared_ptr<I18nFactory> Factory(const std::string& key) {
        return std::make_shared<I18nFactory>(locator, std::make_shared<OneLocaleDatabase>(key),
                                             engine.assets());
    }

    std::filesystem::path root;
    engine::Engine engine;
    std::shared_ptr<data::SimpleLocator> locator = std::make_shared<data::SimpleLocator>();
};

TEST_F(I18nFactoryTest, StateGoesFromNullToLoadingToReadyWithTheTable) {
    const auto factory = Factory("i18n/en.json");
    EXPECT_EQ(factory->GetLoadingState(), data::LoadingState::NULL_);
    EXPECT_TRUE(factory->IsNeedToBeWaited());
    std::optional<data::I18nData> table;
    // The callback copies the table into a local of the test, so it can be examined after the
    // frame has ended.
    factory->CreateAsync("en", [&](const data::I18nData& data) { table = data; });
    EXPECT_EQ(factory->GetLoadingState(), data::LoadingState::LOADING);
    // The callback must not run inside CreateAsync, even for a small local file.
    EXPECT_FALSE(table.has_value());
    engine.RunOneFrame();
    EXPECT_EQ(factory->GetLoadingState(), data::LoadingState::READY);
    ASSERT_TRUE(table.has_value());
    ASSERT_EQ(table->items.size(), 2u);
    EXPECT_EQ(table->items[1].k, "a");
    EXPECT_EQ(table->items[1].v, "Apple");
}

TEST_F(I18nFactoryTest, UnusableTableEndsReadyWithoutTextsAndOneErrorLine) {
    struct Case {
        const char* what;
        std::string key;
        std::string locale;
    };
    // The first case fails when the asset is read, the second when its content is used, and the
    // third before any load starts, since the database knows only "en".
    const std::vector<Case> cases = {
        {"text asset missing", "i18n/fr.json", "en"},
        {"items without texts", "i18n/bad.json", "en"},
        {"locale without a table", "i18n/en.json", "de"},
    };
    for (const Case& c : cases) {
        const auto factory = Factory(c.key);
        // The capture is created anew for each case, so the count below covers just that case's
        // messages.
        engine::LogCapture log;
        bool called = false;
        factory->CreateAsync(c.locale, [&](const data::I18nData&) { called = true; });
        engine.RunOneFrame();
        // A failed load still ends as READY. If it stayed at LOADING, whoever waits for this
        // factory would never go on.
        EXPECT_EQ(factory->GetLoadingState(), data::LoadingState::READY) << c.what;
        EXPECT_FALSE(called) << c.what;
        EXPECT_EQ(log.Lines().size(), 1u) << c.what;
        // The count above is only an EXPECT, so the test goes on after a failure and must not
        // index an empty list.
        if (!log.Lines().empty()) {
            EXPECT_EQ(log.Lines()[0].level, engine::LogLevel::ERROR) << c.what;
        }
    }
}

// The player may switch the language again before the first table is there: only the newest request is
// answered, so the older table cannot land after it.
TEST_F(I18nFactoryTest, ANewerRequestReplacesOneStillLoading) {
    const auto factory = Factory("i18n/en.json");
    int first = 0;
    int second = 0;
    factory->CreateAsync("en", [&](const data::I18nData&) { ++first; });
    factory->CreateAsync("en", [&](const data::I18nData&) { ++second; });
    // One frame is enough to finish a load, so the first callback's silence means it was replaced
    // and not just late.
    engine.RunOneFrame();
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(factory->GetLoadingState(), data::LoadingState::READY);

    factory->CreateAsync("en", [&](const data::I18nData&) { ++first; });
    // "de" starts no load of its own, yet it must still drop the pending "en". Otherwise English
    // texts would arrive after the player had chosen another language.
    factory->CreateAsync("de", [&](const data::I18nData&) { ++second; });
    engine.RunOneFrame();
    EXPECT_EQ(first, 0) << "a locale without a table replaced the load as well";
    EXPECT_EQ(factory->GetLoadingState(), data::LoadingState::READY);
}

TEST_F(I18nFactoryTest, FactoryGoneBeforeTheLoadEndsIsNotCalledBack) {
    auto factory = Factory("i18n/en.json");
    bool called = false;
    factory->CreateAsync("en", [&](const data::I18nData&) { called = true; });
    // This releases the only reference while the load is pending, so the loader's completion must
    // not touch the destroyed factory.
    factory.reset();
    engine.RunOneFrame();
    EXPECT_FALSE(called);
}

TEST(I18nDatabaseSO, FirstEntryOfExactlyThatLocaleWins) {
    ContentFiles files;
    // The "en-GB" entry stands first to catch a match by prefix, and the two "en" entries show
    // that the earlier one is taken. The lookup of "EN" shows that case matters.
    files.Edit(ContentLoader::I18N_DATABASE_FILE, [](nlohmann::json& d) {
        d["i18nAssets"] = nlohmann::json::array({{{"locale", "en-GB"}, {"asset", "i18n/gb.json"}},
                                                 {{"locale", "en"}, {"asset", "i18n/first.json"}},
                                                 {{"locale", "en"}, {"asset", "i18n/second.json"}}});
    });
    const GameContent content = ContentLoader(files.Source()).Load();
    EXPECT_EQ(content.i18nDatabase->GetI18nAsset("en"), "i18n/first.json");
    EXPECT_EQ(content.i18nDatabase->GetI18nAsset("EN"), std::nullopt);
}

// Returns the key as its text and ignores the locator, since the view test needs only an object
// with a known type.
class FixedTexts : public businesslogic::II18nService {
public:
    std::string GetLocalizedTextByKey(const std::string& key) const override { return key; }
    std::shared_ptr<common::ILocator> GetLocator() const override { return nullptr; }
    void SetLocator(std::shared_ptr<common::ILocator>) override {}
};

// Derives from FixedTexts so that asking for it compiles as a downcast and can fail only at run
// time.
class OtherTexts : public FixedTexts {};

TEST(I18nReaderView, HandsBackItsTextServiceAsTheAskedType) {
    I18nReaderView view;
    // With no service set, the typed getter gives null and does not throw.
    EXPECT_EQ(view.GetDataSource<FixedTexts>(), nullptr);
    auto texts = std::make_shared<FixedTexts>();
    view.SetDataSource(texts);
    EXPECT_EQ(view.GetDataSource(), texts);
    EXPECT_EQ(view.GetDataSource<FixedTexts>(), texts);
    // The stored object is a plain FixedTexts, so a wrong type is reported by an exception and
    // cannot be mistaken for a service that was never set.
    EXPECT_THROW(view.GetDataSource<OtherTexts>(), std::bad_cast);
}

} // namespace
} // namespace ov::main::test
