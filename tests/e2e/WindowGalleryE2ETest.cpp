#include "e2e/OrvantaRun.h"
#include "engine/render/Texture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace ov::e2e {
namespace {

struct Rgb {
    int r = 0;
    int g = 0;
    int b = 0;
    int Sum() const { return r + g + b; }
};

Rgb PixelAt(const engine::Texture& picture, int x, int y) {
    const std::size_t at = (static_cast<std::size_t>(y) * picture.Width() + x) * 4;
    return {picture.Pixels()[at], picture.Pixels()[at + 1], picture.Pixels()[at + 2]};
}

// The gallery's warning over the 3D stage: the card is drawn over the bush, and the overlay dims the sky
// around it; the window stack in the state line follows the windows.
TEST(WindowGalleryE2ETest, AWarningAndItsDimmedOverlayAreDrawnOverTheScene) {
    setenv("ALSOFT_DRIVERS", "null", 0);
    OrvantaRun run("gallery");
    run.StartAsReturningPlayer();
    const auto shot = [&](const char* name) { return (run.Dir() / name).string(); };
    const std::string script = "wait 1\nload-scene 5\nwait 1.5\nscreenshot " + shot("stage.png") +
                               "\ntap-object WarningButton\nwait 0.5\nstate\nscreenshot " +
                               shot("warning.png") +
                               "\ntap-object Warning/CloseButton\nwait 0.5\nstate\ntap-object ListButton\n"
                               "wait 0.5\nstate\n";
    const ProcessResult result = run.Run(script, {}, "offscreen");
    ASSERT_EQ(result.exitCode, 0) << result.err;
    const std::vector<Json> states = run.LinesOf("state");
    ASSERT_EQ(states.size(), 3u);
    EXPECT_EQ(states[0].at("windows"), Json::parse(R"([{"name":"Warning","entries":[]}])"));
    EXPECT_EQ(states[1].at("windows"), Json::array());
    ASSERT_EQ(states[2].at("windows").size(), 1u);
    EXPECT_EQ(states[2].at("windows")[0].at("name"), "List");
    EXPECT_EQ(states[2].at("windows")[0].at("entries").size(), 50u);
    EXPECT_EQ(states[2].at("windows")[0].at("entries")[0],
              Json::parse(R"({"name":"Entry1","enabled":true})"));

    const auto stage = engine::Texture::FromFile(shot("stage.png"));
    const auto warning = engine::Texture::FromFile(shot("warning.png"));
    ASSERT_NE(stage, nullptr);
    ASSERT_NE(warning, nullptr);
    const int cx = stage->Width() / 2;
    const int cy = stage->Height() / 2;
    // The bush fills the middle of the stage; the cream card covers it.
    const Rgb bush = PixelAt(*stage, cx, cy - stage->Height() / 20);
    const Rgb card = PixelAt(*warning, cx, cy - warning->Height() / 20);
    EXPECT_GT(bush.g, bush.r + 20);
    EXPECT_GT(card.r, 220);
    EXPECT_GT(card.g, 200);
    // The light sky above the card is dimmed to about half.
    const Rgb sky = PixelAt(*stage, stage->Width() / 10, stage->Height() / 4);
    const Rgb dimmed = PixelAt(*warning, warning->Width() / 10, warning->Height() / 4);
    EXPECT_GT(sky.Sum(), 650);
    EXPECT_LT(dimmed.Sum(), sky.Sum() * 2 / 3);
    EXPECT_GT(dimmed.Sum(), sky.Sum() / 4);
}

} // namespace
} // namespace ov::e2e
