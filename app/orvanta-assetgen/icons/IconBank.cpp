/*
 * Paints the berries, round buttons, window cards, spinner and app icon from shapes, and pairs the
 * pictures with the paths they are saved under. A canvas composites its calls in sequence, so the
 * order of calls in a drawing is its stacking order: shadows and rear parts first, outlines and
 * front parts last. The helpers in the unnamed namespace paint onto a canvas they are handed; the
 * public methods create the canvas, call the helpers and return it by value. Coordinates are
 * fractions of the picture's height, which is why one drawing works at several sizes. No state is
 * kept between calls.
 */
#include "icons/IconBank.h"

#include "icons/GardenIcons.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace ov::assetgen {

namespace {

using namespace shapes;

// In icon units: on a 160-pixel icon this is 4.48 pixels, half of it outside the shape's edge
// because Stroke is centred there.
constexpr float OUTLINE_WIDTH = 0.028f;
// Handed to Shade, so an outline follows its own fill colour instead of being one fixed tone.
constexpr float OUTLINE_DARKNESS = 0.45f;
constexpr Rgba GLOSS{1.0f, 1.0f, 1.0f, 0.6f};
constexpr Rgba LEAF{0.42f, 0.74f, 0.32f, 1.0f};
constexpr Rgba TWIG{0.52f, 0.38f, 0.22f, 1.0f};

// Also the colour Slash paints its gap with, so changing the badge's face changes the gap too.
constexpr Rgba BADGE_TOP{1.0f, 0.99f, 0.95f, 1.0f};
constexpr Rgba BADGE_BOTTOM{0.98f, 0.90f, 0.80f, 1.0f};
constexpr Rgba BADGE_SHADOW{0.30f, 0.17f, 0.30f, 0.30f};
constexpr Rgba ACCENT{0.93f, 0.46f, 0.45f, 1.0f};
constexpr Rgba GLYPH{0.36f, 0.24f, 0.42f, 1.0f};
constexpr Rgba GLYPH_OFF{0.62f, 0.56f, 0.64f, 1.0f};

// Alpha is forced to 1, so a translucent fill would still get a solid outline.
Rgba Outline(Rgba color) {
    return Shade({color.r, color.g, color.b, 1.0f}, OUTLINE_DARKNESS);
}

// A glossy round berry or drupelet: lit body, a highlight and a darker rim of its own colour.
void Ball(IconCanvas& canvas, Vec2 centre, float radius, Rgba color) {
    // The order matters: the gloss lies on the lit body, and the stroke comes last to cover the
    // edges of both. Sizes scale with the radius: for a berry at (0.46, 0.58) with radius 0.32 the
    // gloss sits at (0.345, 0.452).
    canvas.Fill(Circle(centre, radius), paints::Ball(centre, radius, color));
    canvas.Fill(Ellipse({centre.x - 0.36f * radius, centre.y - 0.40f * radius},
                        {0.30f * radius, 0.17f * radius}, -0.7f),
                GLOSS);
    canvas.Stroke(Circle(centre, radius), OUTLINE_WIDTH, Outline(color));
}

// The gloss is moved along the picture's axes, not the oval's, so it stays at the top left however
// the oval is turned; only the tilt of the gloss follows the rotation. The shading uses the larger
// radius so that it spans the long side.
void Oval(IconCanvas& canvas, Vec2 centre, Vec2 radii, float rotation, Rgba color) {
    const float radius = std::max(radii.x, radii.y);
    canvas.Fill(Ellipse(centre, radii, rotation), paints::Ball(centre, radius, color));
    canvas.Fill(Ellipse({centre.x - 0.35f * radii.x, centre.y - 0.38f * radii.y},
                        {0.30f * radii.x, 0.16f * radii.y}, rotation - 0.6f),
                GLOSS);
    canvas.Stroke(Ellipse(centre, radii, rotation), OUTLINE_WIDTH, Outline(color));
}

// Expects the leaf's length in radii.x: the vein runs along that axis, 0.8 of the radius to each
// side of the centre. With a length radius of 0.14 and no rotation it reaches 0.112 left and
// right.
void Leaf(IconCanvas& canvas, Vec2 centre, Vec2 radii, float rotation, Rgba color) {
    canvas.Fill(Ellipse(centre, radii, rotation), paints::Ball(centre, std::max(radii.x, radii.y), color));
    const float c = std::cos(rotation) * radii.x * 0.8f;
    const float s = std::sin(rotation) * radii.x * 0.8f;
    canvas.Fill(Capsule({centre.x - c, centre.y - s}, {centre.x + c, centre.y + s}, 0.006f), Outline(color));
    canvas.Stroke(Ellipse(centre, radii, rotation), OUTLINE_WIDTH, Outline(color));
}

// The outline is a wider capsule below the core, not a Stroke. A stroke reaches 0.014 inwards,
// which would cover a stem of radius 0.014 completely; this way the core keeps its full width.
void Stem(IconCanvas& canvas, Vec2 from, Vec2 to, float radius, Rgba color) {
    canvas.Fill(Capsule(from, to, radius + OUTLINE_WIDTH * 0.5f), Outline(color));
    canvas.Fill(Capsule(from, to, radius), color);
}

// Drawn after the fruit and its stem, to hide where they join. The notches between the points lie
// at 0.38 of the radius, and the outline is thinner than elsewhere because the points are narrow.
void Sepals(IconCanvas& canvas, Vec2 centre, float radius, int points) {
    canvas.Fill(Star(centre, radius, radius * 0.38f, points, 0.0f), paints::Ball(centre, radius, LEAF));
    canvas.Stroke(Star(centre, radius, radius * 0.38f, points, 0.0f), OUTLINE_WIDTH * 0.8f, Outline(LEAF));
}

// Also painted by AppIcon onto a canvas of another size, so it must stay in icon units and must
// not assume an empty background. The smaller, darker berry goes first to stand behind the large
// one.
void Blueberry(IconCanvas& canvas) {
    constexpr Rgba color{0.38f, 0.47f, 0.86f, 1.0f};
    Ball(canvas, {0.72f, 0.34f}, 0.17f, Shade(color, 0.9f));
    Ball(canvas, {0.46f, 0.58f}, 0.32f, color);
    const Shape crown = Star({0.46f, 0.37f}, 0.085f, 0.04f, 5, 0.0f);
    canvas.Fill(crown, Shade(color, 0.5f));
    canvas.Fill(Circle({0.46f, 0.37f}, 0.025f), Shade(color, 0.35f));
}

void Cherry(IconCanvas& canvas) {
    constexpr Rgba color{0.88f, 0.14f, 0.24f, 1.0f};
    constexpr Rgba stem{0.48f, 0.50f, 0.20f, 1.0f};
    // Both stalks are bent lines of two segments that meet at (0.56, 0.16). The cherries are
    // painted after them and hide the lower ends: the left stalk stops at y 0.58, while its cherry
    // begins at 0.48.
    Stem(canvas, {0.33f, 0.58f}, {0.42f, 0.36f}, 0.014f, stem);
    Stem(canvas, {0.42f, 0.36f}, {0.56f, 0.16f}, 0.014f, stem);
    Stem(canvas, {0.68f, 0.62f}, {0.64f, 0.38f}, 0.014f, stem);
    Stem(canvas, {0.64f, 0.38f}, {0.56f, 0.16f}, 0.014f, stem);
    Leaf(canvas, {0.70f, 0.17f}, {0.14f, 0.055f}, -0.35f, LEAF);
    Ball(canvas, {0.33f, 0.67f}, 0.19f, color);
    Ball(canvas, {0.68f, 0.71f}, 0.19f, Shade(color, 0.92f));
}

void Cranberry(IconCanvas& canvas) {
    constexpr Rgba color{0.80f, 0.10f, 0.22f, 1.0f};
    // The two arrays are read in parallel, one entry per berry. Entry 0 is the rear berry, painted
    // first and darker. The factor i - 1 tilts the berries by -0.25, 0 and 0.25 radians.
    const Vec2 berries[] = {{0.52f, 0.36f}, {0.33f, 0.62f}, {0.67f, 0.64f}};
    const Vec2 radii[] = {{0.17f, 0.145f}, {0.2f, 0.165f}, {0.2f, 0.165f}};
    for (int i = 0; i < 3; ++i) {
        Oval(canvas, berries[i], radii[i], 0.25f * static_cast<float>(i - 1),
             i == 0 ? Shade(color, 0.88f) : color);
        canvas.Fill(Star({berries[i].x + 0.05f, berries[i].y + 0.07f}, 0.026f, 0.012f, 4, 0.4f),
                    Shade(color, 0.4f));
    }
}

void Raspberry(IconCanvas& canvas) {
    constexpr Rgba color{0.94f, 0.33f, 0.50f, 1.0f};
    // Berries per row, from the top; the loop below relies on there being five entries. The rows
    // narrow along with the counts: the top row puts 4 centres across 0.42, so 0.14 apart, and
    // balls 0.144 wide just touch.
    constexpr int COUNTS[] = {4, 4, 3, 3, 2};
    constexpr float RADIUS = 0.072f;
    for (int row = 0; row < 5; ++row) {
        const float y = 0.40f + 0.1f * static_cast<float>(row);
        const float halfWidth = 0.21f - 0.035f * static_cast<float>(row);
        const int count = COUNTS[row];
        for (int i = 0; i < count; ++i) {
            // Spreads the balls from the row's left end to its right end. A row of one would
            // divide by zero, so it is placed in the middle instead.
            const float t = count == 1 ? 0.5f : static_cast<float>(i) / static_cast<float>(count - 1);
            Ball(canvas, {0.5f - halfWidth + 2.0f * halfWidth * t, y}, RADIUS,
                 row % 2 == 0 ? color : Shade(color, 0.94f));
        }
    }
    // Stem before sepals, and both after the drupelets: the sepals cover the stem's foot and the
    // top of the fruit.
    Stem(canvas, {0.5f, 0.26f}, {0.53f, 0.12f}, 0.016f, LEAF);
    Sepals(canvas, {0.5f, 0.29f}, 0.15f, 6);
}

void SeaBuckthorn(IconCanvas& canvas) {
    constexpr Rgba color{1.0f, 0.62f, 0.12f, 1.0f};
    constexpr Rgba silverLeaf{0.56f, 0.72f, 0.56f, 1.0f};
    const Vec2 from{0.18f, 0.84f};
    const Vec2 to{0.80f, 0.20f};
    Leaf(canvas, {0.74f, 0.14f}, {0.14f, 0.04f}, -0.2f, silverLeaf);
    Leaf(canvas, {0.82f, 0.30f}, {0.12f, 0.035f}, 0.7f, silverLeaf);
    Stem(canvas, from, to, 0.022f, TWIG);
    const float angle = std::atan2(to.y - from.y, to.x - from.x);
    // A unit vector across the twig, so 0.075 below is a true distance from it. With this twig it
    // is about (0.718, 0.696), pointing to the lower right.
    const Vec2 normal{-std::sin(angle), std::cos(angle)};
    const float ts[] = {0.20f, 0.36f, 0.52f, 0.68f, 0.84f};
    for (int i = 0; i < 5; ++i) {
        // Both sides get a berry at each point; the alternation changes which one is painted last
        // and so lies on top where their outlines meet. At 0.20 along the twig, the point is
        // (0.304, 0.712) and the berry on the positive side lands near (0.358, 0.764).
        const float side = i % 2 == 0 ? 1.0f : -1.0f;
        const Vec2 on{from.x + (to.x - from.x) * ts[i], from.y + (to.y - from.y) * ts[i]};
        for (float s : {side, -side}) {
            const Vec2 centre{on.x + normal.x * 0.075f * s, on.y + normal.y * 0.075f * s};
            Oval(canvas, centre, {0.085f, 0.066f}, angle, s > 0.0f ? color : Shade(color, 0.9f));
        }
    }
}

void Blackcurrant(IconCanvas& canvas) {
    constexpr Rgba color{0.34f, 0.20f, 0.44f, 1.0f};
    constexpr Rgba stem{0.45f, 0.55f, 0.25f, 1.0f};
    // The stalk forks at (0.50, 0.26). The berries come afterwards and cover the fork and the ends
    // of the side branches, so the branch ends have to stay inside the berries' circles.
    Stem(canvas, {0.50f, 0.10f}, {0.50f, 0.26f}, 0.015f, stem);
    Stem(canvas, {0.50f, 0.26f}, {0.32f, 0.48f}, 0.012f, stem);
    Stem(canvas, {0.50f, 0.26f}, {0.68f, 0.46f}, 0.012f, stem);
    Ball(canvas, {0.52f, 0.40f}, 0.15f, Shade(color, 0.9f));
    const Vec2 lower[] = {{0.32f, 0.64f}, {0.67f, 0.62f}};
    for (const Vec2& centre : lower) {
        Ball(canvas, centre, 0.18f, color);
        canvas.Fill(Star({centre.x + 0.02f, centre.y + 0.11f}, 0.03f, 0.013f, 5, 0.0f), Shade(color, 0.45f));
    }
}

void Blackberry(IconCanvas& canvas) {
    constexpr Rgba color{0.30f, 0.17f, 0.38f, 1.0f};
    constexpr float RADIUS = 0.07f;
    // Never painted: it is a mask that decides which points of the grid get a drupelet.
    const Shape body = Ellipse({0.5f, 0.58f}, {0.25f, 0.30f});
    for (int row = 0; row < 7; ++row) {
        const float y = 0.34f + 0.08f * static_cast<float>(row);
        // Odd rows move by half a column, which packs the drupelets like a honeycomb. In row 3 (y
        // 0.58) the columns start at 0.32 and give 0.32, 0.44, 0.56 and 0.68; the next, 0.80, ends
        // the loop.
        const float offset = row % 2 == 0 ? 0.0f : 0.06f;
        for (int column = 0; 0.26f + offset + 0.12f * static_cast<float>(column) < 0.78f; ++column) {
            const float x = 0.26f + offset + 0.12f * static_cast<float>(column);
            // Centres must lie slightly inside the mask. The balls still reach beyond it by up to
            // about 0.06, which gives the fruit its bumpy edge.
            if (body({x, y}) < -0.01f) {
                Ball(canvas, {x, y}, RADIUS, row % 2 == 0 ? color : Shade(color, 1.12f));
            }
        }
    }
    Stem(canvas, {0.5f, 0.26f}, {0.46f, 0.11f}, 0.016f, LEAF);
    Sepals(canvas, {0.5f, 0.28f}, 0.14f, 5);
}

void Strawberry(IconCanvas& canvas) {
    constexpr Rgba color{0.93f, 0.21f, 0.28f, 1.0f};
    constexpr Rgba seed{1.0f, 0.86f, 0.42f, 1.0f};
    // Two round shoulders and a triangle, blended so that no corner shows where they meet. The
    // same shape serves for the fill, the outline and the test that places the seeds.
    const Shape lobes = SmoothUnion(Circle({0.41f, 0.47f}, 0.22f), Circle({0.59f, 0.47f}, 0.22f), 0.12f);
    const Shape body = SmoothUnion(lobes, Polygon({{0.2f, 0.5f}, {0.8f, 0.5f}, {0.5f, 0.9f}}), 0.1f);
    canvas.Fill(body, paints::Ball({0.5f, 0.56f}, 0.38f, color));
    canvas.Fill(Ellipse({0.36f, 0.44f}, {0.08f, 0.045f}, -0.6f), GLOSS);
    canvas.Stroke(body, OUTLINE_WIDTH, Outline(color));
    for (int row = 0; row < 6; ++row) {
        const float y = 0.40f + 0.075f * static_cast<float>(row);
        const float offset = row % 2 == 0 ? 0.0f : 0.055f;
        for (int column = 0; 0.25f + offset + 0.11f * static_cast<float>(column) < 0.8f; ++column) {
            const float x = 0.25f + offset + 0.11f * static_cast<float>(column);
            // The margin keeps seeds off the rim: a seed is 0.022 from centre to tip and the
            // outline reaches 0.014 inwards, together 0.036, below the 0.045 asked for here.
            if (body({x, y}) < -0.045f) {
                canvas.Fill(Ellipse({x, y}, {0.014f, 0.022f}, 0.2f), seed);
            }
        }
    }
    Stem(canvas, {0.5f, 0.28f}, {0.54f, 0.10f}, 0.016f, LEAF);
    Sepals(canvas, {0.5f, 0.30f}, 0.19f, 5);
}

// The round cream button face every menu icon sits on.
void Badge(IconCanvas& canvas) {
    // The shadow is the same disc 0.035 lower, so it shows mainly as a crescent at the bottom. It
    // ends at y 0.955, which leaves about 7 pixels of a 160-pixel icon for its soft edge.
    canvas.Fill(Circle({0.5f, 0.535f}, 0.42f), BADGE_SHADOW, 6.0f);
    canvas.Fill(Circle({0.5f, 0.5f}, 0.42f), paints::Vertical(BADGE_TOP, BADGE_BOTTOM));
    canvas.Stroke(Circle({0.5f, 0.5f}, 0.42f), 0.035f, ACCENT);
}

// A diagonal stroke with a gap of the badge's colour around it, so it reads across the glyph.
void Slash(IconCanvas& canvas) {
    // Has to run after the glyph, because the gap is made by painting over it. The gap is 0.022
    // wide on each side of the stroke.
    canvas.Fill(Capsule({0.30f, 0.30f}, {0.70f, 0.70f}, 0.05f), BADGE_TOP);
    canvas.Fill(Capsule({0.30f, 0.30f}, {0.70f, 0.70f}, 0.028f), ACCENT);
}

// One shape for box and cone, so Sound can fill it in a single call. The parts overlap between x
// 0.36 and 0.39 and therefore leave no seam.
Shape Speaker() {
    return Union(RoundedBox({0.33f, 0.5f}, {0.06f, 0.075f}, 0.025f),
                 Offset(Polygon({{0.36f, 0.45f}, {0.50f, 0.34f}, {0.50f, 0.66f}, {0.36f, 0.55f}}), 0.012f));
}

} // namespace

