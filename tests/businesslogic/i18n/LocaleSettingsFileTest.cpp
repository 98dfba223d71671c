/*
 * Checks how the stored language choice is read and written against real files in a temporary
 * folder. The first test puts one unusable thing after another at the settings path and expects no
 * locale and a single short warning. The second follows a missing file, then a damaged one that a
 * new choice replaces. Both install a recording log provider first and take it out again at the
 * end.
 */
#include "businesslogic/i18n/LocaleSettingsFile.h"

#include "businesslogic/save/SaveTestSupport.h"
#include "engine/core/PosixFileSystem.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <sys/stat.h>

namespace ov::businesslogic {
namespace {

using namespace ov::businesslogic::testing;

// The label names the case in failure output; make creates the unusable entry at the path it is
// given.
struct SettingsCase {
    const char* what;
    std::function<void(const std::filesystem::path&)> make;
};

// Brackets are balanced, so the text is valid JSON and only its depth can be at fault: Nested(2)
// gives x the value [[]].
std::string Nested(int depth) {
    return "{\"locale\":\"de\",\"x\":" + std::string(depth, '[') + std::string(depth, ']') + "}";
}

// A settings file the game cannot use must never stop the start: it counts as no choice, with one warning
// that does not repeat what a crafted file holds.
TEST(LocaleSettingsFile, UnusableFileIsIgnoredWithOneShortWarning) {
    // A 1 and 400 zeros is 1e400, beyond the largest double of about 1.8e308. Its 401 characters
    // also exceed the 200 allowed around the path in a warning, so a message quoting it would fail
    // the length check.
    const std::string hugeNumber = "1" + std::string(400, '0');
    const std::vector<SettingsCase> cases = {
        {"a number beyond a double",
         [](const auto& path) { WriteBytes(path, R"({"locale":"de","x":1e400})"); }},
        {"a 401-digit number",
         [&](const auto& path) { WriteBytes(path, "{\"locale\":\"de\",\"x\":" + hugeNumber + "}"); }},
        {"a long broken literal",
         [&](const auto& path) { WriteBytes(path, "{\"locale\":\"de\",\"x\":t" + hugeNumber + "}"); }},
        {"cut short", [](const auto& path) { WriteBytes(path, "{\"locale\":"); }},
        {"nested too deep", [](const auto& path) { WriteBytes(path, Nested(300)); }},
        {"not an object", [](const auto& path) { WriteBytes(path, R"(["de"])"); }},
        {"the locale is no text", [](const auto& path) { WriteBytes(path, R"({"locale":5})"); }},
        {"larger than the limit",
         [](const auto& path) {
             // The filler alone reaches the limit, and the JSON around it takes the file 22 bytes
             // over.
             WriteBytes(path, "{\"locale\":\"de\",\"x\":\"" +
                                  std::string(LocaleSettingsFile::MAX_BYTES, 'a') + "\"}");
         }},
        {"a FIFO", [](const auto& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0); }},
        {"a link to an endless device",
         [](const auto& path) { std::filesystem::create_symlink("/dev/zero", path); }},
        {"a folder", [](const auto& path) { std::filesystem::create_directory(path); }},
    };
    for (const SettingsCase& testCase : cases) {
        SCOPED_TRACE(testCase.what);
        // A new folder and recorder for each case, so neither a leftover entry nor an earlier
        // warning can affect the next one.
        const TemporaryFolder folder;
        auto log = std::make_shared<RecordingLogProvider>();
        common::Log::Init(log);
        const LocaleSettingsFile settings(folder.Path(), std::make_shared<engine::PosixFileSystem>());
        testCase.make(settings.Path());

        // Several cases hold a well-formed "de" next to the fault, so this also shows that no part
        // of a faulty file is used.
        EXPECT_EQ(settings.ReadLocale(), std::nullopt);
        // Fatal, because the lines below index the first warning.
        ASSERT_EQ(log->warnings.size(), 1u);
        EXPECT_NE(log->warnings[0].find(settings.Path().string()), std::string::npos) << log->warnings[0];
        EXPECT_LT(log->warnings[0].size(), settings.Path().string().size() + 200) << log->warnings[0];
        common::Log::Init(nullptr);
    }
}

TEST(LocaleSettingsFile, ChoiceReadsBackAndReplacesADamagedFile) {
    const TemporaryFolder folder;
    auto log = std::make_shared<RecordingLogProvider>();
    common::Log::Init(log);
    const LocaleSettingsFile settings(folder.Path(), std::make_shared<engine::PosixFileSystem>());
    EXPECT_EQ(settings.ReadLocale(), std::nullopt);
    EXPECT_TRUE(log->warnings.empty()) << "no file is no choice yet, not a fault";

    WriteBytes(settings.Path(), R"({"locale":"de","x":1e400})");
    // The damaged file is not read before this write, and the empty warning list below shows that
    // replacing it is silent as well.
    settings.WriteLocale("en");
    EXPECT_EQ(settings.ReadLocale(), "en");
    // The message is built only when the check fails, so front() is not called on an empty list.
    EXPECT_TRUE(log->warnings.empty()) << log->warnings.front();
    common::Log::Init(nullptr);
}

} // namespace
} // namespace ov::businesslogic
