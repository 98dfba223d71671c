/*
 * Draws the pictures of the shop, storage and recipe windows and pairs each with its output path.
 * All is the entry point: it takes ingredient and recipe drawings from IngredientIcons and
 * RecipeIcons, and adds the seedlings, marks, tiles and bar buttons drawn here from the shared
 * pieces in parts. The drawing functions keep no state between calls, so they can run in any
 * order. Inside a drawing the order does matter, because later shapes cover earlier ones. The
 * BUSHES table supplies both the names and the proportions of the seedlings.
 */
#include "icons/EconomyIcons.h"

#include "icons/FoodParts.h"
#include "icons/IngredientIcons.h"
#include "icons/RecipeIcons.h"

#include <cmath>
#include <stdexcept>

namespace ov::assetgen {

namespace {

using namespace shapes;
using namespace parts;

constexpr Rgba GOLD{1.0f, 0.78f, 0.22f, 1.0f};
constexpr Rgba STEEL{0.62f, 0.64f, 0.72f, 1.0f};
constexpr Rgba TERRACOTTA{0.84f, 0.48f, 0.32f, 1.0f};
// Shared by the tick in Mark and the border in EntryTile, so both signals stay the same green.
constexpr Rgba IN_STOCK{0.30f, 0.70f, 0.34f, 1.0f};
constexpr Rgba SHORT{0.88f, 0.24f, 0.24f, 1.0f};

struct BushLook {
    const char* name;
    // Key for BerryColor rather than a picture name: tallblueberrybush reuses "blueberry". A key
    // BerryColor doesn't know makes Seedling throw.
    const char* berry;
    float height; // of the crown above the pot, icon units
    float spread; // half width of the crown
    Rgba leaves;
};

// Each name becomes a file name under icons/seedlings/ through BushNames and All, so adding a row
// is enough to produce a new picture. Names must stay unique, because LookOf returns the first
// match.
const BushLook BUSHES[] = {
    {"blueberrybush", "blueberry", 0.36f, 0.30f, {0.36f, 0.66f, 0.34f, 1.0f}},
    {"cherrybush", "cherry", 0.38f, 0.30f, {0.40f, 0.70f, 0.30f, 1.0f}},
    {"cranberrybush", "cranberry", 0.28f, 0.34f, {0.30f, 0.58f, 0.30f, 1.0f}},
    {"raspberrybush", "raspberry", 0.40f, 0.28f, {0.46f, 0.74f, 0.32f, 1.0f}},
    {"seabuckthornbush", "seabuckthorn", 0.40f, 0.30f, {0.56f, 0.72f, 0.56f, 1.0f}},
    {"blackcurrantbush", "blackcurrant", 0.36f, 0.32f, {0.38f, 0.68f, 0.28f, 1.0f}},
    {"blackberrybush", "blackberry", 0.38f, 0.32f, {0.32f, 0.60f, 0.28f, 1.0f}},
    {"strawberrybush", "strawberry", 0.26f, 0.34f, {0.44f, 0.76f, 0.30f, 1.0f}},
    {"tallblueberrybush", "blueberry", 0.50f, 0.24f, {0.30f, 0.60f, 0.36f, 1.0f}},
    {"wildcranberrybush", "cranberry", 0.24f, 0.40f, {0.26f, 0.52f, 0.26f, 1.0f}},
};

// The returned reference points into the static table, so callers may keep it. The match is exact,
// and an unknown name throws instead of falling back to some default bush.
const BushLook& LookOf(const std::string& name) {
    for (const BushLook& look : BUSHES) {
        if (name == look.name) {
            return look;
        }
    }
    throw std::invalid_argument("EconomyIcons: no drawing for the bush " + name);
}

} // namespace

std::vector<std::string> EconomyIcons::BushNames() {
    std::vector<std::string> names;
    for (const BushLook& look : BUSHES) {
        names.emplace_back(look.name);
    }
    return names;
}

// A seedling in its pot: a crown of leaf clusters sized by the bush, dotted with its berries.
IconCanvas EconomyIcons::Seedling(const std::string& name) {
    const BushLook& look = LookOf(name);
    IconCanvas canvas(IconBank::ICON_SIZE);
    Pot(canvas, TERRACOTTA);
    // Just inside the soil that Pot draws around y = 0.635, so the stem seems to grow out of it.
    // Move the two together.
    const float base = 0.63f;
    // Y grows downwards, so half the height is subtracted: a height of 0.36 puts the crown's
    // centre at 0.63 - 0.18 = 0.45.
    const float centreY = base - look.height * 0.5f;
    Stem(canvas, {0.5f, base}, {0.5f, centreY}, 0.022f, WOOD);
    // Offsets are fractions of spread and height, measured from the crown's centre, so one layout
    // serves flat and tall bushes alike. The loop below counts to five and has to follow this
    // array's length.
    const Vec2 clusters[] = {{-0.55f, 0.25f}, {0.55f, 0.22f}, {0.0f, -0.35f}, {-0.3f, -0.1f}, {0.3f, -0.12f}};
    for (int i = 0; i < 5; ++i) {
        const Vec2 c{0.5f + clusters[i].x * look.spread, centreY + clusters[i].y * look.height};
        // The smaller dimension limits the leaf balls, so they don't swamp a flat or narrow crown.
        // For blueberrybush that is 0.55 * min(0.30, 0.324) + 0.02 = 0.185; for wildcranberrybush,
        // 0.55 * min(0.40, 0.216) + 0.02 = 0.139.
        const float radius = 0.55f * std::min(look.spread, look.height * 0.9f) + 0.02f;
        Ball(canvas, c, radius, i % 2 == 0 ? look.leaves : Shade(look.leaves, 0.9f));
    }
    const Rgba berry = BerryColor(look.berry);
    // Berries use the same fractional offsets but a fixed radius, so they look equally big on
    // every bush. They come after the leaves so that none is hidden.
    const Vec2 dots[] = {{-0.6f, 0.35f},  {0.15f, 0.3f},   {0.62f, 0.1f},
                         {-0.2f, -0.25f}, {0.35f, -0.45f}, {-0.5f, -0.2f}};
    for (const Vec2& dot : dots) {
        Ball(canvas, {0.5f + dot.x * look.spread, centreY + dot.y * look.height}, 0.045f, berry);
    }
    return canvas;
}

IconCanvas EconomyIcons::Lock() {
    IconCanvas canvas(IconBank::ICON_SIZE);
    Ground(canvas, 0.90f, 0.26f);
    // With y pointing down, the angles from pi to two pi give the upper half of the ring. The
    // wider dark arc goes first and shows as a rim around the steel one.
    canvas.Fill(Arc({0.5f, 0.42f}, 0.15f, 0.05f, 3.1416f, 6.2832f), Outline(STEEL));
    canvas.Fill(Arc({0.5f, 0.42f}, 0.15f, 0.032f, 3.1416f, 6.2832f), STEEL);
    // The legs continue the arc's ends at x = 0.5 - 0.15 and 0.5 + 0.15. They run down to 0.50,
    // past the body's top edge at 0.47, so the body drawn next hides their ends.
    canvas.Fill(Capsule({0.35f, 0.42f}, {0.35f, 0.50f}, 0.032f), STEEL);
    canvas.Fill(Capsule({0.65f, 0.42f}, {0.65f, 0.50f}, 0.032f), STEEL);
    Solid(canvas, RoundedBox({0.5f, 0.66f}, {0.24f, 0.19f}, 0.05f), {0.42f, 0.58f}, 0.3f, GOLD);
    canvas.Fill(Circle({0.5f, 0.62f}, 0.045f), Shade(GOLD, 0.45f));
    canvas.Fill(Capsule({0.5f, 0.64f}, {0.5f, 0.74f}, 0.022f), Shade(GOLD, 0.45f));
    return canvas;
}

IconCanvas EconomyIcons::Mark(bool inStock) {
    IconCanvas canvas(IconBank::ICON_SIZE);
    const Rgba color = inStock ? IN_STOCK : SHORT;
    Solid(canvas, Circle({0.5f, 0.5f}, 0.40f), {0.5f, 0.5f}, 0.4f, color);
    if (inStock) {
        // Both strokes share the point (0.44, 0.65), where their round ends merge into the corner
        // of the tick.
        canvas.Fill(Capsule({0.31f, 0.52f}, {0.44f, 0.65f}, 0.055f), WHITE);
        canvas.Fill(Capsule({0.44f, 0.65f}, {0.69f, 0.36f}, 0.055f), WHITE);
    } else {
        canvas.Fill(Capsule({0.35f, 0.35f}, {0.65f, 0.65f}, 0.055f), WHITE);
        canvas.Fill(Capsule({0.35f, 0.65f}, {0.65f, 0.35f}, 0.055f), WHITE);
    }
    return canvas;
}

IconCanvas EconomyIcons::EntryTile(bool ready) {
    IconCanvas canvas(TILE_WIDTH, TILE_HEIGHT);
    // Canvas units are relative to the height, so this converts pixels to units: at a height of
    // 100 one pixel is 0.01, and the 430 pixel width spans 4.3 units.
    const float pixel = 1.0f / static_cast<float>(TILE_HEIGHT);
    const Vec2 centre{static_cast<float>(TILE_WIDTH) * pixel * 0.5f, 0.5f};
    // The 4 pixel margin keeps the tile's edge off the canvas edge, leaving room for the border.
    // Here it gives a half size of 2.11 by 0.46.
    const Vec2 half{centre.x - 4.0f * pixel, 0.5f - 4.0f * pixel};
    const Shape tile = RoundedBox(centre, half, 18.0f * pixel);
    canvas.Fill(tile, paints::Vertical({1.0f, 0.99f, 0.96f, 1.0f}, {0.98f, 0.93f, 0.86f, 1.0f}));
    const Rgba border = ready ? IN_STOCK : Rgba{0.70f, 0.66f, 0.70f, 1.0f};
    canvas.Stroke(tile, (ready ? 6.0f : 3.0f) * pixel, border);
    return canvas;
}

IconCanvas EconomyIcons::PlainTile() {
    IconCanvas canvas(TILE_WIDTH, TILE_HEIGHT);
    const float pixel = 1.0f / static_cast<float>(TILE_HEIGHT);
    const Vec2 centre{static_cast<float>(TILE_WIDTH) * pixel * 0.5f, 0.5f};
    // Same margin, corner radius and gradient as EntryTile, written out again. Change both if the
    // two kinds of tile should keep matching.
    const Shape tile = RoundedBox(centre, {centre.x - 4.0f * pixel, 0.5f - 4.0f * pixel}, 18.0f * pixel);
    canvas.Fill(tile, paints::Vertical({1.0f, 0.99f, 0.96f, 1.0f}, {0.98f, 0.93f, 0.86f, 1.0f}));
    canvas.Stroke(tile, 3.0f * pixel, {0.93f, 0.46f, 0.45f, 1.0f});
    return canvas;
}

IconCanvas EconomyIcons::BarButton(const std::string& name) {
    IconCanvas canvas(IconBank::ICON_SIZE);
    const Shape tile = RoundedBox({0.5f, 0.5f}, {0.46f, 0.46f}, 0.12f);
    // The same square 0.03 lower, softened and translucent, gives the shadow. It has to come
    // before the tile that covers it.
    canvas.Fill(RoundedBox({0.5f, 0.53f}, {0.46f, 0.46f}, 0.12f), {0.30f, 0.17f, 0.30f, 0.25f}, 5.0f);
    canvas.Fill(tile, paints::Vertical({1.0f, 0.99f, 0.95f, 1.0f}, {0.98f, 0.90f, 0.80f, 1.0f}));
    canvas.Stroke(tile, 0.03f, {0.93f, 0.46f, 0.45f, 1.0f});
    if (name == "storage") {
        // A jar of berries.
        const Shape jar = RoundedBox({0.5f, 0.58f}, {0.22f, 0.24f}, 0.08f);
        canvas.Fill(jar, GLASS);
        for (const Vec2 berry : {Vec2{0.42f, 0.68f}, Vec2{0.58f, 0.70f}, Vec2{0.50f, 0.56f},
                                 Vec2{0.40f, 0.52f}, Vec2{0.60f, 0.54f}}) {
            // The position picks the colour: the berries at x = 0.42 and 0.40 turn into
            // blueberries, those at 0.58, 0.50 and 0.60 into raspberries.
            Ball(canvas, berry, 0.075f, BerryColor(berry.x < 0.45f ? "blueberry" : "raspberry"));
        }
        canvas.Stroke(jar, OUTLINE, Outline({0.55f, 0.66f, 0.78f, 1.0f}));
        Solid(canvas, RoundedBox({0.5f, 0.32f}, {0.2f, 0.055f}, 0.025f), {0.45f, 0.3f}, 0.22f, WOOD);
    } else if (name == "shop") {
        // A market stall: a striped awning over a counter with a coin.
        const Shape counter = RoundedBox({0.5f, 0.66f}, {0.26f, 0.16f}, 0.03f);
        Solid(canvas, counter, {0.45f, 0.62f}, 0.3f, WOOD);
        for (int i = 0; i < 4; ++i) {
            // The step is a hair under the stripe width of 2 * 0.077 = 0.154, so neighbours touch
            // without a gap. The centres run from 0.27 to about 0.73.
            const float x = 0.27f + 0.1533f * static_cast<float>(i);
            const Rgba stripe = i % 2 == 0 ? Rgba{0.93f, 0.36f, 0.38f, 1.0f} : WHITE;
            const Shape scallop = SmoothUnion(RoundedBox({x, 0.34f}, {0.077f, 0.08f}, 0.01f),
                                              Circle({x, 0.42f}, 0.077f), 0.01f);
            canvas.Fill(scallop, stripe);
            // White stripes get the red outline too, which ties the awning together.
            canvas.Stroke(scallop, OUTLINE * 0.7f, Outline({0.93f, 0.36f, 0.38f, 1.0f}));
        }
        Solid(canvas, Circle({0.5f, 0.66f}, 0.09f), {0.5f, 0.66f}, 0.09f, GOLD);
        canvas.Fill(Star({0.5f, 0.66f}, 0.045f, 0.02f, 5, 0.0f), Shade(GOLD, 0.75f));
    } else if (name == "recipes") {
        // An open recipe book.
        constexpr Rgba cover{0.55f, 0.36f, 0.62f, 1.0f};
        Solid(canvas, RoundedBox({0.5f, 0.56f}, {0.32f, 0.22f}, 0.04f), {0.45f, 0.5f}, 0.35f, cover);
        // Mirrors one page about the spine at x = 0.5. The corners run in the opposite direction
        // for the left page, so Polygon has to accept either winding.
        for (const float side : {-1.0f, 1.0f}) {
            const Shape page = Polygon(
                {{0.5f, 0.38f}, {0.5f + side * 0.28f, 0.34f}, {0.5f + side * 0.28f, 0.72f}, {0.5f, 0.76f}});
            canvas.Fill(page, WHITE);
            canvas.Stroke(page, OUTLINE * 0.6f, Outline(cover));
            for (int line = 0; line < 3; ++line) {
                const float y = 0.46f + 0.08f * static_cast<float>(line);
                canvas.Fill(Capsule({0.5f + side * 0.06f, y}, {0.5f + side * 0.22f, y - 0.01f}, 0.008f),
                            Shade(cover, 1.2f));
            }
        }
        Ball(canvas, {0.64f, 0.28f}, 0.07f, BerryColor("strawberry"));
    } else {
        throw std::invalid_argument("EconomyIcons: no bar button " + name);
    }
    return canvas;
}

// Takes the canvas by value and filters that copy, so the caller's picture stays coloured.
IconCanvas EconomyIcons::Inactive(IconCanvas canvas) {
    canvas.Filter([](Rgba c) {
        const float luma = 0.3f * c.r + 0.59f * c.g + 0.11f * c.b;
        // Squeezes brightness into 0.45 to 0.95, so dark icons turn pale and white ones lose their
        // glare. Even the slightly raised blue peaks at 0.95 * 1.03 = 0.98.
        // IconBank::InactiveBerry uses the same numbers; keep them equal so greyed icons match.
        const float grey = 0.45f + 0.5f * luma;
        return Rgba{grey, grey, grey * 1.03f, c.a * 0.85f};
    });
    return canvas;
}

std::vector<GeneratedIcon> EconomyIcons::All() {
    std::vector<GeneratedIcon> icons;
    for (const std::string& name : IngredientIcons::Names()) {
        IconCanvas canvas = IngredientIcons::Draw(name);
        // The grey variant must be made before the next line moves the canvas away.
        icons.push_back({"icons/ingredients/" + name + "_inactive.png", Inactive(canvas)});
        icons.push_back({"icons/ingredients/" + name + ".png", std::move(canvas)});
    }
    for (const std::string& name : RecipeIcons::Names()) {
        icons.push_back({"icons/recipes/" + name + ".png", RecipeIcons::Draw(name)});
    }
    for (const std::string& name : BushNames()) {
        icons.push_back({"icons/seedlings/" + name + ".png", Seedling(name)});
    }
    // IconBank::All and GardenIcons::AddTo also use icons/ui/, so a new file name here must differ
    // from theirs.
    icons.push_back({"icons/ui/lock.png", Lock()});
    icons.push_back({"icons/ui/in_stock.png", Mark(true)});
    icons.push_back({"icons/ui/short.png", Mark(false)});
    icons.push_back({"icons/ui/entry_ready.png", EntryTile(true)});
    icons.push_back({"icons/ui/entry_missing.png", EntryTile(false)});
    icons.push_back({"icons/ui/entry.png", PlainTile()});
    // These are exactly the names BarButton accepts; another one makes it throw and All fail with
    // it.
    for (const char* button : {"storage", "shop", "recipes"}) {
        icons.push_back({std::string("icons/ui/") + button + ".png", BarButton(button)});
    }
    return icons;
}

} // namespace ov::assetgen