// These names are both the file names in All and the keys Berry compares with, so a new entry
// needs a matching branch there.
std::vector<std::string> IconBank::BerryNames() {
    return {"blueberry",    "cherry",       "cranberry",  "raspberry",
            "seabuckthorn", "blackcurrant", "blackberry", "strawberry"};
}

IconCanvas IconBank::Berry(const std::string& name) {
    IconCanvas canvas(ICON_SIZE);
    if (name == "blueberry") {
        Blueberry(canvas);
    } else if (name == "cherry") {
        Cherry(canvas);
    } else if (name == "cranberry") {
        Cranberry(canvas);
    } else if (name == "raspberry") {
        Raspberry(canvas);
    } else if (name == "seabuckthorn") {
        SeaBuckthorn(canvas);
    } else if (name == "blackcurrant") {
        Blackcurrant(canvas);
    } else if (name == "blackberry") {
        Blackberry(canvas);
    } else if (name == "strawberry") {
        Strawberry(canvas);
    } else {
        // Reached by a name without a branch. All does not catch this, so a name added to the list
        // alone stops the generation of the whole set.
        throw std::invalid_argument("IconBank: no drawing for the berry " + name);
    }
    return canvas;
}

IconCanvas IconBank::InactiveBerry(const std::string& name) {
    IconCanvas canvas = Berry(name);
    // Squeezes the brightness into 0.45 to 0.95, so dark berries become pale: black gives 0.45,
    // white 0.95. The slight blue tint stays in range, as 0.95 * 1.03 is 0.979. Alpha is scaled,
    // not set, so transparent pixels stay transparent.
    canvas.Filter([](Rgba c) {
        const float luma = 0.3f * c.r + 0.59f * c.g + 0.11f * c.b;
        const float grey = 0.45f + 0.5f * luma;
        return Rgba{grey, grey, grey * 1.03f, c.a * 0.85f};
    });
    return canvas;
}

