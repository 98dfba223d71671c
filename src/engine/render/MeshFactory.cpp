/*
 * Builds indexed triangle meshes for simple shapes, centred on the origin with y up. Each builder
 * checks its dimensions, appends vertices with matching normals, adds triangles by vertex index,
 * and calls MarkChanged once the arrays are final. Triangles run counter-clockwise seen from
 * outside, so a new face must keep that order to point the same way. IcoSphere and LeafCluster
 * share one unit sphere, which the first only scales and the second also deforms and colours.
 */
#include "engine/render/MeshFactory.h"

#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <cmath>
#include <map>
#include <random>
#include <stdexcept>
#include <utility>
#include <vector>

namespace engine {

namespace {

std::shared_ptr<Mesh> NewMesh(const char* name) {
    auto mesh = std::make_shared<Mesh>();
    mesh->name = name;
    return mesh;
}

void AddTriangle(Mesh& mesh, std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    mesh.triangles.insert(mesh.triangles.end(), {a, b, c});
}

// Area-weighted vertex normals from the faces, for meshes whose surface is not a plain sphere.
void ComputeSmoothNormals(Mesh& mesh) {
    mesh.normals.assign(mesh.vertices.size(), glm::vec3(0.0f));
    // The bound skips an incomplete triple at the end of the index list.
    for (std::size_t i = 0; i + 2 < mesh.triangles.size(); i += 3) {
        std::uint32_t a = mesh.triangles[i];
        std::uint32_t b = mesh.triangles[i + 1];
        std::uint32_t c = mesh.triangles[i + 2];
        // The cross product is left unnormalised on purpose: its length is twice the triangle's
        // area, so larger faces pull the shared normal further. Legs of 1 and 2 at a right angle
        // give a length of 2.
        glm::vec3 face = glm::cross(mesh.vertices[b] - mesh.vertices[a], mesh.vertices[c] - mesh.vertices[a]);
        mesh.normals[a] += face;
        mesh.normals[b] += face;
        mesh.normals[c] += face;
    }
    for (auto& n : mesh.normals) {
        float length = glm::length(n);
        // A vertex without faces, or whose faces cancel out, has no direction to normalise and
        // gets straight up instead of a division by zero.
        n = length > 0.0f ? n / length : glm::vec3(0.0f, 1.0f, 0.0f);
    }
}

// Unit icosphere: vertices on the unit sphere, outward faces.
void BuildUnitIcoSphere(Mesh& mesh, int subdivisions) {
    // The golden ratio places the 12 corners of a regular icosahedron, which are then pushed onto
    // the unit sphere.
    const float t = (1.0f + std::sqrt(5.0f)) / 2.0f;
    std::vector<glm::vec3> points = {{-1, t, 0}, {1, t, 0}, {-1, -t, 0}, {1, -t, 0},
                                     {0, -1, t}, {0, 1, t}, {0, -1, -t}, {0, 1, -t},
                                     {t, 0, -1}, {t, 0, 1}, {-t, 0, -1}, {-t, 0, 1}};
    for (auto& p : points) {
        p = glm::normalize(p);
    }
    std::vector<std::uint32_t> faces = {0, 11, 5,  0, 5,  1, 0, 1, 7, 0, 7,  10, 0, 10, 11, 1, 5, 9, 5, 11,
                                        4, 11, 10, 2, 10, 7, 6, 7, 1, 8, 3,  9,  4, 3,  4,  2, 3, 2, 6, 3,
                                        6, 8,  3,  8, 9,  4, 9, 5, 2, 4, 11, 6,  2, 10, 8,  6, 7, 9, 8, 1};
    // Each level splits every triangle into four, so 20 faces become 80 and then 320, while the
    // vertices go from 12 to 42 to 162.
    for (int level = 0; level < subdivisions; ++level) {
        std::map<std::pair<std::uint32_t, std::uint32_t>, std::uint32_t> midpoints;
        auto midpoint = [&](std::uint32_t a, std::uint32_t b) {
            // Two neighbouring triangles walk their shared edge in opposite directions. Ordering
            // the pair gives both the same key, so they reuse one midpoint vertex and the surface
            // stays closed.
            auto key = std::minmax(a, b);
            auto found = midpoints.find(key);
            if (found != midpoints.end()) {
                return found->second;
            }
            points.push_back(glm::normalize(points[a] + points[b]));
            auto index = static_cast<std::uint32_t>(points.size() - 1);
            midpoints.emplace(key, index);
            return index;
        };
        std::vector<std::uint32_t> next;
        next.reserve(faces.size() * 4);
        for (std::size_t i = 0; i < faces.size(); i += 3) {
            std::uint32_t a = faces[i];
            std::uint32_t b = faces[i + 1];
            std::uint32_t c = faces[i + 2];
            std::uint32_t ab = midpoint(a, b);
            std::uint32_t bc = midpoint(b, c);
            std::uint32_t ca = midpoint(c, a);
            // Three corner triangles and the middle one, each in the parent's winding order so
            // that the faces still point outward.
            next.insert(next.end(), {a, ab, ca, b, bc, ab, c, ca, bc, ab, bc, ca});
        }
        faces = std::move(next);
    }
    mesh.vertices = std::move(points);
    mesh.triangles = std::move(faces);
}

void RequirePositive(float value, const char* what) {
    // Written as a negated comparison so that NaN is rejected too; a plain value <= 0 test would
    // let it through.
    if (!(value > 0.0f)) {
        throw std::invalid_argument(std::string("mesh ") + what + " must be positive");
    }
}

} // namespace

std::shared_ptr<Mesh> MeshFactory::UvSphere(float radius, int segments, int rings) {
    RequirePositive(radius, "radius");
    // Fewer than 3 segments or 2 rings would enclose no volume, so smaller values are raised
    // rather than refused.
    segments = std::max(segments, 3);
    rings = std::max(rings, 2);
    auto mesh = NewMesh("UvSphere");
    mesh->vertices.push_back({0.0f, radius, 0.0f});
    mesh->normals.push_back({0.0f, 1.0f, 0.0f});
    // Only the rings between the poles are built here, as each pole is a single vertex. With 8
    // segments and 4 rings that makes 3 * 8 + 2 = 26 vertices.
    for (int ring = 1; ring < rings; ++ring) {
        float theta = glm::pi<float>() * static_cast<float>(ring) / static_cast<float>(rings);
        for (int s = 0; s < segments; ++s) {
            float phi = glm::two_pi<float>() * static_cast<float>(s) / static_cast<float>(segments);
            glm::vec3 n{std::sin(theta) * std::cos(phi), std::cos(theta), std::sin(theta) * std::sin(phi)};
            mesh->vertices.push_back(n * radius);
            mesh->normals.push_back(n);
        }
    }
    mesh->vertices.push_back({0.0f, -radius, 0.0f});
    mesh->normals.push_back({0.0f, -1.0f, 0.0f});

    // Index 0 is the top pole, so ring 1 starts at 1. The modulo closes the seam: with 8 segments,
    // ring 2 and s = 8 give 1 + 8 + 0 = 9, the first vertex of that ring.
    auto ringVertex = [&](int ring, int s) {
        return static_cast<std::uint32_t>(1 + (ring - 1) * segments + (s % segments));
    };
    const auto bottom = static_cast<std::uint32_t>(mesh->vertices.size() - 1);
    for (int s = 0; s < segments; ++s) {
        AddTriangle(*mesh, 0, ringVertex(1, s + 1), ringVertex(1, s));
    }
    // Quads between neighbouring rings, two triangles each. With 2 rings there is only one ring of
    // vertices, so this loop does not run and the two pole fans make up the whole sphere.
    for (int ring = 1; ring < rings - 1; ++ring) {
        for (int s = 0; s < segments; ++s) {
            std::uint32_t a = ringVertex(ring, s);
            std::uint32_t b = ringVertex(ring, s + 1);
            std::uint32_t c = ringVertex(ring + 1, s + 1);
            std::uint32_t d = ringVertex(ring + 1, s);
            AddTriangle(*mesh, a, b, c);
            AddTriangle(*mesh, a, c, d);
        }
    }
    for (int s = 0; s < segments; ++s) {
        AddTriangle(*mesh, bottom, ringVertex(rings - 1, s), ringVertex(rings - 1, s + 1));
    }
    mesh->MarkChanged();
    return mesh;
}

std::shared_ptr<Mesh> MeshFactory::IcoSphere(float radius, int subdivisions) {
    RequirePositive(radius, "radius");
    auto mesh = NewMesh("IcoSphere");
    // The cap at 6 bounds the fourfold growth: that level already has 40962 vertices and 81920
    // triangles.
    BuildUnitIcoSphere(*mesh, std::clamp(subdivisions, 0, 6));
    // On the unit sphere a position is also its normal, so the copy has to be made before the
    // vertices are scaled.
    mesh->normals = mesh->vertices;
    for (auto& v : mesh->vertices) {
        v *= radius;
    }
    mesh->MarkChanged();
    return mesh;
}

std::shared_ptr<Mesh> MeshFactory::LeafCluster(float radius, int lumps, std::uint32_t seed,
                                               int subdivisions) {
    RequirePositive(radius, "radius");
    auto mesh = NewMesh("LeafCluster");
    BuildUnitIcoSphere(*mesh, std::clamp(subdivisions, 0, 6));

    struct Lump {
        glm::vec3 direction;
        float height;
        float width;
    };
    // All randomness comes from this one generator, so the order of the draws is part of the
    // result. The braced lists below evaluate left to right, which keeps that order fixed for a
    // given seed.
    std::mt19937 random(seed);
    std::uniform_real_distribution<float> unit(-1.0f, 1.0f);
    std::uniform_real_distribution<float> heights(0.12f, 0.3f);
    std::uniform_real_distribution<float> widths(0.55f, 0.85f);
    std::vector<Lump> bulges;
    for (int i = 0; i < std::max(lumps, 0); ++i) {
        glm::vec3 d;
        do {
            d = {unit(random), unit(random), unit(random)};
        } while (glm::dot(d, d) < 0.01f || glm::dot(d, d) > 1.0f);
        bulges.push_back({glm::normalize(d), heights(random), widths(random)});
    }
    // Normalised so the blob's widest reach stays near the asked radius.
    float peak = 1.0f;
    for (const auto& b : bulges) {
        // Only the tallest single bulge counts, so overlapping ones can add up to reach somewhat
        // past the radius.
        peak = std::max(peak, 1.0f + b.height);
    }
    std::uniform_real_distribution<float> jitter(0.92f, 1.0f);
    mesh->colors.reserve(mesh->vertices.size());
    for (auto& v : mesh->vertices) {
        float r = 1.0f;
        for (const auto& b : bulges) {
            // c is 0 at the rim of the bulge and 1 at its centre, and negative outside it. With
            // width 0.7 and a dot product of 0.85, c is 0.5 and the smooth curve below adds half
            // the bulge's height.
            float c = (glm::dot(v, b.direction) - b.width) / (1.0f - b.width);
            if (c > 0.0f) {
                r += b.height * c * c * (3.0f - 2.0f * c);
            }
        }
        // Darkens the underside: the factor runs from 0.78 at the bottom to 1.0 at the top before
        // the jitter. It needs v.y within -1 to 1, so the vertex is scaled only after this.
        float shade = (0.78f + 0.22f * (v.y * 0.5f + 0.5f)) * jitter(random);
        mesh->colors.push_back({shade, shade, shade, 1.0f});
        v *= radius * r / peak;
    }
    // The bulges tilt the surface away from the radial direction, so normals must come from the
    // finished positions.
    ComputeSmoothNormals(*mesh);
    mesh->MarkChanged();
    return mesh;
}

std::shared_ptr<Mesh> MeshFactory::Cylinder(float radius, float height, int segments) {
    RequirePositive(radius, "radius");
    RequirePositive(height, "height");
    segments = std::max(segments, 3);
    auto mesh = NewMesh("Cylinder");
    const float half = height * 0.5f;
    auto n = static_cast<std::uint32_t>(segments);
    for (int s = 0; s < segments; ++s) {
        float phi = glm::two_pi<float>() * static_cast<float>(s) / static_cast<float>(segments);
        glm::vec3 dir{std::cos(phi), 0.0f, std::sin(phi)};
        // Side vertices alternate top and bottom, so segment s owns indices 2s and 2s + 1.
        mesh->vertices.push_back(dir * radius + glm::vec3(0.0f, half, 0.0f));
        mesh->normals.push_back(dir);
        mesh->vertices.push_back(dir * radius - glm::vec3(0.0f, half, 0.0f));
        mesh->normals.push_back(dir);
    }
    for (std::uint32_t s = 0; s < n; ++s) {
        std::uint32_t top = s * 2;
        std::uint32_t bottomIndex = s * 2 + 1;
        // The last segment joins back to the first: with 8 segments, s = 7 gives index 0.
        std::uint32_t nextTop = ((s + 1) % n) * 2;
        std::uint32_t nextBottom = nextTop + 1;
        AddTriangle(*mesh, top, nextTop, nextBottom);
        AddTriangle(*mesh, top, nextBottom, bottomIndex);
    }
    // The caps get their own rim vertices because their normals point along y while the side's
    // point outward; sharing them would smooth away the hard edge. With 8 segments the total is 16
    // + 2 * 9 = 34 vertices.
    for (int cap = 0; cap < 2; ++cap) {
        float y = cap == 0 ? half : -half;
        glm::vec3 normal{0.0f, cap == 0 ? 1.0f : -1.0f, 0.0f};
        auto centre = static_cast<std::uint32_t>(mesh->vertices.size());
        mesh->vertices.push_back({0.0f, y, 0.0f});
        mesh->normals.push_back(normal);
        for (int s = 0; s < segments; ++s) {
            float phi = glm::two_pi<float>() * static_cast<float>(s) / static_cast<float>(segments);
            mesh->vertices.push_back({std::cos(phi) * radius, y, std::sin(phi) * radius});
            mesh->normals.push_back(normal);
        }
        for (std::uint32_t s = 0; s < n; ++s) {
            std::uint32_t a = centre + 1 + s;
            std::uint32_t b = centre + 1 + (s + 1) % n;
            // The same rim order seen from below runs the other way, so the bottom cap swaps two
            // indices to face down.
            if (cap == 0) {
                AddTriangle(*mesh, centre, b, a);
            } else {
                AddTriangle(*mesh, centre, a, b);
            }
        }
    }
    mesh->MarkChanged();
    return mesh;
}

std::shared_ptr<Mesh> MeshFactory::Plane(float width, float depth, int subdivisions) {
    RequirePositive(width, "width");
    RequirePositive(depth, "depth");
    int cells = std::max(subdivisions, 1);
    auto mesh = NewMesh("Plane");
    for (int z = 0; z <= cells; ++z) {
        for (int x = 0; x <= cells; ++x) {
            // Subtracting a half centres the grid, so x runs from -width / 2 to width / 2.
            float fx = static_cast<float>(x) / static_cast<float>(cells) - 0.5f;
            float fz = static_cast<float>(z) / static_cast<float>(cells) - 0.5f;
            mesh->vertices.push_back({fx * width, 0.0f, fz * depth});
            mesh->normals.push_back({0.0f, 1.0f, 0.0f});
        }
    }
    // A row has one more vertex than it has cells. With 2 cells a row holds 3, and the cell at z =
    // 1, x = 0 has corners a = 3, b = 4, c = 7 and d = 6.
    auto row = static_cast<std::uint32_t>(cells + 1);
    for (std::uint32_t z = 0; z < static_cast<std::uint32_t>(cells); ++z) {
        for (std::uint32_t x = 0; x < static_cast<std::uint32_t>(cells); ++x) {
            std::uint32_t a = z * row + x;
            std::uint32_t b = a + 1;
            std::uint32_t c = a + row + 1;
            std::uint32_t d = a + row;
            AddTriangle(*mesh, a, c, b);
            AddTriangle(*mesh, a, d, c);
        }
    }
    mesh->MarkChanged();
    return mesh;
}

std::shared_ptr<Mesh> MeshFactory::Box(const glm::vec3& size) {
    RequirePositive(size.x, "width");
    RequirePositive(size.y, "height");
    RequirePositive(size.z, "depth");
    auto mesh = NewMesh("Box");
    const glm::vec3 h = size * 0.5f;
    const glm::vec3 axes[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    for (int axis = 0; axis < 3; ++axis) {
        for (float sign : {1.0f, -1.0f}) {
            glm::vec3 n = axes[axis] * sign;
            glm::vec3 u = axes[(axis + 1) % 3];
            // Taking v from n and u makes the corner order counter-clockwise from outside for both
            // signs, so the two triangles below need no special case.
            glm::vec3 v = glm::cross(n, u);
            auto base = static_cast<std::uint32_t>(mesh->vertices.size());
            for (glm::vec2 corner :
                 {glm::vec2(-1, -1), glm::vec2(1, -1), glm::vec2(1, 1), glm::vec2(-1, 1)}) {
                // Corners of a cube of side 2 are scaled per axis by the half size. Each face has
                // its own four vertices, 24 in all, so that its normals stay flat.
                mesh->vertices.push_back((n + u * corner.x + v * corner.y) * h);
                mesh->normals.push_back(n);
            }
            AddTriangle(*mesh, base, base + 1, base + 2);
            AddTriangle(*mesh, base, base + 2, base + 3);
        }
    }
    mesh->MarkChanged();
    return mesh;
}

} // namespace engine
