#include "main/garden/BushLife.h"

#include "engine/core/Engine.h"
#include "main/level/controller/LevelGame.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace ov::main {
namespace {

// The garden tells each bush whether a level's worth has regrown: a returning player's full bush shows it.
TEST(BushLifeGardenTest, TheGardensFullBushShowsThatItIsPlayable) {
    testing::LevelGame game;
    ASSERT_TRUE(game.RunUntil([&] { return game.engine.FindObjectOfType<BushLife>() != nullptr; }));
    game.RunFrame();
    const auto lives = game.engine.FindObjectsOfType<BushLife>();
    ASSERT_FALSE(lives.empty());
    EXPECT_TRUE(lives.front()->IsPlayable());
    float tallest = 1.0f;
    bool glinted = false;
    for (int frame = 0; frame < 60 * 3; ++frame) {
        game.RunFrame();
        tallest = std::max(tallest, lives.front()->look->LocalScale().y);
        glinted = glinted || lives.front()->glint->gameObject().ActiveInHierarchy();
    }
    EXPECT_GT(tallest, 1.05f) << "it bounces now and then";
    EXPECT_TRUE(glinted) << "a glint runs over its berries";
}

} // namespace
} // namespace ov::main
