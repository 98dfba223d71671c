/*
 * Renders bush previews and checks that the types look different from one another, that two
 * renders of one type vary, and that the bush command finds bushes, writes its picture and reports
 * errors. Content and the set of previews are built on first use and shared by the tests that need
 * them. Comparisons go through Mask, Signature and ChangedShare, which work on pixels.
 */
#include "look/LookPictures.h"

#include "engine/render/PngFile.h"
#include "main/content/BushSmallSO.h"
#include "main/content/ContentLoader.h"
#include "main/content/GameContent.h"
#include "main/level/viewer/BushStage.h"
#include "orvanta-content/BushPreview.h"
#include "util/random/Random.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <sstream>

namespace ov::main::test {
namespace {

// Mask and Signature count pixels close to this colour as background, so it has to match what the
// previews are drawn against.
constexpr glm::vec4 SKY = BushStage::SKY;
const std::string BUSH_ASSETS = std::string(ORVANTA_SOURCE_DIR) + "/assets";

const GameContent& BushContent() {
    static const GameContent content =
        ContentLoader(ContentLoader::DirectorySource(BUSH_ASSETS + "/content")).Load();
    return content;
}

// One preview per bush type, made once for the suite.
const std::map<std::string, Picture>& Previews() {
    static const std::map<std::string, Picture> previews = [] {
        // The parts' choice and turns repeat from run to run.
        util::Random::Seed(2024);
        std::map<std::string, Picture> made;
        for (const auto& bush : BushContent().bushes) {
            // Keyed by name, so two bushes with one name would leave a single entry and fail the
            // size check in the test below.
            made[bush->Name()] = BushPreview::Render(BUSH_ASSETS, bush->Name());
        }
        return made;
    }();
    return previews;
}

TEST(BushLookTest, NoTwoBushTypesGiveTheSamePicture) {
    const auto& previews = Previews();
    ASSERT_EQ(previews.size(), BushContent().bushes.size());
    for (auto a = previews.begin(); a != previews.end(); ++a) {
        EXPECT_GT(Mask::Of(a->second, SKY).Area(), 20000u) << a->first;
        // Starting after a compares each pair once. Distance adds up its parts, so aspects of 1.2
        // and 1.0 alone give log(1.2) = 0.18, enough to pass 0.1.
        for (auto b = std::next(a); b != previews.end(); ++b) {
            // Outline, size and leaf colours: a clear share of the picture differs.
            // Outline and leaf colours, not the chance placement of parts that differs with every level.
            EXPECT_GT(Signature::Of(a->second, SKY).Distance(Signature::Of(b->second, SKY)), 0.1f)
                << a->first << " and " << b->first;
        }
    }
}

TEST(BushLookTest, TwoPreviewsOfOneBushDifferInTheirParts) {
    const Picture first = BushPreview::Render(BUSH_ASSETS, "BlueberryBush");
    // No seed is set between the two renders, so the random choices must carry on and change over
    // 1 in 100 pixels.
    const Picture second = BushPreview::Render(BUSH_ASSETS, "BlueberryBush");
    EXPECT_GT(ChangedShare(first, second), 0.01f);
}

TEST(BushLookTest, TheBushCommandFindsABushByNameTypeOrIdentity) {
    const auto cherry = BushPreview::FindBush(BushContent(), "CherryBush");
    ASSERT_NE(cherry, nullptr);
    EXPECT_EQ(BushPreview::FindBush(BushContent(), "CHERR"), cherry);
    EXPECT_EQ(BushPreview::FindBush(BushContent(), std::to_string(cherry->EntityID())), cherry);
    // Part of a name is not enough for a match.
    EXPECT_EQ(BushPreview::FindBush(BushContent(), "Cherry"), nullptr);
}

TEST(BushLookTest, TheBushCommandWritesAPictureOfThePreviewSize) {
    const std::string path = (std::filesystem::temp_directory_path() / "orvanta_bush_preview.png").string();
    // Removes a picture left by an earlier run, so the read below can only find one written by
    // this run.
    std::filesystem::remove(path);
    std::ostringstream out;
    std::ostringstream err;
    ASSERT_EQ(BushPreview::Run(BUSH_ASSETS, "STRAW", path, out, err), 0) << err.str();
    const auto picture = engine::PngFile::Read(path);
    ASSERT_TRUE(picture.has_value());
    EXPECT_EQ(picture->width, BushPreview::WIDTH);
    EXPECT_EQ(picture->height, BushPreview::HEIGHT);
    std::filesystem::remove(path);
}

TEST(BushLookTest, TheBushCommandRefusesAnUnknownBushOrAnUnwritableFile) {
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(BushPreview::Run(BUSH_ASSETS, "NoSuchBush", "/tmp/never.png", out, err), 1);
    EXPECT_THAT(err.str(), ::testing::HasSubstr("no bush \"NoSuchBush\""));
    std::ostringstream err2;
    // The bush is known here, so the failure comes from the missing folder. A fresh error stream
    // keeps the first message out of this check.
    EXPECT_EQ(BushPreview::Run(BUSH_ASSETS, "BLUE0", "/no/such/folder/preview.png", out, err2), 1);
    EXPECT_THAT(err2.str(), ::testing::HasSubstr("cannot write /no/such/folder/preview.png"));
}

} // namespace
} // namespace ov::main::test
