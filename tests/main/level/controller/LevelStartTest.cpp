/*
 * Checks that starting a level by bush identity picks the same bush as the selection function, and
 * that identities the garden cannot serve raise an error before any scene load begins.
 */
#include "main/level/controller/LevelStart.h"
#include "main/level/controller/LevelGame.h"

#include <gtest/gtest.h>

#include <string>

namespace ov::main {
namespace {

TEST(LevelStartTest, StartsTheLevelOfTheGardensFirstBushOfThatIdentity) {
    testing::LevelGame game;
    const auto garden = game.app->AppContext()->GetMetaContext()->Garden();
    // Selected before the level starts, so the level and the app context are both compared with a
    // choice made independently of the load.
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
            // The message must contain the requested number, so a failed start can be traced to
            // its bush.
            EXPECT_NE(std::string(error.what()).find(std::to_string(bushID)), std::string::npos);
        }
        EXPECT_FALSE(game.Loading());
    }
}

} // namespace
} // namespace ov::main