IconCanvas IconBank::Menu() {
    IconCanvas canvas(ICON_SIZE);
    Badge(canvas);
    for (float y : {0.38f, 0.50f, 0.62f}) {
        canvas.Fill(Capsule({0.34f, y}, {0.66f, y}, 0.036f), GLYPH);
    }
    return canvas;
}

IconCanvas IconBank::Sound(bool on) {
    IconCanvas canvas(ICON_SIZE);
    Badge(canvas);
    canvas.Fill(Speaker(), on ? GLYPH : GLYPH_OFF);
    if (on) {
        // The waves share a centre at the cone's wide end and open to the right, about 49 degrees
        // up and down. The cross of the "off" state takes their place.
        canvas.Fill(Arc({0.50f, 0.5f}, 0.09f, 0.026f, -0.85f, 0.85f), GLYPH);
        canvas.Fill(Arc({0.50f, 0.5f}, 0.175f, 0.026f, -0.85f, 0.85f), GLYPH);
    } else {
        canvas.Fill(Capsule({0.60f, 0.42f}, {0.74f, 0.58f}, 0.03f), ACCENT);
        canvas.Fill(Capsule({0.60f, 0.58f}, {0.74f, 0.42f}, 0.03f), ACCENT);
    }
    return canvas;
}

IconCanvas IconBank::Music(bool on) {
    IconCanvas canvas(ICON_SIZE);
    Badge(canvas);
    const Rgba glyph = on ? GLYPH : GLYPH_OFF;
    canvas.Fill(Ellipse({0.385f, 0.645f}, {0.078f, 0.056f}, -0.35f), glyph);
    canvas.Fill(Ellipse({0.635f, 0.595f}, {0.078f, 0.056f}, -0.35f), glyph);
    // The stems start inside the note heads, and the beam's corners at x 0.426 and 0.72 are the
    // stems' outer edges (0.448 - 0.022 and 0.698 + 0.022). Moving a stem means moving the beam
    // with it.
    canvas.Fill(Capsule({0.448f, 0.625f}, {0.448f, 0.34f}, 0.022f), glyph);
    canvas.Fill(Capsule({0.698f, 0.575f}, {0.698f, 0.29f}, 0.022f), glyph);
    canvas.Fill(Polygon({{0.426f, 0.30f}, {0.72f, 0.25f}, {0.72f, 0.33f}, {0.426f, 0.38f}}), glyph);
    if (!on) {
        Slash(canvas);
    }
    return canvas;
}

