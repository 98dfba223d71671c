/*
 * Rasterises signed distance functions into a float pixel buffer and turns the result into bytes.
 * The painting calls all end in the Paint version of Fill, which samples the shape at each pixel
 * centre, converts the distance to coverage and hands the painted colour to Blend. Colours arrive
 * straight and are stored premultiplied, so Filter and ToRgba8 divide the alpha out again. The
 * shape and paint factories return closures holding their own copies of the arguments, so they can
 * be nested and kept after the inputs are gone. Later calls cover earlier ones, so callers paint
 * from back to front.
 */
#include "icons/IconCanvas.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <utility>

namespace ov::assetgen {

namespace {

float Length(Vec2 v) {
    return std::sqrt(v.x * v.x + v.y * v.y);
}

Vec2 Sub(Vec2 a, Vec2 b) {
    return {a.x - b.x, a.y - b.y};
}

float Dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}

float Clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}

} // namespace

IconCanvas::IconCanvas(int size) : IconCanvas(size, size) {}

IconCanvas::IconCanvas(int width, int height) : _width(width), _height(height) {
    if (width <= 0 || height <= 0) {
        throw std::invalid_argument("IconCanvas: the size must be positive");
    }
    // Both factors are widened before the multiplication, so a large canvas can't overflow int.
    // The buffer starts fully transparent.
    _pixels.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), Rgba{0, 0, 0, 0});
}

// Takes a straight colour and premultiplies it by the final alpha. White at alpha 0.5 over opaque
// black gives 0.5 in each colour channel and 0.5 + 1 * 0.5 = 1 in alpha. The index must already be
// within the buffer.
void IconCanvas::Blend(int index, Rgba color, float coverage) {
    const float alpha = Clamp01(color.a * coverage);
    if (alpha <= 0.0f) {
        return;
    }
    Rgba& dst = _pixels[static_cast<std::size_t>(index)];
    dst.r = color.r * alpha + dst.r * (1.0f - alpha);
    dst.g = color.g * alpha + dst.g * (1.0f - alpha);
    dst.b = color.b * alpha + dst.b * (1.0f - alpha);
    dst.a = alpha + dst.a * (1.0f - alpha);
}

void IconCanvas::Fill(const Shape& shape, const Paint& paint, float softness) {
    // Both axes are divided by the height, which keeps circles round on a wide canvas: at 700 x
    // 170, x runs to about 4.12 while y ends at 1.
    const float size = static_cast<float>(_height);
    // A ramp under one pixel would give jagged edges, and zero would divide by zero.
    const float ramp = std::max(softness, 1.0f);
    for (int y = 0; y < _height; ++y) {
        for (int x = 0; x < _width; ++x) {
            const Vec2 p{(static_cast<float>(x) + 0.5f) / size, (static_cast<float>(y) + 0.5f) / size};
            // A pixel centre exactly on the edge gets half coverage. With a ramp of 1 the coverage
            // goes from full to none between half a pixel inside and half a pixel outside; with a
            // ramp of 8 it takes four pixels each way.
            const float coverage = Clamp01(0.5f - shape(p) * size / ramp);
            if (coverage > 0.0f) {
                Blend(y * _width + x, paint(p), coverage);
            }
        }
    }
}

void IconCanvas::Fill(const Shape& shape, Rgba color, float softness) {
    Fill(
        shape, [color](Vec2) { return color; }, softness);
}

void IconCanvas::Stroke(const Shape& shape, float width, Rgba color) {
    const float half = width * 0.5f;
    // The absolute distance makes both sides of the edge look alike, so a width of 0.02 covers
    // 0.01 inside and 0.01 outside the shape.
    Fill([shape, half](Vec2 p) { return std::abs(shape(p)) - half; }, color);
}

void IconCanvas::Filter(const std::function<Rgba(Rgba)>& filter) {
    for (Rgba& pixel : _pixels) {
        // Transparent pixels hold no colour to recover, and dividing by their alpha would fail, so
        // the filter never sees them.
        if (pixel.a <= 0.0f) {
            continue;
        }
        const Rgba straight{pixel.r / pixel.a, pixel.g / pixel.a, pixel.b / pixel.a, pixel.a};
        const Rgba out = filter(straight);
        pixel = {out.r * out.a, out.g * out.a, out.b * out.a, out.a};
    }
}

