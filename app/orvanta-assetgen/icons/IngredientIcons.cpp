/*
 * Draws each ingredient's picture in code and finds the drawing by name. Drawings maps a name to a
 * function that paints on a canvas; Names lists that table's keys and Draw runs one entry on a
 * fresh square canvas, so the two can't disagree about what exists. The drawing functions keep no
 * state and work in icon units, where x and y run from 0 to 1 and y points down. They paint from
 * back to front, so the order of calls within each one decides what stays visible.
 */
#include "icons/IngredientIcons.h"

#include "icons/FoodParts.h"
#include "icons/IconBank.h"

#include <cmath>
#include <functional>
#include <map>
#include <stdexcept>

namespace ov::assetgen {

namespace {

using namespace shapes;
using namespace parts;

constexpr Rgba SUGAR_WHITE{0.97f, 0.96f, 0.93f, 1.0f};
constexpr Rgba KRAFT{0.80f, 0.64f, 0.44f, 1.0f};
constexpr Rgba COCOA{0.42f, 0.25f, 0.16f, 1.0f};
constexpr Rgba MILK{0.97f, 0.97f, 0.95f, 1.0f};
constexpr Rgba SKY{0.36f, 0.62f, 0.92f, 1.0f};
constexpr Rgba WATER{0.62f, 0.84f, 1.0f, 1.0f};
constexpr Rgba ORANGE{1.0f, 0.60f, 0.16f, 1.0f};
constexpr Rgba LEMON{1.0f, 0.88f, 0.26f, 1.0f};
constexpr Rgba LIME{0.50f, 0.80f, 0.24f, 1.0f};
constexpr Rgba APPLE_RED{0.88f, 0.20f, 0.20f, 1.0f};
constexpr Rgba TEA{0.55f, 0.30f, 0.14f, 1.0f};
constexpr Rgba GREEN_TEA{0.62f, 0.76f, 0.30f, 1.0f};
constexpr Rgba HONEY{0.98f, 0.70f, 0.16f, 1.0f};
constexpr Rgba BROWN{0.55f, 0.36f, 0.20f, 1.0f};
constexpr Rgba GOLD_FOIL{1.0f, 0.84f, 0.36f, 1.0f};
// The translucent colour of this palette: what was painted before shows through it.
constexpr Rgba ICE{0.80f, 0.93f, 1.0f, 0.85f};

// The cubes are mirrored about x = 0.5 and span y 0.77 to 0.91. The sugar entry calls this after
// Sack, so they land in front of it.
void SugarCubes(IconCanvas& canvas, Rgba color) {
    for (const Vec2 c : {Vec2{0.26f, 0.84f}, Vec2{0.74f, 0.84f}}) {
        Solid(canvas, RoundedBox(c, {0.07f, 0.07f}, 0.015f), c, 0.1f, color);
    }
}

// Each ring sits 0.09 above the previous one and sways by at most 0.05 to either side. From y =
// 0.52 a count of 4 gives 0.52, 0.43, 0.34 and 0.25, with radii alternating between 0.022 and
// 0.028. They are stroked, not filled, so the background stays visible inside.
void Bubbles(IconCanvas& canvas, Vec2 from, int count) {
    for (int i = 0; i < count; ++i) {
        const float t = static_cast<float>(i);
        const Vec2 c{from.x + 0.05f * std::sin(t * 2.1f), from.y - 0.09f * t};
        canvas.Stroke(Circle(c, 0.022f + 0.006f * static_cast<float>(i % 2)), 0.012f, WHITE);
    }
}

void Banana(IconCanvas& canvas) {
    Ground(canvas, 0.86f, 0.3f);
    // The arc's centre lies above the fruit, so angles around 1.57 point down and form the belly
    // at y = 0.70. Its ends fall near (0.84, 0.51) and (0.16, 0.51), where the stem and the dark
    // tip below are placed by hand; they have to move with the arc.
    const Shape body = Arc({0.5f, 0.30f}, 0.40f, 0.09f, 0.55f, 2.6f);
    Solid(canvas, body, {0.45f, 0.6f}, 0.4f, {1.0f, 0.84f, 0.22f, 1.0f});
    // The highlight runs 0.04 inside the body's centre line and over a shorter span, so it stays
    // within the body's half width of 0.09.
    canvas.Fill(Arc({0.5f, 0.30f}, 0.36f, 0.015f, 0.9f, 2.3f), {1.0f, 1.0f, 1.0f, 0.5f});
    Stem(canvas, {0.86f, 0.50f}, {0.90f, 0.42f}, 0.02f, {0.45f, 0.36f, 0.16f, 1.0f});
    canvas.Fill(Circle({0.16f, 0.52f}, 0.025f), {0.35f, 0.26f, 0.12f, 1.0f});
}

void Lemon(IconCanvas& canvas, Rgba color, bool pointed) {
    Ground(canvas, 0.86f, 0.28f);
    Shape body = Ellipse({0.5f, 0.56f}, {0.30f, 0.23f}, -0.25f);
    // The two bumps lie opposite each other about the centre, 0.3 across and 0.09 up or down,
    // close to the ends of the tilted ellipse. A change of its tilt or radii needs new bump
    // positions.
    if (pointed) {
        body = SmoothUnion(body, Circle({0.80f, 0.47f}, 0.05f), 0.06f);
        body = SmoothUnion(body, Circle({0.20f, 0.65f}, 0.05f), 0.06f);
    }
    Solid(canvas, body, {0.5f, 0.56f}, 0.32f, color);
    canvas.Fill(Ellipse({0.38f, 0.46f}, {0.09f, 0.04f}, -0.5f), GLOSS);
    Leaf(canvas, {0.62f, 0.27f}, {0.12f, 0.05f}, -0.5f, LEAF);
    Stem(canvas, {0.55f, 0.35f}, {0.53f, 0.30f}, 0.015f, {0.45f, 0.55f, 0.2f, 1.0f});
}

void Apple(IconCanvas& canvas) {
    Ground(canvas, 0.88f, 0.28f);
    // The wide blend fills the notch between the circles: midway it moves the edge out by 0.15 / 4
    // = 0.0375, which brings the top there to about y = 0.30. The stem's start at 0.36 therefore
    // lies on the body.
    const Shape body = SmoothUnion(Circle({0.40f, 0.57f}, 0.25f), Circle({0.60f, 0.57f}, 0.25f), 0.15f);
    Solid(canvas, body, {0.5f, 0.56f}, 0.34f, APPLE_RED);
    canvas.Fill(Ellipse({0.36f, 0.46f}, {0.08f, 0.05f}, -0.6f), GLOSS);
    Stem(canvas, {0.5f, 0.36f}, {0.53f, 0.20f}, 0.018f, WOOD);
    Leaf(canvas, {0.64f, 0.24f}, {0.11f, 0.05f}, -0.4f, LEAF);
}

void Kiwi(IconCanvas& canvas) {
    Ground(canvas, 0.86f, 0.3f);
    constexpr Rgba skin{0.56f, 0.40f, 0.22f, 1.0f};
    constexpr Rgba flesh{0.55f, 0.80f, 0.22f, 1.0f};
    Solid(canvas, Circle({0.5f, 0.55f}, 0.32f), {0.5f, 0.55f}, 0.32f, skin);
    // The discs share one centre and shrink, so the skin remains visible as a ring 0.05 wide.
    canvas.Fill(Circle({0.5f, 0.55f}, 0.27f), paints::Ball({0.5f, 0.55f}, 0.27f, flesh));
    canvas.Fill(Circle({0.5f, 0.55f}, 0.09f), {0.96f, 0.98f, 0.86f, 1.0f});
    for (int i = 0; i < 12; ++i) {
        const float a = 6.2832f * static_cast<float>(i) / 12.0f;
        // Each seed is turned by its own angle so that its long axis points outwards. It reaches
        // from 0.122 to 0.158 from the centre, clear of the pale core's 0.09.
        canvas.Fill(Ellipse({0.5f + 0.14f * std::cos(a), 0.55f + 0.14f * std::sin(a)}, {0.018f, 0.009f}, a),
                    {0.15f, 0.12f, 0.08f, 1.0f});
    }
}

void Melon(IconCanvas& canvas) {
    Ground(canvas, 0.84f, 0.34f);
    // The lambda is a half plane, negative below y = 0.40, so the intersection keeps the lower
    // part of the circle. The flesh uses the same cut and centre with a radius 0.06 smaller, which
    // leaves rind along the curve but none on the flat side.
    const Shape wedge = Intersect(Circle({0.5f, 0.36f}, 0.42f), [](Vec2 p) { return 0.40f - p.y; });
    Solid(canvas, wedge, {0.5f, 0.6f}, 0.42f, {0.40f, 0.68f, 0.26f, 1.0f});
    const Shape flesh = Intersect(Circle({0.5f, 0.36f}, 0.36f), [](Vec2 p) { return 0.40f - p.y; });
    // The gradient spans the whole canvas, not the shape. The flesh lies between y 0.40 and 0.72,
    // so it shows just the middle part of the two colours' range.
    canvas.Fill(flesh, paints::Vertical({1.0f, 0.74f, 0.44f, 1.0f}, {0.98f, 0.58f, 0.28f, 1.0f}));
    for (const float x : {0.32f, 0.44f, 0.56f, 0.68f}) {
        // The outer seeds sit lower to follow the curve: x = 0.32 gives y = 0.554, and x = 0.44
        // gives 0.518.
        canvas.Fill(Ellipse({x, 0.50f + 0.03f * std::abs(x - 0.5f) * 10.0f}, {0.015f, 0.028f}),
                    {0.95f, 0.90f, 0.70f, 1.0f});
    }
}

void Beetroot(IconCanvas& canvas) {
    Ground(canvas, 0.88f, 0.24f);
    // Leaves and stem come before the body, which then covers their lower ends: the stem starts at
    // y = 0.36, while the body's top is at 0.33.
    Leaf(canvas, {0.40f, 0.22f}, {0.06f, 0.14f}, -0.3f, LEAF);
    Leaf(canvas, {0.60f, 0.22f}, {0.06f, 0.14f}, 0.3f, LEAF);
    Stem(canvas, {0.5f, 0.36f}, {0.5f, 0.22f}, 0.014f, {0.70f, 0.20f, 0.40f, 1.0f});
    const Shape body = SmoothUnion(Circle({0.5f, 0.55f}, 0.22f),
                                   Polygon({{0.42f, 0.70f}, {0.58f, 0.70f}, {0.5f, 0.90f}}), 0.06f);
    Solid(canvas, body, {0.5f, 0.55f}, 0.3f, {0.60f, 0.12f, 0.34f, 1.0f});
    canvas.Fill(Ellipse({0.42f, 0.48f}, {0.06f, 0.035f}, -0.6f), GLOSS);
}

void Celery(IconCanvas& canvas) {
    Ground(canvas, 0.90f, 0.22f);
    constexpr Rgba stalk{0.66f, 0.84f, 0.42f, 1.0f};
    const float xs[] = {0.40f, 0.5f, 0.60f};
    for (int i = 0; i < 3; ++i) {
        // The lean is -0.06, 0 and 0.06, which fans the stalks out. The left one goes from x =
        // 0.418 at the bottom to 0.28 at the top, and the leaf and the groove use the same lean to
        // stay with it.
        const float lean = 0.06f * static_cast<float>(i - 1);
        Leaf(canvas, {xs[i] + lean * 2.2f, 0.18f}, {0.07f, 0.05f}, 0.4f * static_cast<float>(i - 1), LEAF);
        Stem(canvas, {xs[i] - lean * 0.3f, 0.86f}, {xs[i] + lean * 2.0f, 0.24f}, 0.045f, stalk);
        canvas.Fill(Capsule({xs[i] - 0.012f, 0.80f}, {xs[i] + lean * 1.8f - 0.012f, 0.30f}, 0.006f),
                    Shade(stalk, 0.75f));
    }
}

void Date(IconCanvas& canvas) {
    Ground(canvas, 0.84f, 0.3f);
    constexpr Rgba date{0.52f, 0.27f, 0.14f, 1.0f};
    for (const auto& [c, rotation] :
         {std::pair{Vec2{0.38f, 0.56f}, -0.6f}, std::pair{Vec2{0.62f, 0.58f}, 0.5f}}) {
        Oval(canvas, c, {0.22f, 0.11f}, rotation, date);
        // Negative angles are above the arc's centre. That centre is 0.18 below the date's and the
        // radius is 0.2, so the crease peaks 0.02 above the middle of the date.
        canvas.Fill(Arc({c.x, c.y + 0.18f}, 0.2f, 0.006f, -2.3f, -0.9f), Shade(date, 0.6f));
    }
}

void Ginger(IconCanvas& canvas) {
    Ground(canvas, 0.82f, 0.32f);
    constexpr Rgba root{0.86f, 0.68f, 0.42f, 1.0f};
    Shape body = Ellipse({0.46f, 0.60f}, {0.26f, 0.12f}, -0.15f);
    // The knobs are merged into one shape before the single Solid call, so they grow out of the
    // root instead of looking like separate overlapping pieces.
    body = SmoothUnion(body, Ellipse({0.70f, 0.46f}, {0.08f, 0.13f}, 0.5f), 0.06f);
    body = SmoothUnion(body, Ellipse({0.30f, 0.45f}, {0.07f, 0.11f}, -0.4f), 0.06f);
    body = SmoothUnion(body, Ellipse({0.52f, 0.44f}, {0.06f, 0.09f}, 0.1f), 0.05f);
    Solid(canvas, body, {0.46f, 0.5f}, 0.34f, root);
    for (const float x : {0.36f, 0.50f, 0.62f}) {
        canvas.Fill(Capsule({x, 0.58f}, {x + 0.02f, 0.66f}, 0.006f), Shade(root, 0.65f));
    }
}

void Cinnamon(IconCanvas& canvas) {
    Ground(canvas, 0.82f, 0.3f);
    constexpr Rgba bark{0.66f, 0.36f, 0.18f, 1.0f};
    for (int i = 0; i < 3; ++i) {
        const float y = 0.42f + 0.13f * static_cast<float>(i);
        const Vec2 from{0.22f + 0.03f * static_cast<float>(i), y + 0.08f};
        const Vec2 to{0.76f + 0.03f * static_cast<float>(i), y - 0.08f};
        // The middle stick is darker so that it stands out from its neighbours. Sticks are painted
        // from top to bottom, each finished with its end before the next one goes over it.
        Stem(canvas, from, to, 0.045f, i == 1 ? Shade(bark, 0.9f) : bark);
        canvas.Fill(Circle(to, 0.040f), Shade(bark, 1.15f));
        // The arc stops at 5.5 of about 6.28 radians, and the gap makes the end read as a curl
        // instead of a closed ring.
        canvas.Fill(Arc(to, 0.022f, 0.007f, 0.0f, 5.5f), Shade(bark, 0.6f));
    }
}

void Vanilla(IconCanvas& canvas) {
    Ground(canvas, 0.86f, 0.3f);
    constexpr Rgba pod{0.24f, 0.16f, 0.12f, 1.0f};
    Stem(canvas, {0.20f, 0.80f}, {0.72f, 0.26f}, 0.028f, pod);
    Stem(canvas, {0.30f, 0.84f}, {0.82f, 0.34f}, 0.028f, Shade(pod, 1.3f));
    constexpr Rgba petal{1.0f, 0.96f, 0.78f, 1.0f};
    for (int i = 0; i < 5; ++i) {
        // Subtracting a quarter turn starts the petals at the top, and each is turned by its own
        // angle to point away from the centre.
        const float a = 6.2832f * static_cast<float>(i) / 5.0f - 1.57f;
        Oval(canvas, {0.66f + 0.09f * std::cos(a), 0.62f + 0.09f * std::sin(a)}, {0.08f, 0.045f}, a, petal);
    }
    // Painted last to cover the place where the petals meet.
    canvas.Fill(Circle({0.66f, 0.62f}, 0.04f), {0.98f, 0.78f, 0.28f, 1.0f});
}

void Herb(IconCanvas& canvas, Rgba color, bool serrated) {
    Ground(canvas, 0.88f, 0.24f);
    Stem(canvas, {0.5f, 0.88f}, {0.5f, 0.22f}, 0.014f, Shade(color, 0.8f));
    // Positions and angles are paired by index and the loop runs to 5, so both arrays must keep
    // the same length. Angles near -2.6 point up to the left, those near -0.5 up to the right, and
    // -1.57 straight up.
    const Vec2 leaves[] = {{0.36f, 0.66f}, {0.64f, 0.62f}, {0.37f, 0.44f}, {0.63f, 0.40f}, {0.5f, 0.22f}};
    const float angles[] = {-2.6f, -0.5f, -2.5f, -0.6f, -1.57f};
    for (int i = 0; i < 5; ++i) {
        const Vec2 c = leaves[i];
        const Rgba shade = i % 2 == 0 ? color : Shade(color, 0.9f);
        Leaf(canvas, c, {0.15f, serrated ? 0.075f : 0.09f}, angles[i], shade);
        if (serrated) {
            // The edge itself isn't cut: the serrated kind has a narrower leaf and a lighter line
            // around it. The ellipse repeats the size passed to Leaf above and must change with
            // it.
            canvas.Stroke(Ellipse(c, {0.15f, 0.075f}, angles[i]), 0.01f, Mix(shade, WHITE, 0.3f));
        }
    }
}

void StarAnise(IconCanvas& canvas) {
    Ground(canvas, 0.84f, 0.3f);
    constexpr Rgba husk{0.56f, 0.30f, 0.18f, 1.0f};
    const Shape star =
        SmoothUnion(Star({0.5f, 0.52f}, 0.34f, 0.12f, 8, 0.2f), Circle({0.5f, 0.52f}, 0.1f), 0.04f);
    Solid(canvas, star, {0.5f, 0.52f}, 0.36f, husk);
    for (int i = 0; i < 8; ++i) {
        // Repeats the star's rotation of 0.2 and its quarter turn back, so each seed lies on the
        // line to an outer tip. At 0.2 from the centre it sits between the inner radius 0.12 and
        // the outer 0.34.
        const float a = 6.2832f * static_cast<float>(i) / 8.0f + 0.2f - 1.5708f;
        canvas.Fill(Ellipse({0.5f + 0.2f * std::cos(a), 0.52f + 0.2f * std::sin(a)}, {0.035f, 0.022f}, a),
                    {0.86f, 0.66f, 0.40f, 1.0f});
    }
    canvas.Fill(Circle({0.5f, 0.52f}, 0.04f), Shade(husk, 0.6f));
}

void Tofu(IconCanvas& canvas) {
    Ground(canvas, 0.86f, 0.3f);
    constexpr Rgba tofu{0.98f, 0.96f, 0.86f, 1.0f};
    // The three faces share corners, with (0.52, 0.54) common to all of them. Moving a corner in
    // one polygon means moving it in the others that use it, or gaps appear.
    const Shape top = Polygon({{0.22f, 0.42f}, {0.50f, 0.30f}, {0.80f, 0.42f}, {0.52f, 0.54f}});
    const Shape left = Polygon({{0.22f, 0.42f}, {0.52f, 0.54f}, {0.52f, 0.82f}, {0.22f, 0.70f}});
    const Shape right = Polygon({{0.52f, 0.54f}, {0.80f, 0.42f}, {0.80f, 0.70f}, {0.52f, 0.82f}});
    canvas.Fill(left, Shade(tofu, 0.86f));
    canvas.Fill(right, Shade(tofu, 0.76f));
    canvas.Fill(top, tofu);
    // The outlines follow after all three fills, so no face covers half of its neighbour's line.
    for (const Shape& face : {top, left, right}) {
        canvas.Stroke(face, OUTLINE * 0.8f, Outline({0.8f, 0.74f, 0.5f, 1.0f}));
    }
}

void Chocolate(IconCanvas& canvas) {
    Ground(canvas, 0.86f, 0.28f);
    constexpr Rgba choc{0.36f, 0.20f, 0.12f, 1.0f};
    // The triangle bites off the bar's upper right corner. Later steps reuse this shape for tests
    // and clipping, so they follow the bite.
    const Shape bar = Subtract(RoundedBox({0.5f, 0.54f}, {0.24f, 0.32f}, 0.03f),
                               Polygon({{0.62f, 0.12f}, {0.80f, 0.12f}, {0.80f, 0.34f}}));
    Solid(canvas, bar, {0.45f, 0.5f}, 0.4f, choc);
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 2; ++column) {
            const Vec2 c{0.39f + 0.22f * static_cast<float>(column), 0.32f + 0.15f * static_cast<float>(row)};
            // Samples a point near the piece's upper right corner and draws the piece if that
            // point is inside the bar. For the top right piece at (0.61, 0.32) it is (0.68, 0.27),
            // which lies below the bite, so the piece is drawn.
            if (bar({c.x + 0.07f, c.y - 0.05f}) < 0.0f) {
                canvas.Fill(RoundedBox(c, {0.085f, 0.055f}, 0.012f), Shade(choc, 1.3f));
                // The inner face is shifted by 0.01 right and down, leaving a light rim 0.025 wide
                // at the top and left but 0.005 at the bottom and right, like a raised edge lit
                // from the top left.
                canvas.Fill(RoundedBox({c.x + 0.01f, c.y + 0.01f}, {0.07f, 0.04f}, 0.01f),
                            Shade(choc, 1.05f));
            }
        }
    }
    // The wrapper goes on after the pieces to hide those below y = 0.72, and the intersection
    // keeps it within the bar's outline. The foil band is centred on y = 0.79 and 0.024 high.
    canvas.Fill(Intersect(bar, [](Vec2 p) { return 0.72f - p.y; }), {0.86f, 0.22f, 0.24f, 1.0f});
    canvas.Fill(Intersect(bar, [](Vec2 p) { return std::abs(p.y - 0.79f) - 0.012f; }), GOLD_FOIL);
}

