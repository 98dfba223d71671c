#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace ov::assetgen {

struct Vec2 {
    float x = 0.0f;
    float y = 0.0f;
};

// Straight (not premultiplied) colour, components 0..1.
struct Rgba {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 1.0f;
};

// Shapes are signed distance functions in icon units (the height is 1, y down): negative inside. Drawing
// turns the distance into pixel coverage, so every edge is anti-aliased at any icon size.
using Shape = std::function<float(Vec2)>;
// The colour of a filled shape at a point, so fills can shade (a ball lit from the top left).
using Paint = std::function<Rgba(Vec2)>;

// An RGBA picture painted with shapes, composited "over" from the first call to the last.
class IconCanvas {
public:
    // A square icon.
    explicit IconCanvas(int size);
    // A wider picture (a button face); x runs from 0 to width / height in icon units.
    IconCanvas(int width, int height);

    int Width() const { return _width; }
    int Height() const { return _height; }
    // softness widens the edge ramp (in pixels) for shadows and glows.
    void Fill(const Shape& shape, const Paint& paint, float softness = 1.0f);
    void Fill(const Shape& shape, Rgba color, float softness = 1.0f);
    // A line of the given width (icon units) centred on the shape's edge.
    void Stroke(const Shape& shape, float width, Rgba color);
    // Every pixel through a colour filter, e.g. the greyed variant of an icon.
    void Filter(const std::function<Rgba(Rgba)>& filter);

    // Straight-alpha RGBA8, rows top to bottom.
    std::vector<std::uint8_t> ToRgba8() const;

private:
    void Blend(int index, Rgba color, float coverage);

    int _width;
    int _height;
    // Premultiplied, so "over" composes without dividing.
    std::vector<Rgba> _pixels;
};

namespace shapes {

Shape Circle(Vec2 centre, float radius);
// Close to a true distance for moderate eccentricities, which is all an edge ramp needs.
Shape Ellipse(Vec2 centre, Vec2 radii, float rotation = 0.0f);
Shape RoundedBox(Vec2 centre, Vec2 halfSize, float radius);
// A segment with round ends.
Shape Capsule(Vec2 from, Vec2 to, float radius);
// A convex or concave polygon, points in order.
Shape Polygon(std::vector<Vec2> points);
// A ring segment around centre between two angles (radians, 0 along +x, growing clockwise on screen).
Shape Arc(Vec2 centre, float radius, float halfWidth, float fromAngle, float toAngle);
Shape Star(Vec2 centre, float outerRadius, float innerRadius, int points, float rotation);
Shape Union(Shape a, Shape b);
// Blends the two edges over `blend` units, for organic outlines (a strawberry, a leaf).
Shape SmoothUnion(Shape a, Shape b, float blend);
Shape Intersect(Shape a, Shape b);
Shape Subtract(Shape a, Shape cut);
// Grows (positive) or shrinks the shape.
Shape Offset(Shape shape, float amount);

} // namespace shapes

namespace paints {

// A ball of `color` lit from the top left, darker towards its lower rim.
Paint Ball(Vec2 centre, float radius, Rgba color);
// A gradient from `top` to `bottom` across the icon's height.
Paint Vertical(Rgba top, Rgba bottom);

} // namespace paints

Rgba Mix(Rgba a, Rgba b, float t);
Rgba Shade(Rgba color, float factor);

} // namespace ov::assetgen
