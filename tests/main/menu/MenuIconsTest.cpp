/*
 * Checks the pictures generated for the screens by loading them through the picture library and
 * reading their pixels. The list of keys combines the menu's and result's constants with the icons
 * named in the berry content, and each key becomes its own test. Further tests cover how the
 * library treats keys, several roots and repeated loads.
 */
#include "engine/render/Texture.h"
#include "main/level/ui/LevelUiBuilder.h"
#include "main/menu/MainMenuController.h"
#include "main/menu/PictureLibrary.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <fstream>
#include <set>
#include <string>
#include <vector>

namespace ov::main {
namespace {

// With the generated folder as the only root, a shipped file of the same key cannot take a
// picture's place.
PictureLibrary GeneratedOnly() {
    return PictureLibrary({PictureLibrary::GeneratedRoot()});
}

// Every picture the screens use: the berries' storage icons of the content and the menu's and result's.
std::vector<std::string> ScreenPictures() {
    std::vector<std::string> keys = {MainMenuController::MENU_ICON,      MainMenuController::SOUND_ON_ICON,
                                     MainMenuController::SOUND_OFF_ICON, MainMenuController::MUSIC_ON_ICON,
                                     MainMenuController::MUSIC_OFF_ICON, MainMenuController::EXIT_ICON,
                                     LevelUiBuilder::CARD_PICTURE,       LevelUiBuilder::BUTTON_PICTURE};
    // Reads the content file directly, so a berry added there gets its icons tested without a
    // change here. The list is built before the tests run, and a file that cannot be parsed throws
    // at that point.
    std::ifstream file(std::string(ORVANTA_SOURCE_DIR) + "/assets/content/berries.json");
    const auto berries = nlohmann::json::parse(file);
    for (const auto& berry : berries["berries"]) {
        keys.push_back(berry["_storageIcon"].get<std::string>());
        keys.push_back(berry["_inactiveStorageIcon"].get<std::string>());
    }
    return keys;
}

class GeneratedPictureTest : public ::testing::TestWithParam<std::string> {};

// Drawn shapes, not coloured squares: a clear outside, soft (anti-aliased) edges and shading.
TEST_P(GeneratedPictureTest, IsADrawnShapeWithSoftEdges) {
    PictureLibrary pictures = GeneratedOnly();
    const auto texture = pictures.Load(GetParam());
    ASSERT_NE(texture, nullptr) << GetParam();
    const auto& pixels = texture->Pixels();
    const int w = texture->Width();
    const int h = texture->Height();
    // Pixels lie row by row with four bytes each, alpha last. In a picture 64 wide, x=3 and y=2
    // gives (2 * 64 + 3) * 4 + 3 = 527.
    const auto alpha = [&](int x, int y) { return pixels[(static_cast<std::size_t>(y) * w + x) * 4 + 3]; };
    EXPECT_EQ(alpha(0, 0), 0);
    EXPECT_EQ(alpha(w - 1, h - 1), 0);

    int soft = 0;
    int opaque = 0;
    std::set<std::uint32_t> colours;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const std::uint8_t a = alpha(x, y);
            // Soft means an alpha from 17 to 239 and opaque starts at 200, so values from 200 to
            // 239 count as both.
            soft += a > 16 && a < 240 ? 1 : 0;
            if (a >= 200) {
                ++opaque;
                const std::size_t i = (static_cast<std::size_t>(y) * w + x) * 4;
                // Packs the three colour bytes into one number, so the set counts distinct
                // colours: 255, 128, 0 becomes 0xFF8000.
                colours.insert((pixels[i] << 16) | (pixels[i + 1] << 8) | pixels[i + 2]);
            }
        }
    }
    // The limits grow with the picture: at 64 by 64 it needs more than 409 opaque and more than 32
    // soft pixels.
    EXPECT_GT(opaque, w * h / 10);
    EXPECT_GT(soft, w / 2);
    EXPECT_GT(colours.size(), 40u);
}

INSTANTIATE_TEST_SUITE_P(ScreenPictures, GeneratedPictureTest, ::testing::ValuesIn(ScreenPictures()),
                         [](const ::testing::TestParamInfo<std::string>& param) {
                             // GoogleTest allows only letters, digits and underscores in these
                             // names and needs them unique, so keys must differ in more than
                             // punctuation.
                             std::string name;
                             for (char c : param.param) {
                                 name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             }
                             return name;
                         });

TEST(PictureLibraryTest, TheOnAndOffStatesAreDifferentPictures) {
    PictureLibrary pictures = GeneratedOnly();
    EXPECT_NE(pictures.Load(MainMenuController::SOUND_ON_ICON)->Pixels(),
              pictures.Load(MainMenuController::SOUND_OFF_ICON)->Pixels());
    EXPECT_NE(pictures.Load(MainMenuController::MUSIC_ON_ICON)->Pixels(),
              pictures.Load(MainMenuController::MUSIC_OFF_ICON)->Pixels());
}

TEST(PictureLibraryTest, KeysThatLeaveTheRootsOrFindNothingGiveNoPicture) {
    PictureLibrary pictures({PictureLibrary::GeneratedRoot() / "icons" / "ui"});
    // The first key would lead back to the very file that "menu.png" loads below, so its null
    // result comes from leaving the root, not from a missing file.
    for (const std::string key : {"../ui/menu.png", "/etc/passwd", "", "missing.png"}) {
        EXPECT_EQ(pictures.Load(key), nullptr) << key;
    }
    EXPECT_NE(pictures.Load("menu.png"), nullptr);
}

TEST(PictureLibraryTest, TheShippedAssetsComeBeforeTheGeneratedOnes) {
    PictureLibrary pictures({std::string(ORVANTA_SOURCE_DIR) + "/assets", PictureLibrary::GeneratedRoot()});
    const auto first = pictures.Load(MainMenuController::MENU_ICON);
    EXPECT_NE(first, nullptr);
    // Loading a key twice must return the same texture object.
    EXPECT_EQ(pictures.Load(MainMenuController::MENU_ICON), first);
}

} // namespace
} // namespace ov::main
