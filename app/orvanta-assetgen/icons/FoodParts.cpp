/*
 * Provides the building blocks for the food and seedling icons: small primitives that fill and
 * outline a shape, and containers composed from them. Each function paints straight onto the
 * caller's canvas and keeps nothing, so the order of calls decides what lies on top. Containers
 * start with their ground shadow and usually end with an outline or a lid. Shapes are signed
 * distance functions, negative inside, and half planes written as lambdas cut them to a fill
 * level. BerryColor gives the other icon sources one colour per berry.
 */
#include "icons/FoodParts.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace ov::assetgen::parts {

using namespace shapes;

namespace {

// The factor Outline passes to Shade. IconBank.cpp has its own copy, so change both to keep the
// berries and the food in one style.
constexpr float OUTLINE_DARKNESS = 0.45f;
constexpr Rgba SHADOW{0.25f, 0.15f, 0.25f, 0.22f};
constexpr Rgba SOIL{0.40f, 0.27f, 0.18f, 1.0f};

} // namespace

Rgba Outline(Rgba color) {
    // Alpha is forced to 1, so a translucent fill still gets a solid outline.
    return Shade({color.r, color.g, color.b, 1.0f}, OUTLINE_DARKNESS);
}

// The values repeat the colour constants inside IconBank's berry drawings, so a change there
// belongs here too. Names must match exactly, and an unknown one throws, which exposes a typo as
// soon as the icon is generated.
Rgba BerryColor(const std::string& berry) {
    if (berry == "blueberry")
        return {0.38f, 0.47f, 0.86f, 1.0f};
    if (berry == "cherry")
        return {0.88f, 0.14f, 0.24f, 1.0f};
    if (berry == "cranberry")
        return {0.80f, 0.10f, 0.22f, 1.0f};
    if (berry == "raspberry")
        return {0.94f, 0.33f, 0.50f, 1.0f};
    if (berry == "seabuckthorn")
        return {1.0f, 0.62f, 0.12f, 1.0f};
    if (berry == "blackcurrant")
        return {0.34f, 0.20f, 0.44f, 1.0f};
    if (berry == "blackberry")
        return {0.30f, 0.17f, 0.38f, 1.0f};
    if (berry == "strawberry")
        return {0.93f, 0.21f, 0.28f, 1.0f};
    throw std::invalid_argument("BerryColor: unknown berry " + berry);
}

void Ground(IconCanvas& canvas, float y, float halfWidth) {
    // Only the width varies; the shadow is always centred at x = 0.5 and 0.045 high to either
    // side. Call it before drawing the object, or it will tint the object's base.
    canvas.Fill(Ellipse({0.5f, y}, {halfWidth, 0.045f}), SHADOW, 5.0f);
}

// The centre and radius steer only the shading, not the outline or position of the shape. Callers
// shift the centre up and left to place the light there. The stroke follows the fill so the
// shading can't cover it.
void Solid(IconCanvas& canvas, const Shape& shape, Vec2 centre, float radius, Rgba color) {
    canvas.Fill(shape, paints::Ball(centre, radius, color));
    canvas.Stroke(shape, OUTLINE, Outline(color));
}

void Ball(IconCanvas& canvas, Vec2 centre, float radius, Rgba color) {
    Solid(canvas, Circle(centre, radius), centre, radius, color);
    // The highlight scales with the ball: at radius 0.075 it sits 0.027 left of and 0.03 above the
    // centre.
    canvas.Fill(Ellipse({centre.x - 0.36f * radius, centre.y - 0.40f * radius},
                        {0.30f * radius, 0.17f * radius}, -0.7f),
                GLOSS);
}

void Oval(IconCanvas& canvas, Vec2 centre, Vec2 radii, float rotation, Rgba color) {
    Solid(canvas, Ellipse(centre, radii, rotation), centre, std::max(radii.x, radii.y), color);
    // The offset follows the canvas axes, not the rotation, so the light stays at the top left
    // however the oval is turned. Only the tilt of the highlight follows it.
    canvas.Fill(Ellipse({centre.x - 0.35f * radii.x, centre.y - 0.38f * radii.y},
                        {0.30f * radii.x, 0.16f * radii.y}, rotation - 0.6f),
                GLOSS);
}

