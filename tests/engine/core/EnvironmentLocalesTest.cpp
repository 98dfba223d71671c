/*
 * Checks how a list of preferred languages is derived from environment variables. A map stands in
 * for the real environment, so the outcome does not depend on the machine. Each row passes through
 * LocalesOf, and the result must match in content and order.
 */
#include "engine/core/EnvironmentLocales.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace engine {
namespace {

struct LocaleCase {
    const char* name;
    std::map<std::string, std::string> environment;
    // An empty list and no value are different answers: the first asks for untranslated text, the
    // second leaves the choice to the platform.
    std::optional<std::vector<std::string>> expected;
};

using Names = std::vector<std::string>;

std::optional<std::vector<std::string>> LocalesOf(const std::map<std::string, std::string>& environment) {
    return EnvironmentLocales([&environment](const char* name) -> const char* {
        const auto found = environment.find(name);
        // Answers null for an unset variable, as getenv does. The pointer stays valid during the
        // call because the caller's map owns the string.
        return found == environment.end() ? nullptr : found->second.c_str();
    });
}

TEST(EnvironmentLocalesTest, FollowGettextsOrderOfVariables) {
    // Encoding and modifier are dropped and the underscore becomes a hyphen, so "de_DE.UTF-8@euro"
    // gives "de-DE".
    const std::vector<LocaleCase> cases = {
        {"LC_ALL wins over LANG", {{"LC_ALL", "en_US"}, {"LANG", "de"}}, Names{"en-US"}},
        {"LC_MESSAGES wins over LANG",
         {{"LC_MESSAGES", "de_AT.UTF-8"}, {"LANG", "en_GB.UTF-8"}},
         Names{"de-AT"}},
        {"LANG alone", {{"LANG", "de_DE.UTF-8@euro"}}, Names{"de-DE"}},
        {"LANGUAGE comes first, as a list",
         {{"LANGUAGE", "de:en_GB"}, {"LANG", "fr_FR.UTF-8"}},
         Names{"de", "en-GB", "fr-FR"}},
        {"an empty LC_ALL is not set", {{"LC_ALL", ""}, {"LANG", "de_CH.UTF-8"}}, Names{"de-CH"}},
        {"the C locale asks for untranslated text",
         {{"LC_ALL", "C.UTF-8"}, {"LANG", "de_DE.UTF-8"}},
         Names{}},
        {"under the C locale LANGUAGE counts for nothing", {{"LANGUAGE", "de"}, {"LANG", "POSIX"}}, Names{}},
        {"empty and repeated list entries", {{"LANGUAGE", ":de::de"}, {"LANG", "de"}}, Names{"de"}},
        {"nothing set: the platform decides", {{"LANGUAGE", ""}}, std::nullopt},
    };
    for (const LocaleCase& c : cases) {
        EXPECT_EQ(LocalesOf(c.environment), c.expected) << c.name;
    }
}

} // namespace
} // namespace engine
