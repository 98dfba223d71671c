/*
 * Checks how the chosen language travels between the text tables, the service that switches them
 * and the settings file on disk. A test builds an I18nService on a locator that already holds the
 * factory, wraps it in a LocaleService with the offered locales and the starting one, then looks
 * at both the shown text and the file. Settings() gives a new object over the same directory at
 * each call, so a value read back that way has come from the file and not from memory.
 */
#include "businesslogic/i18n/LocaleService.h"
#include "businesslogic/i18n/II18nFactory.h"
#include "data/locator/SimpleLocator.h"
#include "engine/core/PosixFileSystem.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace ov::businesslogic::test {
namespace {

// Answers every request at once with a table whose one text names the locale.
class EchoFactory : public II18nFactory {
public:
    data::LoadingState GetLoadingState() const override { return data::LoadingState::READY; }
    bool IsNeedToBeWaited() const override { return true; }
    // Any locale but "de" gets "Hello", even "fr", so a refusal of "fr" has to come from
    // LocaleService and not from this factory. The callback runs before CreateAsync returns, so
    // tests read texts without waiting.
    void CreateAsync(const std::string& locale, AfterCreation afterCreation) override {
        requests.push_back(locale);
        data::I18nData table;
        table.items.push_back({"greeting", locale == "de" ? "Hallo" : "Hello"});
        afterCreation(table);
    }

    // Holds one entry per load in call order, which lets a test prove that a switch caused no
    // second load.
    std::vector<std::string> requests;
};

class LocaleServiceTest : public ::testing::Test {
protected:
    LocaleServiceTest() {
        // The process id and the test name keep test processes that run side by side out of each
        // other's settings file.
        _dir = std::filesystem::temp_directory_path() /
               ("orvanta-locale-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A directory left by an earlier process with the same id would bring an old settings file
        // into the test.
        std::filesystem::remove_all(_dir);
        std::filesystem::create_directories(_dir);
        locator->Add<II18nFactory>(factory);
    }
    ~LocaleServiceTest() override { std::filesystem::remove_all(_dir); }

    std::shared_ptr<LocaleSettingsFile> Settings() const {
        return std::make_shared<LocaleSettingsFile>(_dir, std::make_shared<engine::PosixFileSystem>());
    }

    // Returns the raw text so tests can compare the exact JSON, key order included. A file that
    // cannot be opened gives an empty string.
    std::string FileText() const {
        std::ifstream file(_dir / LocaleSettingsFile::FILE_NAME);
        std::ostringstream text;
        text << file.rdbuf();
        return text.str();
    }

    void WriteFile(const std::string& text) const {
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // the caller reads it. Earlier content is replaced.
        std::ofstream(_dir / LocaleSettingsFile::FILE_NAME) << text;
    }

    std::shared_ptr<EchoFactory> factory = std::make_shared<EchoFactory>();
    std::shared_ptr<data::SimpleLocator> locator = std::make_shared<data::SimpleLocator>();

private:
    std::filesystem::path _dir;
};

TEST_F(LocaleServiceTest, SwitchingShowsTheNewTableAndKeepsTheChoiceForTheNextRun) {
    const auto texts = std::make_shared<I18nService>(locator, "en");
    LocaleService locales(texts, {"en", "de"}, "en", Settings());
    EXPECT_EQ(texts->GetLocalizedTextByKey("greeting"), "Hello");
    // Starting with a locale is not a choice by the player, so nothing may be stored yet.
    EXPECT_FALSE(Settings()->ReadLocale().has_value());

    locales.SwitchLocale(locales.NextLocale());
    EXPECT_EQ(locales.Locale(), "de");
    EXPECT_EQ(texts->GetLocalizedTextByKey("greeting"), "Hallo");
    EXPECT_EQ(Settings()->ReadLocale(), "de");
    EXPECT_EQ(FileText(), R"({"locale":"de"})");
    // Past the last locale the switch comes round to the first.
    EXPECT_EQ(locales.NextLocale(), "en");
}

TEST_F(LocaleServiceTest, SwitchingToTheShownLocaleLoadsAndWritesNothing) {
    const auto texts = std::make_shared<I18nService>(locator, "de");
    LocaleService locales(texts, {"en", "de"}, "de", Settings());
    locales.SwitchLocale("de");
    // The single request dates from the setup with "de"; a second entry would mean the switch
    // loaded the table again.
    EXPECT_EQ(factory->requests, std::vector<std::string>{"de"});
    EXPECT_FALSE(std::filesystem::exists(Settings()->Path()));
}

TEST_F(LocaleServiceTest, ALocaleWithoutATableIsRefusedAndChangesNothing) {
    const auto texts = std::make_shared<I18nService>(locator, "en");
    LocaleService locales(texts, {"en", "de"}, "en", Settings());
    EXPECT_THROW(locales.SwitchLocale("fr"), std::invalid_argument);
    EXPECT_EQ(locales.Locale(), "en");
    EXPECT_FALSE(std::filesystem::exists(Settings()->Path()));
}

TEST_F(LocaleServiceTest, WritingKeepsTheFilesOtherSettings) {
    WriteFile(R"({"volume":3,"locale":"en"})");
    Settings()->WriteLocale("de");
    // The other key keeps its value and also its place in front of the locale.
    EXPECT_EQ(FileText(), R"({"volume":3,"locale":"de"})");
}

TEST_F(LocaleServiceTest, AnUnusableSettingsFileMeansNoChoiceAndIsReplacedOnTheNextSwitch) {
    // The four texts are broken syntax, an array where an object is needed, a number as the locale
    // and an empty file.
    for (const char* text : {"{not json", "[\"de\"]", R"({"locale":7})", ""}) {
        WriteFile(text);
        EXPECT_FALSE(Settings()->ReadLocale().has_value()) << text;
    }
    WriteFile("{not json");
    Settings()->WriteLocale("de");
    EXPECT_EQ(Settings()->ReadLocale(), "de");
}

} // namespace
} // namespace ov::businesslogic::test