void Leaf(IconCanvas& canvas, Vec2 centre, Vec2 radii, float rotation, Rgba color) {
    Solid(canvas, Ellipse(centre, radii, rotation), centre, std::max(radii.x, radii.y), color);
    // Half the midrib, along the rotated x radius and stopping at 80 percent of it so the vein
    // ends inside the leaf. Pass the long radius as x, or the vein runs across the leaf.
    const float c = std::cos(rotation) * radii.x * 0.8f;
    const float s = std::sin(rotation) * radii.x * 0.8f;
    canvas.Fill(Capsule({centre.x - c, centre.y - s}, {centre.x + c, centre.y + s}, 0.006f), Outline(color));
}

void Stem(IconCanvas& canvas, Vec2 from, Vec2 to, float radius, Rgba color) {
    // The outline is a wider capsule underneath, showing half of OUTLINE, 0.014, around the stem.
    canvas.Fill(Capsule(from, to, radius + OUTLINE * 0.5f), Outline(color));
    canvas.Fill(Capsule(from, to, radius), color);
}

void Shine(IconCanvas& canvas, Vec2 top, Vec2 bottom, float width) {
    canvas.Fill(Capsule(top, bottom, width), {1.0f, 1.0f, 1.0f, 0.55f});
}

void Tumbler(IconCanvas& canvas, Rgba liquid, float level) {
    Ground(canvas, 0.90f, 0.24f);
    const Shape glass = Polygon({{0.27f, 0.22f}, {0.73f, 0.22f}, {0.67f, 0.88f}, {0.33f, 0.88f}});
    // Y grows downwards, so a fuller glass has a smaller value: level 0 gives 0.86, 0.5 gives 0.55
    // and 1 gives 0.24, just below the rim at 0.22. Levels outside 0 to 1 are clamped.
    const float top = 0.86f - 0.62f * std::clamp(level, 0.0f, 1.0f);
    canvas.Fill(glass, GLASS);
    // The inset leaves a strip of bare glass as the wall. The half plane is negative below the
    // surface, so only that part of the glass is filled.
    canvas.Fill(Intersect(Offset(glass, -0.018f), [top](Vec2 p) { return top - p.y; }),
                paints::Vertical(Mix(liquid, WHITE, 0.18f), Shade(liquid, 0.8f)));
    // The ellipse is wider than the glass and gets cut by the inset walls, so it fits the taper at
    // any level.
    canvas.Fill(Intersect(Offset(glass, -0.018f), Ellipse({0.5f, top}, {0.3f, 0.018f})),
                Mix(liquid, WHITE, 0.35f));
    Shine(canvas, {0.34f, 0.30f}, {0.37f, 0.80f}, 0.014f);
    canvas.Stroke(glass, OUTLINE, Outline({0.55f, 0.66f, 0.78f, 1.0f}));
}

void Goblet(IconCanvas& canvas, Rgba content) {
    Ground(canvas, 0.92f, 0.2f);
    constexpr Rgba foot{0.80f, 0.90f, 0.98f, 1.0f};
    canvas.Fill(Ellipse({0.5f, 0.88f}, {0.17f, 0.04f}), foot);
    canvas.Stroke(Ellipse({0.5f, 0.88f}, {0.17f, 0.04f}), OUTLINE, Outline(foot));
    // Ends at y = 0.66, above the bowl's lowest point at 0.70, so stem and bowl overlap without a
    // gap.
    Stem(canvas, {0.5f, 0.66f}, {0.5f, 0.86f}, 0.022f, foot);
    // Cuts the circle flat at y = 0.30, which leaves a bowl from there down to 0.70.
    const Shape bowl = Intersect(Circle({0.5f, 0.40f}, 0.30f), [](Vec2 p) { return 0.30f - p.y; });
    canvas.Fill(bowl, GLASS);
    canvas.Fill(Offset(bowl, -0.02f), paints::Ball({0.5f, 0.45f}, 0.3f, content));
    canvas.Fill(Intersect(Offset(bowl, -0.02f), Ellipse({0.5f, 0.33f}, {0.26f, 0.03f})),
                Mix(content, WHITE, 0.35f));
    Shine(canvas, {0.30f, 0.42f}, {0.36f, 0.58f}, 0.014f);
    canvas.Stroke(bowl, OUTLINE, Outline({0.55f, 0.66f, 0.78f, 1.0f}));
}

