#include "DemoRun.h"

#include <cmath>

namespace ov::app::test {
namespace {

// The light comes from the viewer's upper left (see the scene): points toward it on a sphere are lit.
const glm::vec2 TOWARD_LIGHT = glm::normalize(glm::vec2(-1.0f, -1.0f));

bool Inside(const Json& sphere, glm::vec2 point, float margin = 0.0f) {
    const glm::vec2 centre{sphere.at("x").get<float>(), sphere.at("y").get<float>()};
    return glm::length(point - centre) < sphere.at("screenRadius").get<float>() - margin;
}

// Each test takes its own picture of the scene as it loads, named after the test.
class DemoScreenshotTest : public ::testing::Test {
protected:
    void SetUp() override {
        const std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        startShot = ScreenshotPath("demo_" + name);
        start = RunDemo(name, "frames 10\nscreenshot " + startShot + "\nstate\n");
    }

    Picture StartPicture() const { return Picture::Load(startShot); }

    DemoRun start;
    std::string startShot;
};

TEST_F(DemoScreenshotTest, StartsInTheRendererTestSceneAndSaysSo) {
    ASSERT_EQ(start.exitCode, 0) << start.errors;
    EXPECT_EQ(start.Line("state").at("scene"), 4);
    EXPECT_TRUE(start.Logged("Starting the renderer test scene (4)"));
    const Json& shot = start.Line("screenshot");
    EXPECT_EQ(shot.at("width"), 540);
    EXPECT_EQ(shot.at("height"), 960);
}

TEST_F(DemoScreenshotTest, EachSphereIsBrighterOnItsLitSideThanOnItsShadowSide) {
    ASSERT_EQ(start.exitCode, 0) << start.errors;
    const Picture picture = StartPicture();
    const Json& demo = start.Demo();
    for (const char* name : {"SkySphere", "ButterSphere", "PeachSphere", "RoseSphere", "LilacSphere"}) {
        SCOPED_TRACE(name);
        const Json& sphere = SphereIn(demo, name);
        const glm::vec2 centre{sphere.at("x").get<float>(), sphere.at("y").get<float>()};
        const float r = sphere.at("screenRadius").get<float>();
        const Rgb lit =
            picture.At(centre.x + TOWARD_LIGHT.x * r * 0.5f, centre.y + TOWARD_LIGHT.y * r * 0.5f);
        const Rgb shade =
            picture.At(centre.x - TOWARD_LIGHT.x * r * 0.5f, centre.y - TOWARD_LIGHT.y * r * 0.5f);
        EXPECT_GT(lit.Brightness(), shade.Brightness() + 90) << "lit " << lit << " shadow " << shade;
        // Shaded, not blackened: the shadow side keeps the sphere's hue and stays soft.
        EXPECT_GT(shade.Brightness(), 200) << shade;
    }
}

TEST_F(DemoScreenshotTest, BackgroundIsLightWhereNothingIsDrawn) {
    ASSERT_EQ(start.exitCode, 0) << start.errors;
    const Picture picture = StartPicture();
    for (const glm::vec2 point :
         {glm::vec2(10.0f, 10.0f), glm::vec2(530.0f, 950.0f), glm::vec2(20.0f, 700.0f)}) {
        const Rgb pixel = picture.At(point.x, point.y);
        EXPECT_GT(pixel.Brightness(), 690) << pixel << " at " << point.x << "," << point.y;
    }
}

// The mint sphere is nearer the camera but drawn before the coral one, so only depth testing keeps it in
// front where their discs overlap; once it is popped the coral one shows at the same pixel.
TEST(DemoPictureTest, NearerSphereHidesTheOneBehindItWhereTheyOverlap) {
    const Json& mint = SphereIn(DemoLayout(), "MintSphere");
    const Json& coral = SphereIn(DemoLayout(), "CoralSphere");
    ASSERT_LT(mint.at("depth").get<float>(), coral.at("depth").get<float>());
    const glm::vec2 mintCentre{mint.at("x").get<float>(), mint.at("y").get<float>()};
    const glm::vec2 coralCentre{coral.at("x").get<float>(), coral.at("y").get<float>()};
    const glm::vec2 overlap = glm::mix(mintCentre, coralCentre, 0.7f);
    ASSERT_TRUE(Inside(mint, overlap, 8.0f) && Inside(coral, overlap, 8.0f));

    const std::string before = ScreenshotPath("demo_overlap_both");
    const std::string after = ScreenshotPath("demo_overlap_mint_popped");
    const DemoRun run =
        RunDemo("overlap", "frames 10\nscreenshot " + before +
                               "\ntap-object MintSphere\nwait 0.5\nscreenshot " + after + "\n");
    ASSERT_EQ(run.exitCode, 0) << run.errors;

    const Rgb withMint = Picture::Load(before).At(overlap.x, overlap.y);
    EXPECT_GT(withMint.g, withMint.r + 30) << "mint expected, got " << withMint;
    const Rgb withoutMint = Picture::Load(after).At(overlap.x, overlap.y);
    EXPECT_GT(withoutMint.r, withoutMint.g + 30) << "coral expected, got " << withoutMint;
}

// Glyphs: dark ink in part of the title's rectangle, broken into many strokes along a row through it,
// with the light background around them.
TEST_F(DemoScreenshotTest, TitleGlyphsAreDrawnInsideTheTitleRectangle) {
    ASSERT_EQ(start.exitCode, 0) << start.errors;
    const Picture picture = StartPicture();
    const Json& title = start.Demo().at("title");
    const float x0 = title.at("x"), y0 = title.at("y"), w = title.at("w"), h = title.at("h");

    int dark = 0;
    int total = 0;
    for (int row = 0; static_cast<float>(row) < h; ++row) {
        for (int column = 0; static_cast<float>(column) < w; ++column) {
            dark +=
                picture.At(x0 + static_cast<float>(column), y0 + static_cast<float>(row)).Brightness() < 350
                    ? 1
                    : 0;
            ++total;
        }
    }
    const double inked = static_cast<double>(dark) / total;
    EXPECT_GT(inked, 0.05);
    EXPECT_LT(inked, 0.6);

    int strokes = 0;
    bool inStroke = false;
    const float middle = y0 + h * 0.5f;
    for (int column = 0; static_cast<float>(column) < w; ++column) {
        const bool isDark = picture.At(x0 + static_cast<float>(column), middle).Brightness() < 350;
        strokes += isDark && !inStroke ? 1 : 0;
        inStroke = isDark;
    }
    EXPECT_GE(strokes, 15) << "a row through 'Orvanta renderer test' crosses many strokes";

    for (int column = 0; static_cast<float>(column) * 4.0f < w; ++column) {
        const float x = x0 + static_cast<float>(column) * 4.0f;
        ASSERT_GT(picture.At(x, y0 - 6.0f).Brightness(), 650) << "ink above the title at x " << x;
    }
}

// The press goes in through the input system's hub and the event system, as a finger's would; the frame is
// captured while the finger is still down.
TEST(DemoPictureTest, RegrowButtonDarkensWhileHeldAndRegrowsOnRelease) {
    const std::string idle = ScreenshotPath("demo_button_idle");
    const std::string held = ScreenshotPath("demo_button_held");
    const DemoRun run = RunDemo("button_tint", "frames 5\n"
                                               "tap-object SkySphere\n"
                                               "wait 0.5\n"
                                               "screenshot " +
                                                   idle +
                                                   "\n"
                                                   "press-object RegrowButton\n"
                                                   "frames 2\n"
                                                   "screenshot " +
                                                   held +
                                                   "\n"
                                                   "state\n"
                                                   "release-object RegrowButton\n"
                                                   "frames 2\n"
                                                   "state\n");
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    const Json& button = run.Demo(0).at("button");
    EXPECT_TRUE(button.at("pressed").get<bool>());
    EXPECT_EQ(run.Demo(0).at("regrows"), 0);

    // Left of the label, clear of the rounded corners.
    const float x = button.at("x").get<float>() + button.at("w").get<float>() * 0.1f;
    const float y = button.at("y").get<float>() + button.at("h").get<float>() * 0.5f;
    const Rgb before = Picture::Load(idle).At(x, y);
    const Rgb during = Picture::Load(held).At(x, y);
    EXPECT_LT(during.Brightness(), before.Brightness() - 60) << "idle " << before << " held " << during;
    EXPECT_GT(during.Brightness(), 300) << "a tint, not a blackout: " << during;

    EXPECT_FALSE(run.Demo(1).at("button").at("pressed").get<bool>());
    EXPECT_EQ(run.Demo(1).at("regrows"), 1);
    EXPECT_EQ(run.Demo(1).at("popped"), 0);
}

} // namespace
} // namespace ov::app::test