IconCanvas IconBank::Exit() {
    IconCanvas canvas(ICON_SIZE);
    Badge(canvas);
    const Shape door = RoundedBox({0.42f, 0.5f}, {0.12f, 0.17f}, 0.035f);
    // Turns the solid door into a band 0.048 wide: the absolute distance is small on both sides of
    // the edge. The door is captured by value, so the frame owns its copy.
    const Shape frame = [door](Vec2 p) { return std::abs(door(p)) - 0.024f; };
    // Opens the right side of the frame between y 0.415 and 0.585, where the arrow passes through.
    canvas.Fill(Subtract(frame, RoundedBox({0.55f, 0.5f}, {0.05f, 0.085f}, 0.02f)), GLYPH);
    canvas.Fill(Circle({0.47f, 0.52f}, 0.018f), GLYPH);
    canvas.Fill(Capsule({0.47f, 0.5f}, {0.68f, 0.5f}, 0.03f), ACCENT);
    canvas.Fill(Offset(Polygon({{0.64f, 0.41f}, {0.77f, 0.5f}, {0.64f, 0.59f}}), 0.01f), ACCENT);
    return canvas;
}

IconCanvas IconBank::Language() {
    IconCanvas canvas(ICON_SIZE);
    Badge(canvas);
    const Vec2 centre{0.5f, 0.36f};
    constexpr float RADIUS = 0.15f;
    constexpr float LINE = 0.016f;
    // Stroke takes a full width and Capsule a radius, so 2 * LINE here matches the straight lines
    // below.
    canvas.Stroke(Circle(centre, RADIUS), 2.0f * LINE, GLYPH);
    canvas.Stroke(Ellipse(centre, {0.065f, RADIUS}), 2.0f * LINE, GLYPH);
    canvas.Fill(Capsule({centre.x - RADIUS, centre.y}, {centre.x + RADIUS, centre.y}, LINE), GLYPH);
    // The line is drawn too long and clipped by the globe, which spares computing the chord: at
    // 0.075 from the centre it ends near x 0.37 and 0.63.
    canvas.Fill(Intersect(Capsule({0.3f, centre.y - 0.075f}, {0.7f, centre.y - 0.075f}, LINE),
                          Circle(centre, RADIUS)),
                GLYPH);
    canvas.Fill(Intersect(Capsule({0.3f, centre.y + 0.075f}, {0.7f, centre.y + 0.075f}, LINE),
                          Circle(centre, RADIUS)),
                GLYPH);
    return canvas;
}