void Bottle(IconCanvas& canvas, Rgba liquid, Rgba label, Rgba cap) {
    Ground(canvas, 0.92f, 0.2f);
    // The blend of 0.1 fills the corner between body and neck and so forms the shoulders.
    const Shape body = SmoothUnion(RoundedBox({0.5f, 0.66f}, {0.17f, 0.24f}, 0.07f),
                                   RoundedBox({0.5f, 0.26f}, {0.065f, 0.12f}, 0.02f), 0.1f);
    canvas.Fill(body, GLASS);
    // Liquid stops at y = 0.42, the top of the wide part, which leaves the neck empty.
    canvas.Fill(Intersect(Offset(body, -0.02f), [](Vec2 p) { return 0.42f - p.y; }),
                paints::Vertical(Mix(liquid, WHITE, 0.2f), Shade(liquid, 0.8f)));
    // At 0.172 the label is slightly wider than the body's 0.17, so it reaches the glass edge; the
    // stroke drawn later covers the join.
    canvas.Fill(RoundedBox({0.5f, 0.66f}, {0.172f, 0.085f}, 0.01f),
                paints::Vertical(label, Shade(label, 0.85f)));
    canvas.Fill(Circle({0.5f, 0.66f}, 0.045f), Mix(label, WHITE, 0.6f));
    Shine(canvas, {0.39f, 0.48f}, {0.39f, 0.84f}, 0.014f);
    canvas.Stroke(body, OUTLINE, Outline({0.55f, 0.66f, 0.78f, 1.0f}));
    Solid(canvas, RoundedBox({0.5f, 0.13f}, {0.08f, 0.045f}, 0.015f), {0.5f, 0.13f}, 0.09f, cap);
}

void Carton(IconCanvas& canvas, Rgba body, Rgba band) {
    Ground(canvas, 0.92f, 0.24f);
    const Shape box = RoundedBox({0.5f, 0.62f}, {0.2f, 0.28f}, 0.02f);
    const Shape gable = Polygon({{0.30f, 0.36f}, {0.5f, 0.18f}, {0.70f, 0.36f}});
    Solid(canvas, gable, {0.45f, 0.25f}, 0.3f, Shade(body, 0.92f));
    Solid(canvas, RoundedBox({0.5f, 0.15f}, {0.09f, 0.03f}, 0.01f), {0.5f, 0.15f}, 0.1f, Shade(body, 0.92f));
    canvas.Fill(box, paints::Vertical(Mix(body, WHITE, 0.25f), Shade(body, 0.9f)));
    // The expression is negative where y is within 0.1 of 0.62, giving a band from 0.52 to 0.72
    // clipped to the box. The outline comes after it because the band runs right up to the sides.
    canvas.Fill(Intersect(box, [](Vec2 p) { return std::abs(p.y - 0.62f) - 0.1f; }), band);
    canvas.Fill(Ellipse({0.5f, 0.62f}, {0.1f, 0.065f}), Mix(band, WHITE, 0.7f));
    canvas.Stroke(box, OUTLINE, Outline(body));
}

void Jar(IconCanvas& canvas, Rgba content, Rgba lid) {
    Ground(canvas, 0.92f, 0.26f);
    const Shape jar = RoundedBox({0.5f, 0.62f}, {0.25f, 0.28f}, 0.1f);
    canvas.Fill(jar, GLASS);
    // Content starts at y = 0.44 while the lid ends at 0.385, so a strip of empty glass shows
    // between them.
    canvas.Fill(Intersect(Offset(jar, -0.022f), [](Vec2 p) { return 0.44f - p.y; }),
                paints::Ball({0.45f, 0.6f}, 0.3f, content));
    Shine(canvas, {0.33f, 0.48f}, {0.33f, 0.78f}, 0.016f);
    canvas.Stroke(jar, OUTLINE, Outline({0.55f, 0.66f, 0.78f, 1.0f}));
    Solid(canvas, RoundedBox({0.5f, 0.32f}, {0.22f, 0.065f}, 0.03f), {0.45f, 0.3f}, 0.25f, lid);
}