void Almond(IconCanvas& canvas) {
    Ground(canvas, 0.84f, 0.32f);
    constexpr Rgba shell{0.76f, 0.52f, 0.32f, 1.0f};
    const Vec2 centres[] = {{0.34f, 0.58f}, {0.64f, 0.50f}, {0.50f, 0.70f}};
    const float angles[] = {-0.9f, -0.3f, 0.2f};
    for (int i = 0; i < 3; ++i) {
        // The small circle sits 0.15 along the long axis and reaches 0.17, exactly where the
        // ellipse ends. Both distances are 0 there, so the blend pushes the edge outwards and
        // draws that end into a tip.
        const Shape nut = SmoothUnion(
            Ellipse(centres[i], {0.17f, 0.1f}, angles[i]),
            Circle({centres[i].x + 0.15f * std::cos(angles[i]), centres[i].y + 0.15f * std::sin(angles[i])},
                   0.02f),
            0.05f);
        Solid(canvas, nut, centres[i], 0.18f, i == 1 ? Shade(shell, 0.92f) : shell);
        canvas.Fill(
            Capsule({centres[i].x - 0.08f * std::cos(angles[i]), centres[i].y - 0.08f * std::sin(angles[i])},
                    {centres[i].x + 0.08f * std::cos(angles[i]), centres[i].y + 0.08f * std::sin(angles[i])},
                    0.006f),
            Shade(shell, 0.7f));
    }
}

