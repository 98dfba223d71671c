#include "main/level/controller/LevelStart.h"
#include "main/level/controller/LevelGame.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace ov::main {
namespace {

struct ParseCase {
    std::vector<std::string> argv;
    std::optional<int> bushID;
    std::vector<std::string> rest;
    bool error;
};

class LevelStartParseTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(LevelStartParseTest, TakesTheFlagOutAndLeavesTheRestForThePlatform) {
    const ParseCase& c = GetParam();
    std::vector<const char*> argv;
    for (const auto& a : c.argv) {
        argv.push_back(a.c_str());
    }
    const auto parsed = LevelStart::Parse(static_cast<int>(argv.size()), argv.data());
    EXPECT_EQ(parsed.bushID, c.bushID);
    EXPECT_EQ(parsed.rest, c.rest);
    EXPECT_EQ(!parsed.error.empty(), c.error) << parsed.error;
}

INSTANTIATE_TEST_SUITE_P(
    CommandLines, LevelStartParseTest,
    ::testing::Values(
        ParseCase{{"orvanta", "--backend", "null"}, std::nullopt, {"orvanta", "--backend", "null"}, false},
        ParseCase{{"orvanta", "--start-level", "101", "--seed", "3"}, 101, {"orvanta", "--seed", "3"}, false},
        ParseCase{{"orvanta", "--start-level=1030"}, 1030, {"orvanta"}, false},
        ParseCase{{"orvanta", "--start-level"}, std::nullopt, {"orvanta"}, true},
        ParseCase{{"orvanta", "--start-level", "BLUE0"}, std::nullopt, {"orvanta"}, true},
        ParseCase{{"orvanta", "--start-level", "101x"}, std::nullopt, {"orvanta"}, true}));

TEST(LevelStartTest, StartsTheLevelOfTheGardensFirstBushOfThatIdentity) {
    testing::LevelGame game;
    const auto garden = game.app->AppContext()->GetMetaContext()->Garden();
    const auto expected = LevelStart::SelectBush(*garden, testing::LevelGame::BLUEBERRY_BUSH);
    LevelController& level = game.StartLevel(testing::LevelGame::BLUEBERRY_BUSH);
    EXPECT_EQ(level.BushData(), expected);
    EXPECT_EQ(game.app->AppContext()->CurrentBush(), expected);
}

TEST(LevelStartTest, AnUnknownOrAbsentBushIsAClearErrorAndLoadsNothing) {
    testing::LevelGame game;
    for (const int bushID : {999, 1030}) {
        try {
            LevelStart::Load(*game.AppLocator(), bushID);
            ADD_FAILURE() << "bush " << bushID << " was accepted";
        } catch (const StartLevelError& error) {
            EXPECT_NE(std::string(error.what()).find(std::to_string(bushID)), std::string::npos);
        }
        EXPECT_FALSE(game.Loading());
    }
}

} // namespace
} // namespace ov::main
