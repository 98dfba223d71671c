/*
 * Paints one icon per recipe by layering simple shapes on a canvas. Drawings maps each recipe name
 * to a function; Names lists the keys, and Draw looks one up, makes a fresh canvas and hands it to
 * that function. Short recipes are lambdas inside the map, longer ones are functions of their own,
 * and both share helpers for berries, straws, cream and plates. Positions lie between 0 and 1 with
 * y growing downwards. Later calls paint over earlier ones, so the order of calls decides what is
 * in front.
 */
#include "icons/RecipeIcons.h"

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

constexpr Rgba CREAM{1.0f, 0.97f, 0.90f, 1.0f};
constexpr Rgba CHOCOLATE{0.45f, 0.26f, 0.16f, 1.0f};
constexpr Rgba CRUST{0.90f, 0.66f, 0.34f, 1.0f};
constexpr Rgba PLATE{0.96f, 0.95f, 0.98f, 1.0f};
constexpr Rgba CERAMIC{0.98f, 0.96f, 0.92f, 1.0f};

Rgba Berry(const char* name) {
    return BerryColor(name);
}

// Paints the balls in list order, so where two overlap the later one is in front. Every second
// ball gets a shaded colour, which keeps touching berries apart: three centres give plain, shaded,
// plain. One call has one base colour, so mixed berries need several calls.
void Berries(IconCanvas& canvas, std::initializer_list<Vec2> centres, float radius, Rgba color) {
    int i = 0;
    for (const Vec2& c : centres) {
        Ball(canvas, c, radius, i++ % 2 == 0 ? color : Shade(color, 0.9f));
    }
}

// The drinks that use this call it before their glass, so that the glass is painted over the lower
// end at y 0.50.
void Straw(IconCanvas& canvas, Rgba color) {
    Stem(canvas, {0.58f, 0.50f}, {0.74f, 0.06f}, 0.022f, color);
    canvas.Fill(Capsule({0.60f, 0.44f}, {0.72f, 0.10f}, 0.008f), {1.0f, 1.0f, 1.0f, 0.6f});
}

// Builds the slice from the outside in: the full disc is the rind, a paler disc of 0.8 times the
// radius is the flesh, and white lines divide it. With radius 0.1 the rind is a ring 0.02 wide.
// The line thickness is fixed and does not grow with the radius.
void CitrusSlice(IconCanvas& canvas, Vec2 centre, float radius, Rgba color) {
    Solid(canvas, Circle(centre, radius), centre, radius, color);
    canvas.Fill(Circle(centre, radius * 0.8f), Mix(color, WHITE, 0.45f));
    for (int i = 0; i < 6; ++i) {
        // Six steps of a full turn in radians, so the lines stand 60 degrees apart.
        const float a = 6.2832f * static_cast<float>(i) / 6.0f;
        canvas.Fill(
            Capsule(centre,
                    {centre.x + radius * 0.75f * std::cos(a), centre.y + radius * 0.75f * std::sin(a)},
                    0.006f),
            WHITE);
    }
}

// Stacks a wide ellipse, a narrower one and a small circle, blended so that they read as one heap.
// The tip lies 0.8 * radius above the centre before blending: centre y 0.24 with radius 0.16 puts
// it at 0.112, which is why the milkshake's berry sits at 0.12. Move the topping along when
// changing either value.
void Dollop(IconCanvas& canvas, Vec2 centre, float radius, Rgba color) {
    const Shape swirl =
        SmoothUnion(SmoothUnion(Ellipse({centre.x, centre.y + 0.3f * radius}, {radius, 0.55f * radius}),
                                Ellipse(centre, {0.72f * radius, 0.45f * radius}), 0.04f),
                    Circle({centre.x, centre.y - 0.45f * radius}, 0.35f * radius), 0.04f);
    Solid(canvas, swirl, centre, radius, color);
}

void MintLeaf(IconCanvas& canvas, Vec2 centre, float rotation) {
    Leaf(canvas, centre, {0.1f, 0.05f}, rotation, {0.45f, 0.84f, 0.50f, 1.0f});
}

