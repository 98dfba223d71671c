/*
 * Runs one table of cases through LocaleChoice::Choose, which picks one of the available tables
 * from the kept choice and the platform's preferred languages. Each row isolates one step of the
 * precedence or one spelling of a locale.
 */
#include "businesslogic/i18n/LocaleChoice.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace ov::businesslogic::test {
namespace {

struct ChoiceCase {
    const char* what;
    // Empty when the player has made no choice yet.
    std::optional<std::string> kept;
    std::vector<std::string> preferred;
    std::vector<std::string> available;
    std::string expected;
};

TEST(LocaleChoice, KeptChoiceThenThePlatformsLanguagesThenEnglish) {
    const std::vector<std::string> game = {"en", "de"};
    // A tag is tried whole, then by language alone: "de_CH.UTF-8" ends at "de". Preference order
    // outranks exactness, so "en-GB" yields "en" although "de" later in the list matches exactly.
    const std::vector<ChoiceCase> cases = {
        {"first run on a German system", std::nullopt, {"de-DE", "en-US"}, game, "de"},
        {"an Austrian system finds the German table by its language", std::nullopt, {"de-AT"}, game, "de"},
        {"POSIX spelling with an encoding", std::nullopt, {"de_CH.UTF-8"}, game, "de"},
        {"upper-case language", std::nullopt, {"DE"}, game, "de"},
        {"the first preferred language the game has wins",
         std::nullopt,
         {"fr-FR", "en-GB", "de"},
         game,
         "en"},
        {"no language of the game falls back to English", std::nullopt, {"fr", "ja-JP"}, game, "en"},
        {"the platform names none", std::nullopt, {}, game, "en"},
        {"the C locale of a bare system", std::nullopt, {"C"}, game, "en"},
        {"the player's kept choice beats the system", std::string("en"), {"de-DE"}, game, "en"},
        {"a kept choice whose table is gone is ignored", std::string("fr"), {"de"}, game, "de"},
        {"an exact regional table beats the language's",
         std::nullopt,
         {"pt-BR"},
         {"en", "pt", "pt-BR"},
         "pt-BR"},
        {"a game without English falls back to its first table", std::nullopt, {"fr"}, {"de", "nl"}, "de"},
    };
    for (const ChoiceCase& c : cases) {
        // The row's description is printed on failure, since all rows share this one check.
        EXPECT_EQ(LocaleChoice::Choose(c.kept, c.preferred, c.available), c.expected) << c.what;
    }
}

} // namespace
} // namespace ov::businesslogic::test