IconCanvas IconBank::AppIcon(int size) {
    constexpr Rgba TILE_TOP{0.90f, 0.97f, 0.86f, 1.0f};
    constexpr Rgba TILE_BOTTOM{0.62f, 0.84f, 0.52f, 1.0f};
    IconCanvas canvas(size);
    const Shape tile = RoundedBox({0.5f, 0.5f}, {0.45f, 0.45f}, 0.12f);
    // The shadow's softness is in pixels: the same blur at every size.
    const float shadowSoftness = 8.0f * static_cast<float>(size) / static_cast<float>(APP_ICON_SIZE);
    // Gives 8 pixels at size 256 and 1 pixel at 32; below that the limit holds, so the edge keeps
    // at least the normal one-pixel ramp.
    canvas.Fill(RoundedBox({0.5f, 0.52f}, {0.45f, 0.45f}, 0.12f), BADGE_SHADOW,
                std::max(1.0f, shadowSoftness));
    canvas.Fill(tile, paints::Vertical(TILE_TOP, TILE_BOTTOM));
    canvas.Stroke(tile, 0.02f, Shade(LEAF, 0.7f));
    // Leaves before berries, so that the fruit lies in front where they meet.
    Leaf(canvas, {0.24f, 0.22f}, {0.15f, 0.065f}, -0.7f, LEAF);
    Leaf(canvas, {0.44f, 0.15f}, {0.13f, 0.055f}, 0.25f, Shade(LEAF, 0.9f));
    Blueberry(canvas);
    return canvas;
}