// Has to be the first call of a dish, since the food is painted over it.
void Plate(IconCanvas& canvas) {
    Ground(canvas, 0.86f, 0.4f);
    Solid(canvas, Ellipse({0.5f, 0.78f}, {0.42f, 0.11f}), {0.45f, 0.74f}, 0.42f, PLATE);
    canvas.Fill(Ellipse({0.5f, 0.77f}, {0.30f, 0.07f}), Shade(PLATE, 0.93f));
}

void Jelly(IconCanvas& canvas) {
    Plate(canvas);
    const Rgba jelly = Berry("blackcurrant");
    Shape body = RoundedBox({0.5f, 0.56f}, {0.26f, 0.2f}, 0.08f);
    for (const float x : {0.33f, 0.5f, 0.67f}) {
        // Each bump is merged into the body itself, so the fill and the outline below follow a
        // single silhouette with no seams between the parts.
        body = SmoothUnion(body, Ellipse({x, 0.38f}, {0.08f, 0.06f}), 0.04f);
    }
    canvas.Fill(body, paints::Ball({0.42f, 0.46f}, 0.3f, Mix(jelly, {0.7f, 0.3f, 0.8f, 1.0f}, 0.3f)));
    for (const float x : {0.40f, 0.60f}) {
        canvas.Fill(Capsule({x, 0.46f}, {x, 0.72f}, 0.012f), {1.0f, 1.0f, 1.0f, 0.25f});
    }
    // Stroked after the fill and the pale ridges, so neither covers the line.
    canvas.Stroke(body, OUTLINE, Outline(jelly));
    canvas.Fill(Ellipse({0.38f, 0.44f}, {0.05f, 0.03f}, -0.5f), GLOSS);
    Berries(canvas, {{0.46f, 0.27f}, {0.56f, 0.28f}}, 0.055f, jelly);
    MintLeaf(canvas, {0.62f, 0.22f}, -0.6f);
}

void Pudding(IconCanvas& canvas) {
    Plate(canvas);
    constexpr Rgba custard{1.0f, 0.86f, 0.52f, 1.0f};
    constexpr Rgba caramel{0.78f, 0.42f, 0.16f, 1.0f};
    const Shape flan = Polygon({{0.28f, 0.76f}, {0.72f, 0.76f}, {0.64f, 0.42f}, {0.36f, 0.42f}});
    Solid(canvas, flan, {0.45f, 0.55f}, 0.36f, custard);
    // The lambda is a half-plane, negative above y 0.50. Intersected with the flan it keeps the
    // top slice with the same slanted sides; the ellipse adds the rounded upper face.
    canvas.Fill(
        Union(Ellipse({0.5f, 0.42f}, {0.14f, 0.035f}), Intersect(flan, [](Vec2 p) { return p.y - 0.50f; })),
        caramel);
    for (const float x : {0.40f, 0.52f, 0.60f}) {
        // The sine only makes the drips uneven, and the same on every run: for x 0.40, 0.52 and
        // 0.60 they end near y 0.528, 0.577 and 0.504, all below the caramel edge at 0.50.
        canvas.Fill(Capsule({x, 0.44f}, {x - 0.01f, 0.54f + 0.04f * std::sin(x * 40.0f)}, 0.018f), caramel);
    }
    Berries(canvas, {{0.5f, 0.31f}}, 0.07f, Berry("cherry"));
    Stem(canvas, {0.5f, 0.25f}, {0.56f, 0.14f}, 0.01f, {0.48f, 0.50f, 0.20f, 1.0f});
    canvas.Fill(Star({0.78f, 0.74f}, 0.08f, 0.03f, 8, 0.2f), {0.56f, 0.30f, 0.18f, 1.0f});
}