std::vector<std::uint8_t> IconCanvas::ToRgba8() const {
    std::vector<std::uint8_t> bytes;
    bytes.reserve(_pixels.size() * 4);
    const auto toByte = [](float v) { return static_cast<std::uint8_t>(std::lround(Clamp01(v) * 255.0f)); };
    for (const Rgba& pixel : _pixels) {
        const float a = pixel.a;
        // A transparent pixel is written as four zero bytes instead of dividing by zero.
        const float inv = a > 0.0f ? 1.0f / a : 0.0f;
        bytes.push_back(toByte(pixel.r * inv));
        bytes.push_back(toByte(pixel.g * inv));
        bytes.push_back(toByte(pixel.b * inv));
        bytes.push_back(toByte(a));
    }
    return bytes;
}

namespace shapes {

Shape Circle(Vec2 centre, float radius) {
    return [centre, radius](Vec2 p) { return Length(Sub(p, centre)) - radius; };
}

Shape Ellipse(Vec2 centre, Vec2 radii, float rotation) {
    const float c = std::cos(rotation);
    const float s = std::sin(rotation);
    // The point is turned back into the ellipse's own axes, where k is 1 on the edge. Scaling by
    // the smaller radius understates distances along the long axis: with radii 0.3 and 0.2, a
    // point 0.03 beyond the long end measures 0.02. Both radii must be non-zero.
    return [centre, radii, c, s](Vec2 p) {
        const Vec2 d = Sub(p, centre);
        const Vec2 local{d.x * c + d.y * s, -d.x * s + d.y * c};
        const float k = Length({local.x / radii.x, local.y / radii.y});
        return (k - 1.0f) * std::min(radii.x, radii.y);
    };
}

Shape RoundedBox(Vec2 centre, Vec2 halfSize, float radius) {
    return [centre, halfSize, radius](Vec2 p) {
        const Vec2 d = Sub(p, centre);
        // halfSize includes the rounding, since q is measured from a box shrunk by the radius.
        // With half size 0.07 and radius 0.015, the middle of a side gives q.x = 0.015 and a
        // distance of 0.
        const Vec2 q{std::abs(d.x) - halfSize.x + radius, std::abs(d.y) - halfSize.y + radius};
        const float outside = Length({std::max(q.x, 0.0f), std::max(q.y, 0.0f)});
        return outside + std::min(std::max(q.x, q.y), 0.0f) - radius;
    };
}

Shape Capsule(Vec2 from, Vec2 to, float radius) {
    return [from, to, radius](Vec2 p) {
        const Vec2 pa = Sub(p, from);
        const Vec2 ba = Sub(to, from);
        // Clamping the projection to the segment produces the round ends. The two ends must
        // differ, as their squared distance is the divisor.
        const float h = Clamp01(Dot(pa, ba) / Dot(ba, ba));
        return Length({pa.x - ba.x * h, pa.y - ba.y * h}) - radius;
    };
}

Shape Polygon(std::vector<Vec2> points) {
    if (points.size() < 3) {
        throw std::invalid_argument("Polygon: needs at least three points");
    }
    return [points = std::move(points)](Vec2 p) {
        float distance = Dot(Sub(p, points[0]), Sub(p, points[0]));
        float sign = 1.0f;
        // j trails i and starts at the last point, so the closing edge is included. Distances stay
        // squared until the end, and the sign flips at each edge crossed by a ray from p, which
        // makes either winding direction work.
        for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i, ++i) {
            const Vec2 e = Sub(points[j], points[i]);
            const Vec2 w = Sub(p, points[i]);
            const float h = Clamp01(Dot(w, e) / Dot(e, e));
            const Vec2 b{w.x - e.x * h, w.y - e.y * h};
            distance = std::min(distance, Dot(b, b));
            const bool c1 = p.y >= points[i].y;
            const bool c2 = p.y < points[j].y;
            const bool c3 = e.x * w.y > e.y * w.x;
            if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) {
                sign = -sign;
            }
        }
        return sign * std::sqrt(distance);
    };
}