IconCanvas IconBank::About() {
    IconCanvas canvas(ICON_SIZE);
    Badge(canvas);
    // The parts overlap in one opaque colour, so the joins do not show.
    canvas.Fill(Circle({0.5f, 0.33f}, 0.05f), GLYPH);
    canvas.Fill(Capsule({0.5f, 0.46f}, {0.5f, 0.68f}, 0.042f), GLYPH);
    canvas.Fill(Capsule({0.43f, 0.46f}, {0.5f, 0.46f}, 0.032f), GLYPH);
    canvas.Fill(Capsule({0.42f, 0.69f}, {0.58f, 0.69f}, 0.03f), GLYPH);
    return canvas;
}

IconCanvas IconBank::Card() {
    IconCanvas canvas(CARD_SIZE);
    // The lowered shadow ends at 0.975, leaving 12.8 of the 512 pixels for its 10-pixel softness.
    canvas.Fill(RoundedBox({0.5f, 0.515f}, {0.46f, 0.46f}, 0.09f), BADGE_SHADOW, 10.0f);
    canvas.Fill(RoundedBox({0.5f, 0.5f}, {0.46f, 0.46f}, 0.09f), paints::Vertical(BADGE_TOP, BADGE_BOTTOM));
    canvas.Stroke(RoundedBox({0.5f, 0.5f}, {0.46f, 0.46f}, 0.09f), 0.014f, ACCENT);
    return canvas;
}