void Crumble(IconCanvas& canvas) {
    Bowl(canvas, {0.86f, 0.52f, 0.32f, 1.0f}, CRUST);
    for (int i = 0; i < 9; ++i) {
        // Nine crumbs from x 0.28 to 0.72. The step of 0.055 is less than their diameter of 0.06,
        // so neighbours can overlap into a crust, while the sine shifts each by at most 0.025 up
        // or down.
        const float x = 0.28f + 0.055f * static_cast<float>(i);
        canvas.Fill(Circle({x, 0.50f + 0.025f * std::sin(static_cast<float>(i) * 2.3f)}, 0.03f),
                    Shade(CRUST, 1.12f));
    }
    Berries(canvas, {{0.38f, 0.45f}, {0.56f, 0.42f}, {0.66f, 0.48f}}, 0.05f, Berry("cranberry"));
    Oval(canvas, {0.48f, 0.38f}, {0.06f, 0.045f}, 0.3f, {0.95f, 0.85f, 0.45f, 1.0f});
}

void Shortcake(IconCanvas& canvas) {
    Ground(canvas, 0.90f, 0.24f);
    const Shape cup = Polygon({{0.28f, 0.36f}, {0.72f, 0.36f}, {0.66f, 0.88f}, {0.34f, 0.88f}});
    canvas.Fill(cup, GLASS);
    const Rgba layers[] = {
        {0.96f, 0.80f, 0.52f, 1.0f}, CREAM, Berry("strawberry"), CREAM, {0.96f, 0.80f, 0.52f, 1.0f}};
    for (int i = 0; i < 5; ++i) {
        // Each layer is a band centred on top + 0.047 with half-height 0.048. The first covers y
        // 0.399 to 0.495 and the second starts at 0.494, so the small overlap leaves no gap.
        // Changing the step of 0.095 means changing both numbers in the lambda. The inset cup
        // trims the sides and the bottom of the last band.
        const float top = 0.40f + 0.095f * static_cast<float>(i);
        canvas.Fill(
            Intersect(Offset(cup, -0.02f), [top](Vec2 p) { return std::abs(p.y - top - 0.047f) - 0.048f; }),
            layers[i]);
    }
    // Comes after the layers to keep the rim on top, and before the cream, which is meant to hide
    // part of it.
    canvas.Stroke(cup, OUTLINE, Outline({0.55f, 0.66f, 0.78f, 1.0f}));
    Dollop(canvas, {0.5f, 0.32f}, 0.17f, CREAM);
    const Rgba berry = Berry("strawberry");
    const Shape strawberry = SmoothUnion(Circle({0.5f, 0.2f}, 0.07f),
                                         Polygon({{0.43f, 0.22f}, {0.57f, 0.22f}, {0.5f, 0.32f}}), 0.03f);
    Solid(canvas, strawberry, {0.5f, 0.22f}, 0.09f, berry);
    canvas.Fill(Star({0.5f, 0.14f}, 0.05f, 0.02f, 5, 0.0f), LEAF);
}

void Sorbet(IconCanvas& canvas) {
    Bowl(canvas, CERAMIC, Berry("strawberry"));
    const Rgba pink = Mix(Berry("strawberry"), WHITE, 0.35f);
    Ball(canvas, {0.38f, 0.42f}, 0.14f, pink);
    Ball(canvas, {0.62f, 0.42f}, 0.14f, Shade(pink, 0.95f));
    // Painted last of the three scoops, so it rests in front of the two lower ones.
    Ball(canvas, {0.5f, 0.28f}, 0.13f, Mix(pink, WHITE, 0.1f));
    Leaf(canvas, {0.66f, 0.20f}, {0.1f, 0.055f}, -0.6f, {0.30f, 0.66f, 0.24f, 1.0f});
}

