/*
 * Checks how text is wrapped, coloured and aligned, how its links are found, and when its picture
 * is drawn again. MakeText puts a label on a new canvas; tests then ask the Text for its texture,
 * line count or link rectangles, or build the draw list and inspect the resulting quad. Unless a
 * test calls SetScreen the canvas scale is 0.5, so a width given in canvas units is twice the
 * pixel width that the texture is checked against. RasterCount shows whether a change made a new
 * picture or reused the old one.
 */
#include "UiTestScene.h"

#include "engine/core/GameObject.h"
#include "engine/render/Texture.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace engine::test {
namespace {

class TextTest : public UiTestScene {
protected:
    Text& MakeText(const std::string& content, glm::vec2 size) {
        GameObject& canvas = MakeCanvas();
        RectTransform& rect = MakeWidget(canvas, "Label", {0.0f, 0.0f}, size);
        Text& text = rect.gameObject().AddComponent<Text>();
        text.SetText(content);
        return text;
    }

    // Returns how far the ink reaches from the left edge, not how many columns hold ink: the
    // rightmost pixel with any alpha, plus one, or 0 when there is none.
    static int OpaqueColumns(const Texture& texture) {
        int widest = 0;
        for (int y = 0; y < texture.Height(); ++y) {
            for (int x = 0; x < texture.Width(); ++x) {
                // Pixels are four bytes each, row by row, with alpha last. In a texture 200 wide,
                // pixel (2, 1) has its alpha at (1 * 200 + 2) * 4 + 3 = 811. The cast widens the
                // product before it can overflow an int.
                if (texture.Pixels()[(static_cast<std::size_t>(y) * texture.Width() + x) * 4 + 3] > 0) {
                    widest = std::max(widest, x + 1);
                }
            }
        }
        return widest;
    }
};

TEST_F(TextTest, LongTextWrapsWithinTheRectangleWidth) {
    Text& text =
        MakeText("The quick brown fox jumps over the lazy dog near the berry bush", {400.0f, 600.0f});
    const Texture* texture = text.Rasterise();
    ASSERT_NE(texture, nullptr);
    EXPECT_GT(text.LineCount(), 2);
    // 400 canvas units at the 0.5 scale of a 540x960 screen.
    EXPECT_LE(texture->Width(), 200);
    // A narrow texture alone could also come from breaking far too early, so at least one line has
    // to use more than half of the 200 pixels.
    EXPECT_GT(OpaqueColumns(*texture), 100);
}

TEST_F(TextTest, AWordWiderThanTheLineIsBrokenBetweenCharacters) {
    Text& text = MakeText("Supercalifragilisticexpialidocious", {120.0f, 600.0f});
    const Texture* texture = text.Rasterise();
    ASSERT_NE(texture, nullptr);
    EXPECT_GT(text.LineCount(), 1);
    // The 120-unit width is 60 pixels. With no space to break at, the word itself must be split to
    // stay inside it.
    EXPECT_LE(texture->Width(), 60);
}

TEST_F(TextTest, WithoutWrapOnlyNewlinesBreakLines) {
    Text& text = MakeText("one two three four five six seven\nsecond line", {100.0f, 600.0f});
    text.wrap = false;
    EXPECT_EQ(text.LineCount(), 2);
    // The rectangle is 50 pixels wide, so a wider raster proves that the line ran past the edge
    // instead of wrapping.
    EXPECT_GT(text.RasterSize().x, 50);
}

TEST_F(TextTest, RasterisesOncePerChangeNotPerFrame) {
    Text& text = MakeText("Gold: 120$", {600.0f, 100.0f});
    for (int i = 0; i < 5; ++i) {
        RunFrame();
        ui->BuildDrawList(engine);
    }
    // Five frames with a draw list each share one picture. After the text changes, the next two
    // lists add just one more.
    EXPECT_EQ(text.RasterCount(), 1);

    text.SetText("Gold: 125$");
    ui->BuildDrawList(engine);
    ui->BuildDrawList(engine);
    EXPECT_EQ(text.RasterCount(), 2);

    // A fade only changes the quad's alpha.
    text.SetColor({1.0f, 1.0f, 1.0f, 0.3f});
    const auto items = ui->BuildDrawList(engine);
    EXPECT_EQ(text.RasterCount(), 2);
    ASSERT_EQ(items.size(), 1u);
    EXPECT_FLOAT_EQ(items[0].tint.a, 0.3f);

    // A new colour is baked into the picture, so rich-text colours stay exact.
    text.SetColor({0.2f, 0.4f, 0.6f, 1.0f});
    ui->BuildDrawList(engine);
    EXPECT_EQ(text.RasterCount(), 3);

    // So is a new canvas scale, to stay sharp.
    SetScreen(1080, 1920);
    ui->BuildDrawList(engine);
    EXPECT_EQ(text.RasterCount(), 4);
}

TEST_F(TextTest, GrowingWindowStretchesTheSameTexture) {
    Text& text = MakeText("Shop", {400.0f, 100.0f});
    ui->BuildDrawList(engine);
    // The transform's scale is not part of the canvas scale, so it resizes the quad and leaves the
    // texture alone: the quad is half as wide as the picture, and the count stays at 1.
    text.transform().SetLocalScale({0.5f, 0.5f, 1.0f});
    const auto items = ui->BuildDrawList(engine);
    EXPECT_EQ(text.RasterCount(), 1);
    ASSERT_EQ(items.size(), 1u);
    EXPECT_FLOAT_EQ(items[0].rect.w, text.Rasterise()->Width() * 0.5f);
}

TEST_F(TextTest, RichColourRunsKeepTheirColour) {
    Text& text = MakeText("<color=#FF0000>RED</color>", {600.0f, 100.0f});
    text.fontSize = 72.0f;
    const Texture* texture = text.Rasterise();
    ASSERT_NE(texture, nullptr);
    bool sawRed = false;
    const auto& pixels = texture->Pixels();
    for (std::size_t i = 0; i < pixels.size(); i += 4) {
        // Partly covered edge pixels are skipped and just the fully opaque ones must be red.
        // sawRed keeps the test from passing when no such pixel exists.
        if (pixels[i + 3] == 255) {
            EXPECT_GT(pixels[i], 200);
            EXPECT_LT(pixels[i + 1], 40);
            sawRed = true;
        }
    }
    EXPECT_TRUE(sawRed);
}

struct TextAlignCase {
    TextHorizontalAlign horizontal;
    TextVerticalAlign vertical;
    float expectX; // 0 left edge, 0.5 centred, 1 right edge, of the free room
    float expectY;
};

// Readable parameter in test names and failure messages.
void PrintTo(const TextAlignCase& c, std::ostream* os) {
    *os << "x=" << c.expectX << " y=" << c.expectY;
}

class TextAlignment : public TextTest, public ::testing::WithParamInterface<TextAlignCase> {};

TEST_P(TextAlignment, PlacesTheTextInsideTheRectangle) {
    Text& text = MakeText("Hi", {600.0f, 400.0f});
    text.horizontalAlign = GetParam().horizontal;
    text.verticalAlign = GetParam().vertical;
    const auto items = ui->BuildDrawList(engine);
    ASSERT_EQ(items.size(), 1u);
    const ScreenRect rect = text.rectTransform().GetScreenRect();
    // The free room is what the text's quad leaves of the widget's rectangle. The gap before the
    // quad should be 0, half or all of it, within one pixel to allow for rounding.
    const float freeX = rect.w - items[0].rect.w;
    const float freeY = rect.h - items[0].rect.h;
    EXPECT_NEAR(items[0].rect.x - rect.x, freeX * GetParam().expectX, 1.0f);
    EXPECT_NEAR(items[0].rect.y - rect.y, freeY * GetParam().expectY, 1.0f);
}

INSTANTIATE_TEST_SUITE_P(
    Anchors, TextAlignment,
    ::testing::Values(TextAlignCase{TextHorizontalAlign::LEFT, TextVerticalAlign::TOP, 0.0f, 0.0f},
                      TextAlignCase{TextHorizontalAlign::CENTER, TextVerticalAlign::MIDDLE, 0.5f, 0.5f},
                      TextAlignCase{TextHorizontalAlign::RIGHT, TextVerticalAlign::BOTTOM, 1.0f, 1.0f}));

TEST_F(TextTest, ALinkIsFoundByItsGlyphRectanglesAndNotBesideThem) {
    Text& text =
        MakeText("Read our <link=\"https://a.example/p\">privacy policy</link> now", {900.0f, 200.0f});
    text.horizontalAlign = TextHorizontalAlign::CENTER;
    text.verticalAlign = TextVerticalAlign::MIDDLE;
    const auto links = text.LinkRects();
    ASSERT_EQ(links.size(), 1u);
    EXPECT_EQ(links[0].link, "https://a.example/p");
    // Link rectangles and FindLinkAt share the same screen coordinates, so a point taken from one
    // can be passed to the other.
    const ScreenRect area = links[0].rect;
    const glm::vec2 centre{area.x + area.w * 0.5f, area.y + area.h * 0.5f};
    EXPECT_EQ(text.FindLinkAt(centre), "https://a.example/p");
    // "Read our" to the left of the link, and the empty room above the centred line.
    EXPECT_EQ(text.FindLinkAt({area.x - 10.0f, centre.y}), std::nullopt);
    EXPECT_EQ(text.FindLinkAt({centre.x, area.y - 5.0f}), std::nullopt);
    EXPECT_EQ(text.FindLinkAt({area.x + area.w + 10.0f, centre.y}), std::nullopt);
}

TEST_F(TextTest, ALinkBrokenOverTwoLinesIsFoundOnBoth) {
    // At 85 pixels wide the line breaks, and a link gets a separate rectangle on each line it
    // touches. One rectangle around both lines would also catch the words beside the link.
    Text& text = MakeText("aaaa <link=x>bbbb cccc</link>", {170.0f, 600.0f});
    ASSERT_GE(text.LineCount(), 2);
    const auto links = text.LinkRects();
    ASSERT_GE(links.size(), 2u);
    EXPECT_LT(links.front().rect.y, links.back().rect.y);
    for (const auto& link : links) {
        // One pixel in from the corner avoids depending on whether the edge itself counts as a
        // hit.
        EXPECT_EQ(text.FindLinkAt({link.rect.x + 1.0f, link.rect.y + 1.0f}), "x");
    }
}

TEST_F(TextTest, LinksAreUnderlined) {
    Text& plain = MakeText("word", {400.0f, 100.0f});
    Text& linked = MakeText("<link=w>word</link>", {400.0f, 100.0f});
    // Counts rows with at least one pixel more than half opaque. The break makes a row count once
    // however many such pixels it has.
    const auto opaqueRows = [](const Texture& texture) {
        int rows = 0;
        for (int y = 0; y < texture.Height(); ++y) {
            for (int x = 0; x < texture.Width(); ++x) {
                if (texture.Pixels()[(static_cast<std::size_t>(y) * texture.Width() + x) * 4 + 3] > 128) {
                    ++rows;
                    break;
                }
            }
        }
        return rows;
    };
    ASSERT_NE(plain.Rasterise(), nullptr);
    ASSERT_NE(linked.Rasterise(), nullptr);
    // Both labels have the same word and size, so extra rows in the linked one come from the
    // underline.
    EXPECT_GT(opaqueRows(*linked.Rasterise()), opaqueRows(*plain.Rasterise()));
}

TEST_F(TextTest, EmptyTextDrawsNothing) {
    Text& text = MakeText("", {100.0f, 100.0f});
    // Rasterise can return null, so callers must check it. Such a label adds no item to the draw
    // list either.
    EXPECT_EQ(text.Rasterise(), nullptr);
    EXPECT_TRUE(ui->BuildDrawList(engine).empty());
}

} // namespace
} // namespace engine::test