void Walnut(IconCanvas& canvas) {
    Ground(canvas, 0.86f, 0.3f);
    constexpr Rgba shell{0.74f, 0.56f, 0.34f, 1.0f};
    Solid(canvas, Ellipse({0.5f, 0.54f}, {0.29f, 0.31f}), {0.5f, 0.54f}, 0.32f, shell);
    canvas.Fill(Capsule({0.5f, 0.25f}, {0.5f, 0.84f}, 0.014f), Shade(shell, 0.6f));
    for (const float side : {-1.0f, 1.0f}) {
        for (int i = 0; i < 3; ++i) {
            const float y = 0.38f + 0.14f * static_cast<float>(i);
            // Arc needs its angles in rising order, so the left side uses 2.5 to 3.7, around half
            // a turn, as the counterpart of -0.6 to 0.6 on the right.
            canvas.Fill(
                Arc({0.5f + side * 0.02f, y}, 0.12f, 0.008f, side > 0 ? -0.6f : 2.5f, side > 0 ? 0.6f : 3.7f),
                Shade(shell, 0.7f));
        }
    }
}

void IceCubes(IconCanvas& canvas) {
    Ground(canvas, 0.86f, 0.32f);
    const Vec2 cubes[] = {{0.36f, 0.64f}, {0.64f, 0.62f}, {0.50f, 0.40f}};
    const float angles[] = {-0.2f, 0.25f, 0.05f};
    for (int i = 0; i < 3; ++i) {
        // RoundedBox takes no rotation, so the sample point is turned back around the cube's
        // centre and measured against an upright box at the origin. Position and angle are
        // captured by value for each cube.
        const Shape cube = [c = cubes[i], a = angles[i]](Vec2 p) {
            const float x = (p.x - c.x) * std::cos(a) + (p.y - c.y) * std::sin(a);
            const float y = -(p.x - c.x) * std::sin(a) + (p.y - c.y) * std::cos(a);
            return RoundedBox({0.0f, 0.0f}, {0.13f, 0.13f}, 0.035f)({x, y});
        };
        // The fill is slightly transparent, from 0.95 towards 0.85 further down, so the cube
        // painted last lets the two behind it show faintly.
        canvas.Fill(cube, paints::Vertical({0.92f, 0.98f, 1.0f, 0.95f}, ICE));
        canvas.Fill(Circle({cubes[i].x - 0.05f, cubes[i].y - 0.05f}, 0.03f), GLOSS);
        canvas.Stroke(cube, OUTLINE * 0.9f, Outline({0.5f, 0.7f, 0.9f, 1.0f}));
    }
}