IconCanvas IconBank::ButtonFace() {
    IconCanvas canvas(BUTTON_WIDTH, BUTTON_HEIGHT);
    // Half of the width in icon units: 700 / 170 * 0.5 is about 2.06. The casts matter, since
    // integer division would give 4 instead of 4.12 and shift the face off centre.
    const float centreX = static_cast<float>(BUTTON_WIDTH) / static_cast<float>(BUTTON_HEIGHT) * 0.5f;
    const Vec2 half{centreX - 0.06f, 0.38f};
    // A darker copy 0.06 below the face, about 10 pixels, remains visible as the button's lower
    // lip.
    canvas.Fill(RoundedBox({centreX, 0.54f}, half, 0.36f), Shade(ACCENT, 0.7f));
    canvas.Fill(RoundedBox({centreX, 0.48f}, half, 0.36f),
                paints::Vertical(Mix(ACCENT, {1.0f, 1.0f, 1.0f, 1.0f}, 0.25f), ACCENT));
    canvas.Fill(RoundedBox({centreX, 0.19f}, {half.x - 0.3f, 0.025f}, 0.025f), {1.0f, 1.0f, 1.0f, 0.4f});
    return canvas;
}

IconCanvas IconBank::Close() {
    IconCanvas canvas(ICON_SIZE);
    Badge(canvas);
    canvas.Fill(Capsule({0.37f, 0.37f}, {0.63f, 0.63f}, 0.045f), GLYPH);
    canvas.Fill(Capsule({0.37f, 0.63f}, {0.63f, 0.37f}, 0.045f), GLYPH);
    return canvas;
}

