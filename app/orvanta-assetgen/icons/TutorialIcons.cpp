/*
 * Paints the tutorial pictures in code and hands them out paired with the relative paths they are
 * saved under. Each picture starts on a fresh canvas and is built from back to front, since later
 * fills cover earlier ones, so the order of the calls is part of the drawing. Positions are
 * fractions of the canvas, with y growing downwards, and the wide bubble measures x in canvas
 * heights.
 */
#include "icons/TutorialIcons.h"

#include "icons/FoodParts.h"

namespace ov::assetgen {

namespace {

using namespace shapes;
using namespace parts;

constexpr Rgba BLUEBERRY{0.36f, 0.46f, 0.88f, 1.0f};
constexpr Rgba PIP_LEAF{0.42f, 0.74f, 0.34f, 1.0f};
constexpr Rgba EYE_WHITE{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Rgba PUPIL{0.16f, 0.10f, 0.24f, 1.0f};
constexpr Rgba CHEEK{1.0f, 0.55f, 0.66f, 0.55f};
constexpr Rgba MOUTH{0.30f, 0.12f, 0.26f, 1.0f};
constexpr Rgba TONGUE{0.96f, 0.45f, 0.52f, 1.0f};
constexpr Rgba GLOVE{1.0f, 0.98f, 0.94f, 1.0f};
constexpr Rgba CUFF{0.98f, 0.74f, 0.30f, 1.0f};
constexpr Rgba PLUM{0.36f, 0.24f, 0.42f, 1.0f};
constexpr Rgba CREAM{1.0f, 0.98f, 0.93f, 1.0f};
constexpr Rgba SOFT_SHADOW{0.25f, 0.15f, 0.25f, 0.20f};

// Both eyes come from here, so their pupils are shifted the same way, right and down, and the gaze
// agrees. The highlight lies 0.02 from the pupil's centre, and with its radius of 0.013 it reaches
// 0.033, just inside the pupil's 0.036.
void Eye(IconCanvas& canvas, Vec2 centre) {
    canvas.Fill(Ellipse(centre, {0.062f, 0.078f}), EYE_WHITE);
    canvas.Stroke(Ellipse(centre, {0.062f, 0.078f}), 0.008f, PLUM);
    canvas.Fill(Circle({centre.x + 0.012f, centre.y + 0.018f}, 0.036f), PUPIL);
    canvas.Fill(Circle({centre.x + 0.0f, centre.y + 0.002f}, 0.013f), EYE_WHITE);
}

} // namespace

std::vector<GeneratedIcon> TutorialIcons::All() {
    return {{"icons/tutorial/pip.png", Pip()},
            {"icons/tutorial/hand.png", Hand()},
            {"icons/tutorial/bubble.png", Bubble()}};
}

IconCanvas TutorialIcons::Pip() {
    IconCanvas canvas(CHARACTER_SIZE);
    Ground(canvas, 0.93f, 0.30f);
    // The waving arm behind the body, and the other resting at its side.
    Stem(canvas, {0.78f, 0.60f}, {0.93f, 0.38f}, 0.045f, BLUEBERRY);
    Ball(canvas, {0.94f, 0.35f}, 0.055f, BLUEBERRY);
    Stem(canvas, {0.22f, 0.66f}, {0.12f, 0.76f}, 0.045f, BLUEBERRY);
    // Little feet.
    Oval(canvas, {0.40f, 0.90f}, {0.08f, 0.045f}, 0.0f, Shade(BLUEBERRY, 0.8f));
    Oval(canvas, {0.60f, 0.90f}, {0.08f, 0.045f}, 0.0f, Shade(BLUEBERRY, 0.8f));
    // Painted after the arms and feet so that it hides their inner ends. At x 0.40 the body ends
    // near y 0.895 while the foot reaches 0.945, so only the lower part of the foot shows.
    Ball(canvas, {0.5f, 0.58f}, 0.33f, BLUEBERRY);
    // The blueberry's crown, with a leaf growing from it.
    canvas.Fill(Star({0.5f, 0.28f}, 0.075f, 0.035f, 5, -1.5708f), Shade(BLUEBERRY, 0.55f));
    Stem(canvas, {0.5f, 0.27f}, {0.53f, 0.17f}, 0.014f, Shade(PIP_LEAF, 0.7f));
    Leaf(canvas, {0.62f, 0.13f}, {0.11f, 0.05f}, -0.5f, PIP_LEAF);
    Eye(canvas, {0.41f, 0.52f});
    Eye(canvas, {0.59f, 0.52f});
    canvas.Fill(Ellipse({0.31f, 0.64f}, {0.05f, 0.03f}), CHEEK, 3.0f);
    canvas.Fill(Ellipse({0.69f, 0.64f}, {0.05f, 0.03f}), CHEEK, 3.0f);
    // An open smile.
    const Shape mouth = Intersect(Circle({0.5f, 0.62f}, 0.10f), Ellipse({0.5f, 0.70f}, {0.2f, 0.06f}));
    canvas.Fill(mouth, MOUTH);
    canvas.Fill(Intersect(mouth, Circle({0.5f, 0.78f}, 0.06f)), TONGUE);
    return canvas;
}

IconCanvas TutorialIcons::Hand() {
    IconCanvas canvas(IconBank::ICON_SIZE);
    const Shape finger = Capsule({0.42f, 0.10f}, {0.42f, 0.55f}, 0.075f);
    const Shape palm = RoundedBox({0.52f, 0.66f}, {0.20f, 0.17f}, 0.09f);
    const Shape knuckles = Union(Union(Capsule({0.56f, 0.50f}, {0.56f, 0.56f}, 0.065f),
                                       Capsule({0.68f, 0.53f}, {0.68f, 0.58f}, 0.06f)),
                                 Capsule({0.30f, 0.64f}, {0.24f, 0.52f}, 0.06f));
    // The fingers are first joined with a plain union and then blended into the hand, so the
    // single glove shape gets one continuous outline instead of lines where its pieces meet.
    const Shape glove = SmoothUnion(SmoothUnion(finger, palm, 0.05f), knuckles, 0.03f);
    canvas.Fill(Offset(glove, 0.03f), SOFT_SHADOW, 4.0f);
    canvas.Fill(glove, paints::Vertical(GLOVE, Shade(GLOVE, 0.9f)));
    canvas.Stroke(glove, 0.028f, PLUM);
    const Shape cuff = RoundedBox({0.53f, 0.88f}, {0.19f, 0.07f}, 0.04f);
    canvas.Fill(cuff, CUFF);
    canvas.Stroke(cuff, 0.024f, PLUM);
    return canvas;
}

IconCanvas TutorialIcons::Bubble() {
    IconCanvas canvas(BUBBLE_WIDTH, BUBBLE_HEIGHT);
    // The casts keep the fraction: 900 / 420 is about 2.143, where integer division would give 2.
    // The box is centred at half of that and stops 0.03 short of both sides.
    const float width = static_cast<float>(BUBBLE_WIDTH) / static_cast<float>(BUBBLE_HEIGHT);
    const Shape box = RoundedBox({width * 0.5f, 0.45f}, {width * 0.5f - 0.03f, 0.40f}, 0.16f);
    // The tail's top edge at 0.78 lies inside the box, which reaches down to 0.85, so the two
    // overlap and blend without a gap.
    const Shape tail = Polygon({{0.40f, 0.78f}, {0.70f, 0.78f}, {0.22f, 0.98f}});
    const Shape bubble = SmoothUnion(box, tail, 0.04f);
    canvas.Fill(Offset(bubble, 0.012f), SOFT_SHADOW, 6.0f);
    canvas.Fill(bubble, CREAM);
    canvas.Stroke(bubble, 0.018f, PLUM);
    return canvas;
}

} // namespace ov::assetgen