void IceCream(IconCanvas& canvas) {
    constexpr Rgba cone{0.90f, 0.66f, 0.36f, 1.0f};
    const Shape wafer = Polygon({{0.30f, 0.50f}, {0.70f, 0.50f}, {0.5f, 0.92f}});
    Solid(canvas, wafer, {0.5f, 0.62f}, 0.3f, cone);
    for (const float t : {0.2f, 0.45f, 0.7f}) {
        // The slanted grooves start above the wafer and end level with its tip; the intersection
        // trims what lies outside. For t = 0.2 the line goes from x = 0.28 to 0.56.
        canvas.Fill(
            Intersect(wafer, Capsule({0.30f + 0.4f * t - 0.1f, 0.45f}, {0.5f + 0.3f * t, 0.92f}, 0.006f)),
            Shade(cone, 0.7f));
    }
    // The scoops come after the cone to cover its top edge, the lower one first so that the upper
    // rests on it. This Ball paints on the canvas, unlike paints::Ball, which returns a Paint and
    // has to stay qualified here.
    Ball(canvas, {0.5f, 0.40f}, 0.17f, {1.0f, 0.94f, 0.84f, 1.0f});
    Ball(canvas, {0.5f, 0.24f}, 0.13f, {0.98f, 0.66f, 0.74f, 1.0f});
}

