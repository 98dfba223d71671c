/*
 * The engine's application services are driven through their public calls, with a recording
 * function in place of the real URL opener. The tests check which links reach that opener, how the
 * data folder is resolved, created and given its log file, and how quit, pause and frame rate
 * requests behave. The folder tests work on real directories under the temporary folder. They
 * detach the log file before they delete the folder it lies in.
 */
#include "EngineTestSupport.h"

#include "engine/core/ApplicationServices.h"

#include <filesystem>
#include <fstream>
#include <regex>

#include <cstdlib>

namespace engine::test {
namespace {

// The opener notes each URL and reports success, so a link that passes the check ends up in the
// list and no browser starts. A test can set another opener to replace it.
class ApplicationServicesTest : public EngineFixture {
protected:
    ApplicationServicesTest() {
        app.SetUrlOpener([this](const std::string& url) {
            opened.push_back(url);
            return true;
        });
    }
    ApplicationServices& app = engine->application();
    std::vector<std::string> opened;
};

TEST_F(ApplicationServicesTest, OnlyWebLinksAreOpened) {
    struct Case {
        std::string url;
        bool opens;
    };
    const std::vector<Case> cases = {
        {"https://orvanta.example/privacy", true},
        {"http://orvanta.example", true},
        {"HTTPS://orvanta.example", true},
        {"https://", false},
        {"ftp://orvanta.example", false},
        {"javascript:alert(1)", false},
        {"file:///etc/passwd", false},
        {"mailto:team@orvanta.example", false},
        {"", false},
    };
    for (const Case& c : cases) {
        // A new capture and an emptied list for each case, so the counts start at zero: a link
        // that opens gives 1 call and 0 warnings, a refused one 0 calls and 1 warning.
        LogCapture log;
        opened.clear();
        EXPECT_EQ(app.OpenUrl(c.url), c.opens) << c.url;
        EXPECT_EQ(opened.size(), c.opens ? 1u : 0u) << c.url;
        EXPECT_EQ(log.Count(LogLevel::WARNING, "Refused"), c.opens ? 0u : 1u) << c.url;
    }
}

TEST_F(ApplicationServicesTest, FailedOpenIsReportedAsFailure) {
    // This link passes the check, so the failure comes from the opener, and it has a warning of
    // its own, different from a refusal.
    app.SetUrlOpener([](const std::string&) { return false; });
    LogCapture log;
    EXPECT_FALSE(app.OpenUrl("https://orvanta.example"));
    EXPECT_EQ(log.Count(LogLevel::WARNING, "Could not open"), 1u);
}

TEST_F(ApplicationServicesTest, DataFolderIsCreatedAndReceivesTheLogFile) {
    const auto folder = std::filesystem::temp_directory_path() / "orvanta-data-test" / "nested";
    // The parent goes too, so SetDataPath has to create two levels of folders.
    std::filesystem::remove_all(folder.parent_path());
    app.SetDataPath(folder.string());
    EXPECT_TRUE(std::filesystem::is_directory(folder));
    EXPECT_EQ(app.DataPath(), folder.string());
    EngineLog::Warning("written to the data folder");
    EngineLog::DetachFile();
    std::ifstream file(folder / "orvanta.log");
    std::string content((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    EXPECT_NE(content.find("written to the data folder"), std::string::npos);
    std::filesystem::remove_all(folder.parent_path());
}

// Files are joined onto the folder, so a separator at its end (SDL's preferences path has one) would
// double: ".../orvanta//orvanta_save_1".
TEST_F(ApplicationServicesTest, DataFolderEndsWithoutASeparator) {
    const auto folder = std::filesystem::temp_directory_path() / "orvanta-data-slash";
    std::filesystem::remove_all(folder);
    // Two separators, so stripping just one would still fail. The log file's path must be built
    // from the stripped folder.
    app.SetDataPath(folder.string() + "//");
    EXPECT_EQ(app.DataPath(), folder.string());
    EXPECT_EQ(EngineLog::FilePath(), (folder / "orvanta.log").string());
    EngineLog::DetachFile();
    std::filesystem::remove_all(folder);
}

TEST_F(ApplicationServicesTest, PreferencesFolderEndsWithoutASeparator) {
    const auto home = std::filesystem::temp_directory_path() / "orvanta-xdg-home";
    std::filesystem::remove_all(home);
    ::setenv("XDG_DATA_HOME", home.c_str(), 1);
    // No data path was set, so the folder comes from SDL's preferences path, which on Linux lies
    // under XDG_DATA_HOME. It has to be asked for while the variable is set; the result is
    // compared after the variable is gone.
    const std::string path = app.DataPath();
    ::unsetenv("XDG_DATA_HOME");
    EngineLog::DetachFile();
    EXPECT_EQ(path, (home / "Orvanta" / "orvanta").string());
    EXPECT_TRUE(std::filesystem::is_directory(path));
    std::filesystem::remove_all(home);
}

TEST_F(ApplicationServicesTest, RelativeDataFolderIsTakenFromTheWorkingDirectoryOnce) {
    const auto working = std::filesystem::temp_directory_path() / "orvanta-relative-data-test";
    std::filesystem::remove_all(working);
    std::filesystem::create_directories(working);
    const auto before = std::filesystem::current_path();
    std::filesystem::current_path(working);
    app.SetDataPath("rel");
    // The working directory changes back before DataPath is read. A path kept as "rel" or resolved
    // late would now point somewhere else.
    std::filesystem::current_path(before);
    EngineLog::DetachFile();
    EXPECT_EQ(app.DataPath(), (working / "rel").string());
    EXPECT_TRUE(std::filesystem::is_directory(working / "rel"));
    std::filesystem::remove_all(working);
}

TEST_F(ApplicationServicesTest, VersionAndIdentifierDescribeTheBuild) {
    // The whole string must match, so "1.2" or "1.2.3-beta" would fail.
    EXPECT_TRUE(std::regex_match(app.Version(), std::regex(R"(\d+\.\d+\.\d+)"))) << app.Version();
    EXPECT_EQ(app.Identifier(), "com.orvanta.game");
}

TEST_F(ApplicationServicesTest, QuitRequestsTheEngineToQuit) {
    app.Quit();
    EXPECT_TRUE(engine->QuitRequested());
}

TEST_F(ApplicationServicesTest, PauseListenersHearPauseAndResumeUntilRemoved) {
    std::vector<bool> heard;
    const auto id = app.AddPauseListener([&](bool paused) { heard.push_back(paused); });
    engine->SetPaused(true);
    engine->SetPaused(false);
    app.RemovePauseListener(id);
    // After the resume this is a real change of state, so the listener's silence comes from its
    // removal: 3 changes, 2 heard.
    engine->SetPaused(true);
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));
}

TEST_F(ApplicationServicesTest, TargetFrameRateDefaultsToSixty) {
    EXPECT_EQ(app.TargetFrameRate(), 60);
    app.SetTargetFrameRate(30);
    EXPECT_EQ(app.TargetFrameRate(), 30);
}

} // namespace
} // namespace engine::test