void Feast(IconCanvas& canvas) {
    Plate(canvas);
    Solid(canvas, Ellipse({0.5f, 0.66f}, {0.34f, 0.12f}), {0.45f, 0.62f}, 0.34f, CRUST);
    Solid(canvas, Ellipse({0.5f, 0.56f}, {0.31f, 0.11f}), {0.45f, 0.52f}, 0.31f, Shade(CRUST, 1.1f));
    // A table instead of Berries, because the colour changes from one berry to the next. The order
    // matters: the strawberry at 0.38, 0.60 is nearer than two radii to the blackberry at 0.32,
    // 0.55 and so covers part of it.
    const struct {
        const char* berry;
        Vec2 centre;
    } toppings[] = {{"blackberry", {0.32f, 0.55f}}, {"blueberry", {0.42f, 0.50f}},
                    {"strawberry", {0.54f, 0.52f}}, {"blueberry", {0.66f, 0.55f}},
                    {"blackberry", {0.50f, 0.60f}}, {"strawberry", {0.38f, 0.60f}},
                    {"blueberry", {0.62f, 0.61f}},  {"blackberry", {0.56f, 0.45f}}};
    for (const auto& topping : toppings) {
        Ball(canvas, topping.centre, 0.055f, Berry(topping.berry));
    }
    MintLeaf(canvas, {0.46f, 0.42f}, -0.4f);
}

