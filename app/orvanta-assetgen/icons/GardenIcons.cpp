/*
 * Draws the bush cards, the coin and the bar and card faces of the garden screen. AddTo appends
 * them with their paths to a list owned by the caller, and IconBank::All calls it last. In return
 * AddTo fetches the berry drawings from IconBank, so the two sources depend on each other; calling
 * IconBank::All from here would recurse without end. The bushes come from a constant table that
 * supplies both their names and their looks.
 */
#include "icons/GardenIcons.h"

#include "icons/IconBank.h"

#include <cmath>
#include <stdexcept>

namespace ov::assetgen {

namespace {

using namespace shapes;

constexpr float OUTLINE_WIDTH = 0.028f;
constexpr Rgba LEAF_DARK{0.27f, 0.55f, 0.26f, 1.0f};
constexpr Rgba LEAF_LIGHT{0.45f, 0.75f, 0.33f, 1.0f};
constexpr Rgba TRUNK{0.52f, 0.38f, 0.22f, 1.0f};
constexpr Rgba SOIL{0.55f, 0.38f, 0.25f, 1.0f};
constexpr Rgba GLOSS{1.0f, 1.0f, 1.0f, 0.6f};
constexpr Rgba GOLD{0.98f, 0.76f, 0.22f, 1.0f};
constexpr Rgba GOLD_DARK{0.80f, 0.52f, 0.10f, 1.0f};
constexpr Rgba BAR_TOP{1.0f, 0.99f, 0.95f, 1.0f};
constexpr Rgba BAR_BOTTOM{0.99f, 0.91f, 0.81f, 1.0f};
constexpr Rgba ACCENT{0.93f, 0.46f, 0.45f, 1.0f};

struct BushLook {
    const char* name;
    Rgba berry;
    // Taller bushes are drawn narrower and higher.
    bool tall;
};

// Holds the same ten names as the table in EconomyIcons.cpp, so each bush has both a card and a
// seedling. Colours are set per bush instead of per berry, which lets wildcranberrybush be darker
// than cranberrybush.
constexpr BushLook BUSHES[] = {
    {"blueberrybush", {0.38f, 0.47f, 0.86f, 1.0f}, false},
    {"cherrybush", {0.88f, 0.14f, 0.24f, 1.0f}, true},
    {"cranberrybush", {0.86f, 0.18f, 0.30f, 1.0f}, false},
    {"raspberrybush", {0.93f, 0.30f, 0.45f, 1.0f}, false},
    {"seabuckthornbush", {0.98f, 0.60f, 0.14f, 1.0f}, true},
    {"blackcurrantbush", {0.28f, 0.18f, 0.36f, 1.0f}, false},
    {"blackberrybush", {0.30f, 0.16f, 0.40f, 1.0f}, false},
    {"strawberrybush", {0.94f, 0.22f, 0.24f, 1.0f}, false},
    {"tallblueberrybush", {0.38f, 0.47f, 0.86f, 1.0f}, true},
    {"wildcranberrybush", {0.78f, 0.12f, 0.26f, 1.0f}, false},
};

void Berry(IconCanvas& canvas, Vec2 centre, float radius, Rgba color) {
    canvas.Fill(Circle(centre, radius), paints::Ball(centre, radius, color));
    canvas.Fill(Ellipse({centre.x - 0.35f * radius, centre.y - 0.38f * radius},
                        {0.3f * radius, 0.17f * radius}, -0.7f),
                GLOSS);
    // Stroked last so the rim stays whole over the highlight. It is thinner than the other
    // outlines because these berries have a radius of only 0.055.
    canvas.Stroke(Circle(centre, radius), OUTLINE_WIDTH * 0.7f, Shade(color, 0.45f));
}

} // namespace

std::vector<std::string> GardenIcons::BushNames() {
    std::vector<std::string> names;
    for (const BushLook& bush : BUSHES) {
        names.emplace_back(bush.name);
    }
    return names;
}

IconCanvas GardenIcons::Bush(const std::string& name) {
    // Stays null when no row matches, and the check below then throws before any drawing starts.
    const BushLook* look = nullptr;
    for (const BushLook& bush : BUSHES) {
        if (name == bush.name) {
            look = &bush;
        }
    }
    if (look == nullptr) {
        throw std::invalid_argument("GardenIcons: no drawing for the bush " + name);
    }
    IconCanvas canvas(IconBank::ICON_SIZE);
    // Half the distance scale of the crown: the side lumps sit width / 2 from the middle. A low
    // bush gets them at x = 0.32 and 0.68, a tall one at 0.35 and 0.65.
    const float width = look->tall ? 0.30f : 0.36f;
    const float top = look->tall ? 0.16f : 0.24f;
    canvas.Fill(Ellipse({0.5f, 0.86f}, {0.30f, 0.06f}), SOIL);
    // Reaches up to y = 0.62, inside the crown, which is painted afterwards and hides the trunk's
    // upper end.
    canvas.Fill(Capsule({0.5f, 0.84f}, {0.5f, 0.62f}, 0.035f), TRUNK);
    // A dome of leaf lumps, darker at the back.
    const Shape crown = SmoothUnion(SmoothUnion(Circle({0.5f - width * 0.5f, 0.58f}, width * 0.62f),
                                                Circle({0.5f + width * 0.5f, 0.58f}, width * 0.62f), 0.08f),
                                    Circle({0.5f, top + width * 0.62f}, width * 0.7f), 0.1f);
    canvas.Fill(crown, paints::Ball({0.44f, 0.44f}, 0.42f, LEAF_LIGHT));
    canvas.Stroke(crown, OUTLINE_WIDTH, Shade(LEAF_DARK, 0.7f));
    for (const Vec2 leaf : {Vec2{0.34f, 0.5f}, Vec2{0.62f, 0.42f}, Vec2{0.52f, 0.66f}}) {
        canvas.Fill(Ellipse(leaf, {0.07f, 0.035f}, -0.6f), LEAF_DARK);
    }
    // Only the middle berry moves with the crown's top, to y = 0.44 or 0.36. The other centres lie
    // inside both crown sizes; check both when moving one.
    const Vec2 berries[] = {{0.38f, 0.62f}, {0.6f, 0.6f}, {0.5f, top + 0.2f}, {0.68f, 0.46f}, {0.31f, 0.44f}};
    for (const Vec2 berry : berries) {
        Berry(canvas, berry, 0.055f, look->berry);
    }
    return canvas;
}

IconCanvas GardenIcons::Coin() {
    IconCanvas canvas(IconBank::ICON_SIZE);
    // A darker disc 0.03 lower peeks out under the face and gives the coin its thickness.
    canvas.Fill(Circle({0.5f, 0.53f}, 0.38f), Shade(GOLD_DARK, 0.8f));
    canvas.Fill(Circle({0.5f, 0.5f}, 0.38f), paints::Ball({0.5f, 0.5f}, 0.38f, GOLD));
    canvas.Stroke(Circle({0.5f, 0.5f}, 0.29f), 0.022f, GOLD_DARK);
    // A berry stamped on the face.
    canvas.Fill(Circle({0.5f, 0.53f}, 0.12f), GOLD_DARK);
    canvas.Fill(Ellipse({0.56f, 0.36f}, {0.07f, 0.035f}, -0.5f), GOLD_DARK);
    // The shine follows the stamped berry and leaf, so it lies over the whole face.
    canvas.Fill(Ellipse({0.38f, 0.36f}, {0.1f, 0.05f}, -0.6f), GLOSS);
    canvas.Stroke(Circle({0.5f, 0.5f}, 0.38f), OUTLINE_WIDTH, Shade(GOLD_DARK, 0.7f));
    return canvas;
}

IconCanvas GardenIcons::Bar() {
    IconCanvas canvas(BAR_WIDTH, BAR_HEIGHT);
    // The canvas is one unit high, so this is the x of its right edge: 540 / 115, about 4.7.
    const float right = static_cast<float>(BAR_WIDTH) / static_cast<float>(BAR_HEIGHT);
    // The box is 0.2 wider than the canvas at each side and ends at y = 1.22, so its side and
    // bottom edges fall outside and only the top edge shows.
    canvas.Fill(RoundedBox({right * 0.5f, 0.62f}, {right * 0.5f + 0.2f, 0.6f}, 0.3f),
                paints::Vertical(BAR_TOP, BAR_BOTTOM));
    canvas.Fill(RoundedBox({right * 0.5f, 0.06f}, {right * 0.5f + 0.2f, 0.035f}, 0.03f), ACCENT);
    return canvas;
}

IconCanvas GardenIcons::Card() {
    IconCanvas canvas(CARD_WIDTH, CARD_HEIGHT);
    const float right = static_cast<float>(CARD_WIDTH) / static_cast<float>(CARD_HEIGHT);
    const Vec2 centre{right * 0.5f, 0.5f};
    // Leaves 0.04 at the sides and 0.05 above and below. The shadow, 0.025 lower, still ends at y
    // = 0.975 inside the canvas.
    const Vec2 half{right * 0.5f - 0.04f, 0.45f};
    canvas.Fill(RoundedBox({centre.x, centre.y + 0.025f}, half, 0.1f), {0.30f, 0.17f, 0.30f, 0.28f}, 10.0f);
    canvas.Fill(RoundedBox(centre, half, 0.1f), paints::Vertical(BAR_TOP, BAR_BOTTOM));
    canvas.Stroke(RoundedBox(centre, half, 0.1f), 0.018f, ACCENT);
    return canvas;
}

// Appends without clearing, so entries already in the list stay.
void GardenIcons::AddTo(std::vector<GeneratedIcon>& icons) {
    for (const std::string& name : BushNames()) {
        icons.push_back({"icons/bushes/" + name + ".png", Bush(name)});
    }
    for (const std::string& name : IconBank::BerryNames()) {
        // The same drawing that IconBank::All stores under icons/berries/, written to a second
        // path for the progress marks.
        icons.push_back({"icons/progress/" + name + ".png", IconBank::Berry(name)});
    }
    icons.push_back({"icons/ui/coin.png", Coin()});
    icons.push_back({"icons/ui/bar.png", Bar()});
    icons.push_back({"icons/ui/bush_card.png", Card()});
}

} // namespace ov::assetgen