// Builds a new table on each call. The keys are what callers ask for and needn't match the
// function names, as with "aniseed" and StarAnise. Drawings that need colours or several parts are
// wrapped in lambdas. A repeated key would be dropped silently, with the first entry kept.
std::map<std::string, std::function<void(IconCanvas&)>> Drawings() {
    return {
        {"sugar",
         [](IconCanvas& c) {
             Sack(c, SUGAR_WHITE, WHITE);
             SugarCubes(c, WHITE);
         }},
        {"powderedsugar",
         [](IconCanvas& c) {
             Sack(c, {0.98f, 0.74f, 0.82f, 1.0f}, WHITE);
         }},
        {"milkpowder",
         [](IconCanvas& c) {
             Sack(c, SKY, {1.0f, 0.97f, 0.88f, 1.0f});
         }},
        {"potatostarch",
         [](IconCanvas& c) {
             Sack(c, KRAFT, WHITE);
             // Added after the sack so that it lies in front, at its lower right.
             Ball(c, {0.76f, 0.82f}, 0.08f, {0.84f, 0.68f, 0.42f, 1.0f});
         }},
        {"cocoa",
         [](IconCanvas& c) {
             Sack(c, {0.86f, 0.30f, 0.26f, 1.0f}, COCOA);
         }},
        {"banana", Banana},
        {"water", [](IconCanvas& c) { Bottle(c, WATER, SKY, SKY); }},
        {"sparklingwater",
         [](IconCanvas& c) {
             Bottle(c, {0.74f, 0.94f, 0.92f, 1.0f}, {0.30f, 0.70f, 0.50f, 1.0f}, {0.30f, 0.70f, 0.50f, 1.0f});
             Bubbles(c, {0.78f, 0.52f}, 4);
         }},
        {"orangejuice",
         [](IconCanvas& c) {
             Carton(c, ORANGE, {1.0f, 0.86f, 0.30f, 1.0f});
         }},
        {"applejuice",
         [](IconCanvas& c) {
             Bottle(c, {0.98f, 0.80f, 0.34f, 1.0f}, LIME, APPLE_RED);
         }},
        {"milk", [](IconCanvas& c) { Carton(c, MILK, SKY); }},
        {"almondmilk",
         [](IconCanvas& c) {
             Carton(c, {0.98f, 0.92f, 0.80f, 1.0f}, {0.70f, 0.48f, 0.30f, 1.0f});
         }},
        {"soymilk",
         [](IconCanvas& c) {
             Carton(c, MILK, {0.52f, 0.74f, 0.30f, 1.0f});
         }},
        {"yogurt",
         [](IconCanvas& c) {
             Jar(c, MILK, {0.96f, 0.52f, 0.62f, 1.0f});
         }},
        {"blacktea", [](IconCanvas& c) { Mug(c, MILK, TEA); }},
        {"greentea",
         [](IconCanvas& c) {
             Mug(c, {0.82f, 0.92f, 0.74f, 1.0f}, GREEN_TEA);
         }},
        {"cream",
         [](IconCanvas& c) {
             Jar(c, {1.0f, 0.98f, 0.92f, 1.0f}, SKY);
             Ball(c, {0.5f, 0.22f}, 0.1f, WHITE);
         }},
        {"honey",
         [](IconCanvas& c) {
             Jar(c, HONEY, WOOD);
             Stem(c, {0.66f, 0.34f}, {0.84f, 0.10f}, 0.02f, WOOD);
         }},
        {"lemon", [](IconCanvas& c) { Lemon(c, LEMON, true); }},
        {"lime", [](IconCanvas& c) { Lemon(c, LIME, false); }},
        {"ginger", Ginger},
        {"kiwi", Kiwi},
        {"melon", Melon},
        {"beetroot", Beetroot},
        {"apple", Apple},
        {"celery", Celery},
        {"date", Date},
        {"cinnamon", Cinnamon},
        {"vanilla", Vanilla},
        {"basil",
         [](IconCanvas& c) {
             Herb(c, {0.30f, 0.66f, 0.24f, 1.0f}, false);
         }},
        {"freshmint",
         [](IconCanvas& c) {
             Herb(c, {0.45f, 0.84f, 0.50f, 1.0f}, true);
         }},
        {"aniseed", StarAnise},
        {"tofu", Tofu},
        {"darkchocolate", Chocolate},
        {"almond", Almond},
        {"walnut", Walnut},
        {"ice", IceCubes},
        {"icecream", IceCream},
    };
}

} // namespace

// The names come out in alphabetical order, because the map is sorted by key.
std::vector<std::string> IngredientIcons::Names() {
    std::vector<std::string> names;
    for (const auto& [name, drawing] : Drawings()) {
        names.push_back(name);
    }
    return names;
}

IconCanvas IngredientIcons::Draw(const std::string& name) {
    // The table is kept in a local because the iterator points into it; separate calls for find
    // and end would compare iterators of different maps.
    const auto drawings = Drawings();
    const auto found = drawings.find(name);
    // The match is exact, including case. An unknown name throws instead of returning an empty
    // picture.
    if (found == drawings.end()) {
        throw std::invalid_argument("IngredientIcons: no drawing for the ingredient " + name);
    }
    IconCanvas canvas(IconBank::ICON_SIZE);
    found->second(canvas);
    return canvas;
}

} // namespace ov::assetgen