// Builds a new map on each call. The keys are the names that Draw accepts and are kept sorted, so
// Names returns them alphabetically whatever the order here. A repeated key would be dropped
// without an error.
std::map<std::string, std::function<void(IconCanvas&)>> Drawings() {
    return {
        {"blueberrylemonade",
         [](IconCanvas& c) {
             Straw(c, {0.96f, 0.52f, 0.62f, 1.0f});
             Tumbler(c, Mix(Berry("blueberry"), {0.7f, 0.4f, 0.9f, 1.0f}, 0.4f), 0.78f);
             CitrusSlice(c, {0.30f, 0.26f}, 0.1f, {1.0f, 0.86f, 0.26f, 1.0f});
             Berries(c, {{0.44f, 0.62f}, {0.56f, 0.72f}}, 0.05f, Berry("blueberry"));
         }},
        {"cherrycompote",
         [](IconCanvas& c) {
             Bowl(c, CERAMIC, Mix(Berry("cherry"), {0.5f, 0.0f, 0.1f, 1.0f}, 0.3f));
             Berries(c, {{0.40f, 0.42f}, {0.56f, 0.40f}, {0.48f, 0.46f}}, 0.075f, Berry("cherry"));
             Stem(c, {0.56f, 0.33f}, {0.62f, 0.20f}, 0.01f, {0.48f, 0.50f, 0.20f, 1.0f});
         }},
        {"cranberrytea",
         [](IconCanvas& c) {
             Mug(c, CERAMIC, Mix(Berry("cranberry"), {0.6f, 0.3f, 0.1f, 1.0f}, 0.3f));
             Berries(c, {{0.36f, 0.84f}, {0.50f, 0.86f}}, 0.05f, Berry("cranberry"));
             c.Fill(Capsule({0.5f, 0.30f}, {0.5f, 0.16f}, 0.012f), {1.0f, 1.0f, 1.0f, 0.5f});
             c.Fill(Capsule({0.4f, 0.32f}, {0.38f, 0.20f}, 0.012f), {1.0f, 1.0f, 1.0f, 0.4f});
         }},
        {"raspberrysmoothie",
         [](IconCanvas& c) {
             Straw(c, {0.36f, 0.70f, 0.92f, 1.0f});
             Goblet(c, Mix(Berry("raspberry"), WHITE, 0.25f));
             Berries(c, {{0.42f, 0.28f}, {0.52f, 0.26f}}, 0.055f, Berry("raspberry"));
         }},
        {"seabuckthornpunch",
         [](IconCanvas& c) {
             Tumbler(c, Berry("seabuckthorn"), 0.8f);
             CitrusSlice(c, {0.70f, 0.26f}, 0.1f, {1.0f, 0.60f, 0.16f, 1.0f});
             Berries(c, {{0.36f, 0.18f}, {0.46f, 0.16f}, {0.41f, 0.26f}}, 0.045f, Berry("seabuckthorn"));
         }},
        {"blackcurrantjelly", Jelly},
        {"blackberrymilkshake",
         [](IconCanvas& c) {
             Straw(c, {0.96f, 0.52f, 0.62f, 1.0f});
             Goblet(c, Mix(Berry("blackberry"), WHITE, 0.45f));
             Dollop(c, {0.5f, 0.24f}, 0.16f, CREAM);
             Ball(c, {0.5f, 0.12f}, 0.055f, Berry("blackberry"));
         }},
        {"strawberryshortcakecup", Shortcake},
        {"berrymintfizz",
         [](IconCanvas& c) {
             Tumbler(c, Mix(Berry("raspberry"), WHITE, 0.2f), 0.8f);
             // Vec2 is spelled out because the loop cannot deduce a type from nested braces.
             // Stroking without a fill leaves the bubbles hollow.
             for (const Vec2 b : {Vec2{0.40f, 0.74f}, Vec2{0.56f, 0.60f}, Vec2{0.46f, 0.48f}}) {
                 c.Stroke(Circle(b, 0.022f), 0.01f, WHITE);
             }
             MintLeaf(c, {0.36f, 0.20f}, -0.9f);
             MintLeaf(c, {0.46f, 0.18f}, -2.2f);
             Berries(c, {{0.60f, 0.22f}}, 0.055f, Berry("blueberry"));
             Berries(c, {{0.68f, 0.26f}}, 0.05f, Berry("raspberry"));
         }},
        {"cherrychocolatemousse",
         [](IconCanvas& c) {
             Goblet(c, CHOCOLATE);
             Dollop(c, {0.5f, 0.26f}, 0.15f, CREAM);
             Ball(c, {0.5f, 0.15f}, 0.06f, Berry("cherry"));
             Stem(c, {0.5f, 0.10f}, {0.56f, 0.02f}, 0.01f, {0.48f, 0.50f, 0.20f, 1.0f});
         }},
        {"cranberryapplecrumble", Crumble},
        {"greenteaberrycooler",
         [](IconCanvas& c) {
             Tumbler(c, {0.66f, 0.82f, 0.36f, 1.0f}, 0.76f);
             for (const Vec2 cube : {Vec2{0.42f, 0.40f}, Vec2{0.56f, 0.46f}}) {
                 // The alpha of 0.7 lets the drink show through the ice.
                 c.Fill(RoundedBox(cube, {0.055f, 0.055f}, 0.015f), {0.92f, 0.98f, 1.0f, 0.7f});
             }
             Berries(c, {{0.38f, 0.20f}, {0.48f, 0.18f}, {0.43f, 0.27f}}, 0.05f, Berry("blackcurrant"));
         }},
        {"strawberrybasilsorbet", Sorbet},
        {"beetberrypowerjuice",
         [](IconCanvas& c) {
             // A thick green stalk takes the place of the straw and likewise goes before the
             // glass.
             Stem(c, {0.60f, 0.50f}, {0.70f, 0.08f}, 0.03f, {0.66f, 0.84f, 0.42f, 1.0f});
             Leaf(c, {0.72f, 0.08f}, {0.07f, 0.04f}, -0.5f, LEAF);
             Tumbler(c, {0.62f, 0.10f, 0.36f, 1.0f}, 0.8f);
             Berries(c, {{0.36f, 0.20f}}, 0.06f, Berry("raspberry"));
         }},
        {"aniseedcherrypudding", Pudding},
        {"forestberryfeast", Feast},
    };
}

} // namespace

std::vector<std::string> RecipeIcons::Names() {
    std::vector<std::string> names;
    for (const auto& [name, drawing] : Drawings()) {
        names.push_back(name);
    }
    return names;
}

IconCanvas RecipeIcons::Draw(const std::string& name) {
    // Kept in a variable because found points into this map and is used until the drawing is done.
    const auto drawings = Drawings();
    const auto found = drawings.find(name);
    if (found == drawings.end()) {
        // Thrown before a canvas is made, so an unknown name never yields a blank icon.
        throw std::invalid_argument("RecipeIcons: no drawing for the recipe " + name);
    }
    IconCanvas canvas(IconBank::ICON_SIZE);
    found->second(canvas);
    return canvas;
}

} // namespace ov::assetgen