void Sack(IconCanvas& canvas, Rgba paper, Rgba powder) {
    Ground(canvas, 0.92f, 0.30f);
    // The paper gathered above the string, its top edge frilled.
    Shape ruffle = Polygon({{0.40f, 0.36f}, {0.30f, 0.18f}, {0.70f, 0.18f}, {0.60f, 0.36f}});
    for (const float x : {0.34f, 0.46f, 0.58f, 0.68f}) {
        ruffle = Union(ruffle, Circle({x, 0.19f}, 0.05f));
    }
    Solid(canvas, ruffle, {0.46f, 0.24f}, 0.24f, Shade(paper, 0.95f));
    const Shape body = SmoothUnion(Ellipse({0.5f, 0.66f}, {0.29f, 0.25f}),
                                   RoundedBox({0.5f, 0.40f}, {0.1f, 0.05f}, 0.03f), 0.12f);
    Solid(canvas, body, {0.44f, 0.58f}, 0.36f, paper);
    // The string covers the place where ruffle and body meet, so it must follow both.
    canvas.Fill(Capsule({0.40f, 0.37f}, {0.60f, 0.37f}, 0.02f), Shade(paper, 0.55f));
    canvas.Fill(Capsule({0.56f, 0.37f}, {0.66f, 0.46f}, 0.012f), Shade(paper, 0.55f));
    // The label shows what is inside.
    canvas.Fill(Circle({0.5f, 0.66f}, 0.11f), Mix(paper, WHITE, 0.55f));
    // Keeps the lower half of a small circle as the heap of powder. It reaches y = 0.77, the
    // label's own lower edge, so the label's outline is drawn last.
    Solid(canvas, Intersect(Circle({0.5f, 0.70f}, 0.07f), [](Vec2 p) { return 0.70f - p.y; }), {0.5f, 0.66f},
          0.1f, powder);
    canvas.Stroke(Circle({0.5f, 0.66f}, 0.11f), OUTLINE * 0.7f, Outline(paper));
}

void Mug(IconCanvas& canvas, Rgba body, Rgba drink) {
    Ground(canvas, 0.90f, 0.28f);
    // The angles span a little over a quarter turn either way from pointing right, which gives the
    // open half ring of a handle.
    canvas.Fill(Arc({0.74f, 0.60f}, 0.11f, 0.035f, -1.6f, 1.6f), Outline(body));
    canvas.Fill(Arc({0.74f, 0.60f}, 0.11f, 0.02f, -1.6f, 1.6f), body);
    const Shape cup = RoundedBox({0.46f, 0.62f}, {0.24f, 0.24f}, 0.06f);
    Solid(canvas, cup, {0.40f, 0.56f}, 0.34f, body);
    canvas.Fill(Ellipse({0.46f, 0.40f}, {0.21f, 0.05f}), paints::Vertical(Shade(drink, 0.8f), drink));
    canvas.Stroke(Ellipse({0.46f, 0.40f}, {0.21f, 0.05f}), OUTLINE * 0.7f, Outline(body));
    Shine(canvas, {0.30f, 0.50f}, {0.30f, 0.76f}, 0.016f);
}

void Bowl(IconCanvas& canvas, Rgba body, Rgba content) {
    Ground(canvas, 0.90f, 0.32f);
    // The content is a whole ellipse. The bowl drawn next starts at y = 0.56 and hides its lower
    // half, leaving a mound from 0.41 upwards to the rim.
    Solid(canvas, Ellipse({0.5f, 0.56f}, {0.30f, 0.15f}), {0.45f, 0.5f}, 0.32f, content);
    const Shape bowl = Intersect(Circle({0.5f, 0.52f}, 0.36f), [](Vec2 p) { return 0.56f - p.y; });
    Solid(canvas, bowl, {0.42f, 0.62f}, 0.38f, body);
    canvas.Fill(Capsule({0.22f, 0.62f}, {0.78f, 0.62f}, 0.014f), Mix(body, WHITE, 0.5f));
}

void Pot(IconCanvas& canvas, Rgba body) {
    Ground(canvas, 0.93f, 0.24f);
    const Shape pot = Polygon({{0.28f, 0.66f}, {0.72f, 0.66f}, {0.65f, 0.91f}, {0.35f, 0.91f}});
    Solid(canvas, pot, {0.45f, 0.75f}, 0.3f, body);
    Solid(canvas, RoundedBox({0.5f, 0.665f}, {0.25f, 0.04f}, 0.02f), {0.45f, 0.65f}, 0.3f,
          Shade(body, 1.08f));
    // Lies over the rim's upper edge at 0.625, so the pot looks open from above.
    // EconomyIcons::Seedling roots its stem at this height.
    canvas.Fill(Ellipse({0.5f, 0.635f}, {0.2f, 0.022f}), SOIL);
}

} // namespace ov::assetgen::parts