Shape Arc(Vec2 centre, float radius, float halfWidth, float fromAngle, float toAngle) {
    const float mid = (fromAngle + toAngle) * 0.5f;
    // The span must lie between zero and a full turn, with fromAngle the smaller: 0.55 to 2.6
    // gives a middle of 1.575 and a half span of 1.025.
    const float half = (toAngle - fromAngle) * 0.5f;
    return [centre, radius, halfWidth, mid, half](Vec2 p) {
        const Vec2 d = Sub(p, centre);
        // Rotate so the arc is symmetric about +x, then measure to the ring or to its nearer end cap.
        const float c = std::cos(-mid);
        const float s = std::sin(-mid);
        Vec2 q{d.x * c - d.y * s, d.x * s + d.y * c};
        q.y = std::abs(q.y);
        const Vec2 end{radius * std::cos(half), radius * std::sin(half)};
        // True when the folded point lies at a wider angle than the arc's end, where the round cap
        // is the nearest part.
        if (end.x * q.y > end.y * q.x) {
            return Length(Sub(q, end)) - halfWidth;
        }
        return std::abs(Length(q) - radius) - halfWidth;
    };
}

Shape Star(Vec2 centre, float outerRadius, float innerRadius, int points, float rotation) {
    std::vector<Vec2> corners;
    const float step = std::numbers::pi_v<float> / static_cast<float>(points);
    for (int i = 0; i < points * 2; ++i) {
        const float radius = i % 2 == 0 ? outerRadius : innerRadius;
        // With y pointing down, subtracting a quarter turn puts the first outer tip at the top
        // when rotation is 0. Fewer than 2 points yield too few corners and end in Polygon's
        // exception.
        const float angle = rotation + step * static_cast<float>(i) - std::numbers::pi_v<float> / 2.0f;
        corners.push_back({centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle)});
    }
    return Polygon(std::move(corners));
}

Shape Union(Shape a, Shape b) {
    return [a = std::move(a), b = std::move(b)](Vec2 p) { return std::min(a(p), b(p)); };
}

Shape SmoothUnion(Shape a, Shape b, float blend) {
    return [a = std::move(a), b = std::move(b), blend](Vec2 p) {
        const float da = a(p);
        const float db = b(p);
        // h picks the nearer shape once the distances differ by `blend` or more. Where they are
        // equal it is 0.5 and the result drops by a quarter of `blend`, so 0.06 pulls the joint in
        // by 0.015. `blend` must not be zero.
        const float h = Clamp01(0.5f + 0.5f * (db - da) / blend);
        return db + (da - db) * h - blend * h * (1.0f - h);
    };
}

Shape Intersect(Shape a, Shape b) {
    return [a = std::move(a), b = std::move(b)](Vec2 p) { return std::max(a(p), b(p)); };
}

Shape Subtract(Shape a, Shape cut) {
    return [a = std::move(a), cut = std::move(cut)](Vec2 p) { return std::max(a(p), -cut(p)); };
}

Shape Offset(Shape shape, float amount) {
    return [shape = std::move(shape), amount](Vec2 p) { return shape(p) - amount; };
}

} // namespace shapes

namespace paints {

Paint Ball(Vec2 centre, float radius, Rgba color) {
    return [centre, radius, color](Vec2 p) {
        const float nx = std::clamp((p.x - centre.x) / radius, -1.0f, 1.0f);
        const float ny = std::clamp((p.y - centre.y) / radius, -1.0f, 1.0f);
        // The clamps keep the root real outside the ball, so this paint also works on shapes that
        // reach past the radius.
        const float nz = std::sqrt(std::max(0.0f, 1.0f - nx * nx - ny * ny));
        // Light from the upper left and towards the viewer.
        const float diffuse = std::max(0.0f, -0.45f * nx - 0.55f * ny + 0.70f * nz);
        // The factor runs from 0.62 in the shade to about 1.12 facing the light; the centre, with
        // nz = 1, gets 0.97.
        return Shade(color, 0.62f + 0.5f * diffuse);
    };
}

Paint Vertical(Rgba top, Rgba bottom) {
    return [top, bottom](Vec2 p) { return Mix(top, bottom, Clamp01(p.y)); };
}

} // namespace paints

Rgba Mix(Rgba a, Rgba b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

Rgba Shade(Rgba color, float factor) {
    return {Clamp01(color.r * factor), Clamp01(color.g * factor), Clamp01(color.b * factor), color.a};
}

} // namespace ov::assetgen
