#include "e2e/OrvantaRun.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace ov::e2e {
namespace {

std::string FileText(const std::filesystem::path& path) {
    std::ifstream file(path);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// On a German system the first start shows German; the menu's switch moves to English, keeps that beside
// the save, and the next start takes the kept choice over the system's. The save is the same profile
// throughout: the language is not part of it.
TEST(LanguageE2ETest, TheFirstStartFollowsTheSystemAndTheSwitchIsKeptBesideTheSave) {
    setenv("LANG", "de_DE.UTF-8", 1);
    setenv("LANGUAGE", "", 1);
    OrvantaRun run("language");
    run.StartAsReturningPlayer();
    ASSERT_EQ(run.Run("wait 1\n", {}).exitCode, 0);
    const Json before = run.DecodeSave();
    const std::filesystem::path settings = run.DataDir() / "orvanta_settings.json";

    ProcessResult first =
        run.Run("wait 1\ntap-object MenuButton\nwait 0.5\ntap-object LanguageButton\nwait 1\n"
                "state\n",
                {});
    ASSERT_EQ(first.exitCode, 0) << first.err;
    EXPECT_NE(first.err.find("Texts in locale \"de\""), std::string::npos) << first.err;
    ASSERT_EQ(run.LinesOf("tap-object").size(), 2u);
    EXPECT_EQ(run.LinesOf("tap-object")[1].at("clicked"), true);
    EXPECT_EQ(run.LinesOf("state").at(0).at("scene"), 1);
    EXPECT_EQ(run.LinesOf("state").at(0).at("loading"), false);
    EXPECT_EQ(FileText(settings), R"({"locale":"en"})");
    EXPECT_EQ(run.DecodeSave(), before);

    const ProcessResult second = run.Run("wait 1\nstate\n", {});
    ASSERT_EQ(second.exitCode, 0) << second.err;
    EXPECT_NE(second.err.find("Texts in locale \"en\""), std::string::npos) << second.err;

    // A settings file that cannot be read gives the choice back to the system, and the game still starts.
    std::ofstream(settings) << "{\"locale\":";
    const ProcessResult third = run.Run("wait 1\nstate\n", {});
    ASSERT_EQ(third.exitCode, 0) << third.err;
    EXPECT_NE(third.err.find("Texts in locale \"de\""), std::string::npos) << third.err;
    EXPECT_NE(third.err.find("is ignored: "), std::string::npos) << third.err;
}

// The environment speaks in gettext's order: LC_ALL names the language before LANG does, and LANGUAGE's list
// comes first of all; the player's kept choice still wins over every one of them.
TEST(LanguageE2ETest, TheEnvironmentDecidesInGettextsOrderUntilThePlayerChooses) {
    struct Case {
        const char* what;
        const char* language;
        const char* all;
        const char* lang;
        const char* expected;
    };
    const Case cases[] = {
        {"LC_ALL before LANG", "", "en_US.UTF-8", "de_DE.UTF-8", "en"},
        {"LANGUAGE first", "de", "en_US.UTF-8", "en_US.UTF-8", "de"},
        {"LANG alone", "", "", "de_AT.UTF-8", "de"},
    };
    OrvantaRun run("language-order");
    run.StartAsReturningPlayer();
    for (const Case& c : cases) {
        setenv("LANGUAGE", c.language, 1);
        setenv("LC_ALL", c.all, 1);
        setenv("LANG", c.lang, 1);
        const ProcessResult result = run.Run("wait 0.5\n", {});
        ASSERT_EQ(result.exitCode, 0) << result.err;
        EXPECT_NE(result.err.find(std::string("Texts in locale \"") + c.expected + "\""), std::string::npos)
            << c.what << "\n"
            << result.err;
    }
    std::ofstream(run.DataDir() / "orvanta_settings.json") << R"({"locale":"en"})";
    const ProcessResult chosen = run.Run("wait 0.5\n", {});
    EXPECT_NE(chosen.err.find("Texts in locale \"en\""), std::string::npos) << chosen.err;
    setenv("LANGUAGE", "", 1);
    setenv("LC_ALL", "", 1);
    setenv("LANG", "C.UTF-8", 1);
}

} // namespace
} // namespace ov::e2e