IconCanvas IconBank::Spinner() {
    IconCanvas canvas(ICON_SIZE);
    constexpr int DOTS = 8;
    constexpr float PI = 3.14159265f;
    for (int i = 0; i < DOTS; ++i) {
        // Size and colour divide by DOTS - 1 so that the last dot reaches the full value; the
        // angle divides by DOTS so that the last dot does not land on the first. Dot 0 is at the
        // right with radius 0.045, dot 7 at the upper right with radius 0.085.
        const float t = static_cast<float>(i) / static_cast<float>(DOTS - 1);
        const float angle = 2.0f * PI * static_cast<float>(i) / static_cast<float>(DOTS);
        const Vec2 centre{0.5f + 0.34f * std::cos(angle), 0.5f + 0.34f * std::sin(angle)};
        const float radius = 0.045f + 0.04f * t;
        const Rgba color = Mix(Mix(ACCENT, {1.0f, 1.0f, 1.0f, 1.0f}, 0.55f), ACCENT, t);
        canvas.Fill(Circle(centre, radius), paints::Ball(centre, radius, color));
    }
    return canvas;
}

IconCanvas IconBank::Panel(int width, int height) {
    IconCanvas canvas(width, height);
    // Corners and border keep the result card's size in pixels, whatever the proportions.
    const float pixel = 1.0f / static_cast<float>(height);
    const float margin = 10.0f * pixel;
    // For 460 x 420 the centre is (0.548, 0.5) and the half size (0.524, 0.476). A side under 108
    // pixels would be too short for two 44-pixel corners and two 10-pixel margins.
    const Vec2 half{static_cast<float>(width) * pixel * 0.5f - margin, 0.5f - margin};
    const Vec2 centre{static_cast<float>(width) * pixel * 0.5f, 0.5f};
    const float radius = 44.0f * pixel;
    canvas.Fill(RoundedBox({centre.x, centre.y + 6.0f * pixel}, half, radius), BADGE_SHADOW, 10.0f);
    canvas.Fill(RoundedBox(centre, half, radius), paints::Vertical(BADGE_TOP, BADGE_BOTTOM));
    canvas.Stroke(RoundedBox(centre, half, radius), 7.0f * pixel, ACCENT);
    return canvas;
}

// Draws everything at once and holds all canvases in memory until the caller releases the vector.
// The berries give two entries apiece, coloured and greyed.
std::vector<GeneratedIcon> IconBank::All() {
    std::vector<GeneratedIcon> icons;
    for (const std::string& name : BerryNames()) {
        icons.push_back({"icons/berries/" + name + ".png", Berry(name)});
        icons.push_back({"icons/berries/" + name + "_inactive.png", InactiveBerry(name)});
    }
    icons.push_back({"icons/app/orvanta.png", AppIcon()});
    icons.push_back({"icons/ui/menu.png", Menu()});
    icons.push_back({"icons/ui/sound_on.png", Sound(true)});
    icons.push_back({"icons/ui/sound_off.png", Sound(false)});
    icons.push_back({"icons/ui/music_on.png", Music(true)});
    icons.push_back({"icons/ui/music_off.png", Music(false)});
    icons.push_back({"icons/ui/exit.png", Exit()});
    icons.push_back({"icons/ui/language.png", Language()});
    icons.push_back({"icons/ui/about.png", About()});
    icons.push_back({"icons/ui/card.png", Card()});
    icons.push_back({"icons/ui/button.png", ButtonFace()});
    icons.push_back({"icons/ui/close.png", Close()});
    icons.push_back({"icons/ui/spinner.png", Spinner()});
    icons.push_back({"icons/ui/card_panel.png", Panel(CARD_PANEL_WIDTH, CARD_PANEL_HEIGHT)});
    icons.push_back({"icons/ui/screen_panel.png", Panel(SCREEN_PANEL_WIDTH, SCREEN_PANEL_HEIGHT)});
    // Appends to the same vector, so the caller gets the garden's pictures in this one list.
    GardenIcons::AddTo(icons);
    return icons;
}

} // namespace ov::assetgen
