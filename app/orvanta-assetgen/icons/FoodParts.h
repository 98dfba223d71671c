#pragma once

#include "icons/IconCanvas.h"

#include <string>

namespace ov::assetgen::parts {

// The pieces the ingredient, recipe and bush icons are put together from, in the berries' style: a soft
// outline a shade of the fill, shapes lit from the top left and a white gloss. Coordinates are icon units
// (the icon is 1 high, y down).

constexpr float OUTLINE = 0.028f;
constexpr Rgba WHITE{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Rgba GLOSS{1.0f, 1.0f, 1.0f, 0.6f};
constexpr Rgba LEAF{0.42f, 0.74f, 0.32f, 1.0f};
constexpr Rgba WOOD{0.60f, 0.42f, 0.25f, 1.0f};
constexpr Rgba GLASS{0.86f, 0.94f, 1.0f, 0.45f};

Rgba Outline(Rgba color);
// The colour each berry is drawn in ("blueberry", "cherry", ...), as on its own icon.
Rgba BerryColor(const std::string& berry);

// A soft shadow on the ground below an object.
void Ground(IconCanvas& canvas, float y, float halfWidth);
// A filled shape, lit across its own box, with its outline.
void Solid(IconCanvas& canvas, const Shape& shape, Vec2 centre, float radius, Rgba color);
void Ball(IconCanvas& canvas, Vec2 centre, float radius, Rgba color);
void Oval(IconCanvas& canvas, Vec2 centre, Vec2 radii, float rotation, Rgba color);
void Leaf(IconCanvas& canvas, Vec2 centre, Vec2 radii, float rotation, Rgba color);
void Stem(IconCanvas& canvas, Vec2 from, Vec2 to, float radius, Rgba color);
// A highlight streak down the left of a container.
void Shine(IconCanvas& canvas, Vec2 top, Vec2 bottom, float width);

// Containers; each leaves the area above its opening free for a garnish.
// A tumbler filled to `level` (0..1) with `liquid`.
void Tumbler(IconCanvas& canvas, Rgba liquid, float level);
// A stemmed glass with a rounded bowl (smoothies, shakes, mousses).
void Goblet(IconCanvas& canvas, Rgba content);
// A bottle with a label band and a cap.
void Bottle(IconCanvas& canvas, Rgba liquid, Rgba label, Rgba cap);
// A gable-top carton with a coloured band.
void Carton(IconCanvas& canvas, Rgba body, Rgba band);
// A glass jar with a lid.
void Jar(IconCanvas& canvas, Rgba content, Rgba lid);
// A tied paper sack with its powder spilling at the top.
void Sack(IconCanvas& canvas, Rgba paper, Rgba powder);
// A mug with a handle, the drink's surface showing.
void Mug(IconCanvas& canvas, Rgba body, Rgba drink);
// A round bowl; the content shows as a mound over its rim.
void Bowl(IconCanvas& canvas, Rgba body, Rgba content);
// A small pot with soil, for seedlings.
void Pot(IconCanvas& canvas, Rgba body);

} // namespace ov::assetgen::parts
