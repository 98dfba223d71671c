/*
 * Builds the level's berries, flowers, foliage, ground and branches as meshes computed in code.
 * Small parts come from Lathe, Leaf or the engine's MeshFactory, and Append copies them with a
 * transform and a colour into one target mesh. Triangles are wound so that the cross product of
 * their first two edges points out of the surface, and SmoothNormals and the index orders rely on
 * that. Code that moves a part's vertices recomputes its normals before appending it. Nothing is
 * kept between calls, and the irregular shapes draw their randomness from seeds passed in.
 */
#include "main/level/view/LevelMeshes.h"

#include "engine/render/MeshFactory.h"

#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>
#include <random>

namespace ov::main {

namespace {

constexpr glm::vec3 UP{0.0f, 1.0f, 0.0f};
// Neutral in Append, which multiplies a part's own colours by the given one.
const glm::vec4 WHITE{1.0f};

std::shared_ptr<engine::Mesh> NewMesh(const char* name) {
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->name = name;
    return mesh;
}

// Recomputes all normals from the triangles, discarding the old ones. The cross product is left
// unnormalised while summing: its length is twice the triangle's area, so large faces weigh more
// at a shared vertex. Vertices are smoothed together only if triangles share their index, not
// merely their position.
void SmoothNormals(engine::Mesh& mesh) {
    mesh.normals.assign(mesh.vertices.size(), glm::vec3(0.0f));
    for (std::size_t i = 0; i + 2 < mesh.triangles.size(); i += 3) {
        const std::uint32_t a = mesh.triangles[i];
        const std::uint32_t b = mesh.triangles[i + 1];
        const std::uint32_t c = mesh.triangles[i + 2];
        const glm::vec3 face =
            glm::cross(mesh.vertices[b] - mesh.vertices[a], mesh.vertices[c] - mesh.vertices[a]);
        mesh.normals[a] += face;
        mesh.normals[b] += face;
        mesh.normals[c] += face;
    }
    for (glm::vec3& normal : mesh.normals) {
        const float length = glm::length(normal);
        // A vertex that no triangle uses, or whose faces cancel out, has a zero sum. It gets +y,
        // since dividing by its length would give NaN.
        normal = length > 0.0f ? normal / length : UP;
    }
}

// A small ball: few triangles, still round at a berry's size on screen.
std::shared_ptr<engine::Mesh> Ball(float radius) {
    return engine::MeshFactory::UvSphere(radius, 10, 7);
}

// Scales first and moves afterwards, so position is in the target's units and is not itself
// scaled.
glm::mat4 At(const glm::vec3& position, const glm::vec3& scale = glm::vec3(1.0f)) {
    return glm::scale(glm::translate(glm::mat4(1.0f), position), scale);
}

// The rotation that turns +y onto direction.
glm::mat4 Facing(const glm::vec3& direction) {
    const glm::vec3 to = glm::normalize(direction);
    const float cosine = glm::dot(UP, to);
    // Near either pole the cross product below shrinks towards zero and gives no usable axis.
    // Almost +y needs no turn, and almost -y takes a half turn about x, which is as good as any
    // other horizontal axis.
    if (cosine > 0.9999f) {
        return glm::mat4(1.0f);
    }
    if (cosine < -0.9999f) {
        return glm::rotate(glm::mat4(1.0f), glm::pi<float>(), glm::vec3(1.0f, 0.0f, 0.0f));
    }
    return glm::rotate(glm::mat4(1.0f), std::acos(cosine), glm::normalize(glm::cross(UP, to)));
}

// A stick from `from` to `to`, thinning towards its end.
void AppendStick(engine::Mesh& target, const glm::vec3& from, const glm::vec3& to, float radius,
                 const glm::vec4& color, int segments = 5) {
    const float length = glm::length(to - from);
    // Facing would normalise a zero vector here, so a stick without length adds nothing.
    if (length <= 0.0f) {
        return;
    }
    // The last profile point lies on the axis at the same height, which closes the far end with a
    // flat cap. The near end stays open, so callers start sticks inside another part or where the
    // hole is not noticed.
    const auto stick =
        LevelMeshes::Lathe({{radius, 0.0f}, {radius * 0.6f, length}, {0.0f, length}}, segments);
    LevelMeshes::Append(target, *stick, glm::translate(glm::mat4(1.0f), from) * Facing(to - from), color);
}

// A leaf (along +y, facing +z) laid flat at height y, pointing outwards at the angle about +y and lifted
// by tilt degrees.
glm::mat4 LaidOut(float angle, float tilt, float y) {
    // Each glm::rotate multiplies on the right, so the steps act on the leaf from the last line
    // upwards: turn +y onto +x, lay the face from +z to +y, lift the tip by tilt, swing about +y,
    // then raise to y. A positive tilt lifts the tips and a negative one lets them droop. Swapping
    // steps changes the axes the later ones work about.
    glm::mat4 placement = glm::rotate(At({0.0f, y, 0.0f}), angle, UP);
    placement = glm::rotate(placement, glm::radians(tilt), glm::vec3(0.0f, 0.0f, 1.0f));
    placement = glm::rotate(placement, -glm::half_pi<float>(), glm::vec3(1.0f, 0.0f, 0.0f));
    return glm::rotate(placement, -glm::half_pi<float>(), glm::vec3(0.0f, 0.0f, 1.0f));
}

// Pointed sepals splayed around +y at height y, like a berry's calyx.
void AppendSepals(engine::Mesh& target, int count, float length, float width, float y, float tilt,
                  const glm::vec4& color) {
    const auto sepal = LevelMeshes::Leaf(length, width);
    for (int i = 0; i < count; ++i) {
        const float angle = glm::two_pi<float>() * static_cast<float>(i) / static_cast<float>(count);
        LevelMeshes::Append(target, *sepal, LaidOut(angle, tilt, y), color);
    }
}

// Points spread evenly over the part of the unit sphere above the height minY.
std::vector<glm::vec3> SpreadOnSphere(int count, float minY) {
    std::vector<glm::vec3> points;
    // The golden angle, about 137.5 degrees, keeps successive points from lining up in columns.
    const float golden = glm::pi<float>() * (3.0f - std::sqrt(5.0f));
    for (int i = 0; i < count; ++i) {
        // Equal steps in height cut a sphere into bands of equal area, which is what makes the
        // spread even. The half step keeps points off both ends: with count 14 and minY -0.55, y
        // runs from about 0.945 down to about -0.495.
        const float t = (static_cast<float>(i) + 0.5f) / static_cast<float>(count);
        const float y = 1.0f - t * (1.0f - minY);
        const float ring = std::sqrt(std::max(0.0f, 1.0f - y * y));
        const float angle = golden * static_cast<float>(i);
        points.push_back({std::cos(angle) * ring, y, std::sin(angle) * ring});
    }
    return points;
}

// The berry shapes below share a layout: the berry is built upwards from around y = 0, and sizes
// are multiples of r, so one radius scales all of it. Here the ball is squashed to 0.88 and its
// centre raised by the same 0.88 r, which puts its foot at 0 and its top at 1.76 r. The crown at
// 1.74 r and its sepals at 1.72 r are therefore slightly sunk in. Changing the squash means moving
// these too.
RipeBerryMeshes RoundBerry(float r) {
    RipeBerryMeshes meshes{NewMesh("RipeBerry"), NewMesh("Crown"), nullptr, {}, 0.0f};
    LevelMeshes::Append(*meshes.body, *Ball(r), At({0.0f, r * 0.88f, 0.0f}, {1.0f, 0.88f, 1.0f}), WHITE);
    // The blueberry's five-pointed crown around a small pit at its tip.
    LevelMeshes::Append(*meshes.crown, *engine::MeshFactory::Cylinder(r * 0.22f, r * 0.1f, 8),
                        At({0.0f, r * 1.74f, 0.0f}), WHITE);
    AppendSepals(*meshes.crown, 5, r * 0.42f, r * 0.26f, r * 1.72f, 35.0f, WHITE);
    meshes.glintPosition = {-r * 0.42f, r * 1.3f, r * 0.5f};
    meshes.glintRadius = r * 0.2f;
    return meshes;
}

// The centre height equals the vertical half-axis, so the foot stays at y = 0 for any stretch and
// the top is at 2 * r * height. With r = 1 and stretch = 1 the top is at 2.3 and the flattened
// accent sits at 2.26, partly buried. The stalk goes in from below, from -0.1 r to 0.25 r.
RipeBerryMeshes OvalBerry(float r, float stretch) {
    RipeBerryMeshes meshes{NewMesh("RipeBerry"), NewMesh("Crown"), NewMesh("Accent"), {}, 0.0f};
    const float height = 1.15f * stretch;
    LevelMeshes::Append(*meshes.body, *Ball(r), At({0.0f, r * height, 0.0f}, {0.85f, height, 0.85f}), WHITE);
    AppendStick(*meshes.crown, {0.0f, -r * 0.1f, 0.0f}, {0.0f, r * 0.25f, 0.0f}, r * 0.12f, WHITE);
    LevelMeshes::Append(*meshes.accent, *engine::MeshFactory::IcoSphere(r * 0.14f, 1),
                        At({0.0f, r * height * 2.0f - r * 0.04f, 0.0f}, {1.0f, 0.45f, 1.0f}), WHITE);
    meshes.glintPosition = {-r * 0.36f, r * height * 1.35f, r * 0.45f};
    meshes.glintRadius = r * 0.18f;
    return meshes;
}

RipeBerryMeshes CherryPair(float r) {
    RipeBerryMeshes meshes{NewMesh("RipeBerry"), NewMesh("Crown"), nullptr, {}, 0.0f};
    const float each = r * 0.78f;
    const glm::vec3 joint{0.0f, r * 2.6f, 0.0f};
    for (const float side : {-1.0f, 1.0f}) {
        // The centres are a little less than two radii apart (about 1.94 * each), so the cherries
        // press into each other. The opposite z offsets keep the pair from looking flat from the
        // side.
        const glm::vec3 centre{side * each * 0.95f, each, side * each * 0.2f};
        LevelMeshes::Append(*meshes.body, *Ball(each), At(centre, {1.0f, 0.92f, 1.0f}), WHITE);
        // Starts at 0.8 * each above the centre, below the skin's top at 0.92 * each, which hides
        // the stick's open end. Both stalks finish at the same joint, where the leaf is attached
        // as well.
        AppendStick(*meshes.crown, centre + glm::vec3(0.0f, each * 0.8f, 0.0f), joint, r * 0.06f, WHITE);
    }
    const auto leaf = LevelMeshes::Leaf(r * 1.1f, r * 0.5f);
    LevelMeshes::Append(*meshes.crown, *leaf,
                        glm::rotate(At(joint), glm::radians(-55.0f), glm::vec3(0.0f, 0.0f, 1.0f)), WHITE);
    meshes.glintPosition = {each * 0.6f, each * 1.45f, each * 0.75f};
    meshes.glintRadius = each * 0.2f;
    return meshes;
}

RipeBerryMeshes Drupelets(float r, float stretch) {
    RipeBerryMeshes meshes{NewMesh("RipeBerry"), NewMesh("Crown"), nullptr, {}, 0.0f};
    const glm::vec3 shape{0.95f, 1.05f * stretch, 0.95f};
    const glm::vec3 centre{0.0f, r * shape.y, 0.0f};
    // A core fills the gaps between the beads.
    LevelMeshes::Append(*meshes.body, *engine::MeshFactory::UvSphere(r * 0.82f, 8, 6), At(centre, shape),
                        WHITE);
    const auto bead = engine::MeshFactory::IcoSphere(r * 0.38f, 0);
    // The beads stop at -0.55 of the unit sphere, leaving the underside to the sepals. They are
    // placed through the same shape factors as the core, so they follow it when stretch changes,
    // but each bead itself stays round.
    for (const glm::vec3& point : SpreadOnSphere(14, -0.55f)) {
        LevelMeshes::Append(*meshes.body, *bead, At(centre + point * shape * r * 0.86f), WHITE);
    }
    AppendSepals(*meshes.crown, 5, r * 0.55f, r * 0.3f, r * 0.12f, -10.0f, WHITE);
    meshes.glintPosition = {-r * 0.35f, r * shape.y * 1.5f, r * 0.55f};
    meshes.glintRadius = r * 0.16f;
    return meshes;
}

RipeBerryMeshes Strawberry(float r, float stretch) {
    RipeBerryMeshes meshes{NewMesh("RipeBerry"), NewMesh("Crown"), NewMesh("Accent"), {}, 0.0f};
    // The profile is in fractions: the first number times r is the radius, the second times h the
    // height. It runs from the calyx at y = 0 to the tip at h, in the upward order that Lathe
    // needs for outward faces. Both ends have radius 0, so the body is closed.
    const float h = r * 2.2f * stretch;
    // Widest just below the calyx, narrowing to a rounded tip.
    const std::vector<std::pair<float, float>> outline{{0.0f, 0.0f},  {0.55f, 0.01f}, {0.9f, 0.08f},
                                                       {1.0f, 0.2f},  {0.94f, 0.4f},  {0.76f, 0.6f},
                                                       {0.48f, 0.8f}, {0.2f, 0.94f},  {0.0f, 1.0f}};
    std::vector<glm::vec2> profile;
    profile.reserve(outline.size());
    for (const auto& [radius, height] : outline) {
        profile.push_back({radius * r, height * h});
    }
    const auto body = LevelMeshes::Lathe(profile, 12);
    LevelMeshes::Append(*meshes.body, *body, glm::mat4(1.0f), WHITE);
    // Seeds sit on the skin in rows that twist down the cone.
    const auto seed = engine::MeshFactory::IcoSphere(r * 0.07f, 0);
    for (int row = 0; row < 3; ++row) {
        // Rows sit at 0.3, 0.5 and 0.7 of the height.
        const float t = 0.3f + 0.2f * static_cast<float>(row);
        float ring = 0.0f;
        for (std::size_t i = 1; i < outline.size(); ++i) {
            if (outline[i].second >= t) {
                // Finds the skin's radius at height t by interpolating between the two outline
                // points around it. For t = 0.3 these are (1.0, 0.2) and (0.94, 0.4), so k = 0.5
                // and ring = 0.97 r. The outline's heights strictly increase, which keeps the
                // divisor above zero.
                const float k = (t - outline[i - 1].second) / (outline[i].second - outline[i - 1].second);
                ring = glm::mix(outline[i - 1].first, outline[i].first, k) * r;
                break;
            }
        }
        // Five, four and three seeds, fewer as the cone narrows. The angle below shifts row by
        // half a step per row, so seeds do not stack in straight columns.
        const int count = 5 - row;
        for (int i = 0; i < count; ++i) {
            const float angle = glm::two_pi<float>() *
                                (static_cast<float>(i) + 0.5f * static_cast<float>(row)) /
                                static_cast<float>(count);
            LevelMeshes::Append(*meshes.accent, *seed,
                                At({std::cos(angle) * ring, t * h, std::sin(angle) * ring}), WHITE);
        }
    }
    AppendSepals(*meshes.crown, 6, r * 0.75f, r * 0.38f, r * 0.04f, 5.0f, WHITE);
    meshes.glintPosition = {-r * 0.45f, h * 0.35f, r * 0.6f};
    meshes.glintRadius = r * 0.16f;
    return meshes;
}

RipeBerryMeshes SeaBuckthornSprig(float r) {
    RipeBerryMeshes meshes{NewMesh("RipeBerry"), NewMesh("Crown"), nullptr, {}, 0.0f};
    const float each = r * 0.5f;
    AppendStick(*meshes.crown, {-r * 1.5f, r * 0.45f, 0.0f}, {r * 1.5f, r * 0.55f, 0.0f}, r * 0.1f, WHITE);
    const std::vector<glm::vec3> places{{-r * 0.85f, r * 0.75f, r * 0.2f},
                                        {0.0f, r * 1.05f, -r * 0.1f},
                                        {r * 0.85f, r * 0.8f, r * 0.25f},
                                        {r * 0.1f, r * 0.65f, r * 0.55f}};
    for (const glm::vec3& place : places) {
        LevelMeshes::Append(*meshes.body, *engine::MeshFactory::UvSphere(each, 8, 6),
                            At(place, {1.0f, 1.25f, 1.0f}), WHITE);
    }
    // The glint belongs to the berry at index 1, the highest of the sprig, so reordering places
    // would move it to another berry.
    meshes.glintPosition = places[1] + glm::vec3(-each * 0.3f, each * 0.8f, each * 0.55f);
    meshes.glintRadius = each * 0.3f;
    return meshes;
}

RipeBerryMeshes CurrantCluster(float r) {
    RipeBerryMeshes meshes{NewMesh("RipeBerry"), NewMesh("Crown"), NewMesh("Accent"), {}, 0.0f};
    const float each = r * 0.62f;
    const glm::vec3 top{r * 0.2f, r * 2.7f, 0.0f};
    AppendStick(*meshes.crown, {0.0f, 0.0f, 0.0f}, top, r * 0.08f, WHITE);
    const std::vector<glm::vec3> places{{-r * 0.7f, r * 0.75f, r * 0.1f},
                                        {r * 0.6f, r * 1.1f, -r * 0.15f},
                                        {-r * 0.15f, r * 1.85f, r * 0.25f}};
    const auto tip = engine::MeshFactory::IcoSphere(each * 0.16f, 0);
    for (const glm::vec3& place : places) {
        LevelMeshes::Append(*meshes.body, *Ball(each), At(place), WHITE);
        // Runs from the currant's centre, so its open lower end is hidden inside the ball.
        AppendStick(*meshes.crown, place, glm::mix(place, top, 0.55f) + glm::vec3(0.0f, each, 0.0f),
                    r * 0.05f, WHITE, 4);
        // The dried flower's remains at the bottom of each currant.
        LevelMeshes::Append(*meshes.accent, *tip, At(place + glm::vec3(0.0f, -each * 0.95f, 0.0f)), WHITE);
    }
    meshes.glintPosition = places[2] + glm::vec3(-each * 0.4f, each * 0.5f, each * 0.6f);
    meshes.glintRadius = each * 0.24f;
    return meshes;
}

} // namespace

// Copies part into target, leaving part unchanged. The two must be different meshes, since
// target's arrays grow while part's are being read. The transform must be invertible for the
// normals, and it must not mirror: indices are copied in their old order, so a mirrored part would
// come out inside out.
void LevelMeshes::Append(engine::Mesh& target, const engine::Mesh& part, const glm::mat4& transform,
                         const glm::vec4& color) {
    const auto base = static_cast<std::uint32_t>(target.vertices.size());
    // The inverse transpose keeps normals perpendicular to the skin under uneven scales such as
    // the squashed berries. The plain matrix would tilt them.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(transform)));
    for (std::size_t i = 0; i < part.vertices.size(); ++i) {
        target.vertices.push_back(glm::vec3(transform * glm::vec4(part.vertices[i], 1.0f)));
        // Parts without normals or colours are accepted: a missing normal becomes +y and a missing
        // colour white, so target still gains one of each per vertex and its arrays stay aligned.
        const glm::vec3 normal = i < part.normals.size() ? normalMatrix * part.normals[i] : UP;
        target.normals.push_back(glm::normalize(normal));
        const glm::vec4 own = i < part.colors.size() ? part.colors[i] : glm::vec4(1.0f);
        target.colors.push_back(own * color);
    }
    for (std::uint32_t index : part.triangles) {
        // Part indices count from its own first vertex, so they shift by the number of vertices
        // target held before; base must be taken before the loop above adds any.
        target.triangles.push_back(base + index);
    }
    target.MarkChanged();
}

// Revolves a profile of (radius, height) points about +y. The points must run from bottom to top
// for the faces to turn outwards; reversed, the surface is inside out. An end that does not reach
// the axis is left open, as the bell's mouth needs. Fewer than three segments are raised to three,
// and no colours are set, which Append reads as white.
std::shared_ptr<engine::Mesh> LevelMeshes::Lathe(const std::vector<glm::vec2>& profile, int segments) {
    auto mesh = NewMesh("Lathe");
    segments = std::max(segments, 3);
    // First vertex of each profile point's ring, and whether it is a pole.
    std::vector<std::pair<std::uint32_t, bool>> rings;
    for (const glm::vec2& point : profile) {
        const auto first = static_cast<std::uint32_t>(mesh->vertices.size());
        // A point on the axis gets one vertex instead of a ring of coinciding ones, so the normals
        // there are smoothed over the whole tip.
        const bool pole = point.x <= 1e-6f;
        rings.emplace_back(first, pole);
        if (pole) {
            mesh->vertices.push_back({0.0f, point.y, 0.0f});
            continue;
        }
        for (int s = 0; s < segments; ++s) {
            const float angle = glm::two_pi<float>() * static_cast<float>(s) / static_cast<float>(segments);
            mesh->vertices.push_back({std::cos(angle) * point.x, point.y, std::sin(angle) * point.x});
        }
    }
    const auto n = static_cast<std::uint32_t>(segments);
    auto vertex = [&](std::size_t ring, std::uint32_t s) {
        // The modulo joins the last segment to the first one's vertices, so no seam shows in the
        // smoothed normals. A pole answers with its single vertex for any s.
        return rings[ring].second ? rings[ring].first : rings[ring].first + s % n;
    };
    for (std::size_t ring = 0; ring + 1 < rings.size(); ++ring) {
        for (std::uint32_t s = 0; s < n; ++s) {
            const std::uint32_t a = vertex(ring, s);
            const std::uint32_t b = vertex(ring + 1, s);
            const std::uint32_t c = vertex(ring, s + 1);
            const std::uint32_t d = vertex(ring + 1, s + 1);
            // Each quad between two rings is split into two triangles. At a lower pole a and c are
            // the same vertex, and at an upper pole b and d are, so the triangle that would have
            // no area is left out.
            if (!rings[ring].second) {
                mesh->triangles.insert(mesh->triangles.end(), {a, b, c});
            }
            if (!rings[ring + 1].second) {
                mesh->triangles.insert(mesh->triangles.end(), {c, b, d});
            }
        }
    }
    SmoothNormals(*mesh);
    mesh->MarkChanged();
    return mesh;
}

// Adds a second copy of the vertices for the back, because a vertex holds one normal and the two
// sides need opposite ones. The input is expected to have its normals already. Colours are copied
// only if there are some, so an uncoloured mesh stays uncoloured.
std::shared_ptr<engine::Mesh> LevelMeshes::DoubleSided(const engine::Mesh& mesh) {
    auto both = std::make_shared<engine::Mesh>(mesh);
    const auto count = static_cast<std::uint32_t>(mesh.vertices.size());
    for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
        both->vertices.push_back(mesh.vertices[i]);
        both->normals.push_back(i < mesh.normals.size() ? -mesh.normals[i] : -UP);
        if (!mesh.colors.empty()) {
            both->colors.push_back(i < mesh.colors.size() ? mesh.colors[i] : WHITE);
        }
    }
    for (std::size_t i = 0; i + 2 < mesh.triangles.size(); i += 3) {
        // Swapping the last two indices turns the face round. In a seven-vertex leaf, triangle (0,
        // 1, 6) gains the back face (7, 13, 8).
        both->triangles.insert(
            both->triangles.end(),
            {count + mesh.triangles[i], count + mesh.triangles[i + 2], count + mesh.triangles[i + 1]});
    }
    both->MarkChanged();
    return both;
}

// The stalk is at the origin, the tip at +y and the front faces +z, which LaidOut and Foliage
// count on when they place it. Doubling gives 14 vertices and 12 triangles.
std::shared_ptr<engine::Mesh> LevelMeshes::Leaf(float length, float width) {
    auto leaf = NewMesh("Leaf");
    // Outline from the stalk round to the tip and back; the midrib is raised a little, so the leaf folds.
    const float w = width * 0.5f;
    leaf->vertices = {{0.0f, 0.0f, 0.0f},
                      {w, length * 0.3f, 0.0f},
                      {w * 0.8f, length * 0.68f, 0.0f},
                      {0.0f, length, 0.0f},
                      {-w * 0.8f, length * 0.68f, 0.0f},
                      {-w, length * 0.3f, 0.0f},
                      {0.0f, length * 0.45f, width * 0.12f}};
    leaf->triangles = {0, 1, 6, 1, 2, 6, 2, 3, 6, 3, 4, 6, 4, 5, 6, 5, 0, 6};
    SmoothNormals(*leaf);
    return DoubleSided(*leaf);
}

// A bell flower ignores petalCount and has three bells; any other shape gets petalCount flat
// petals around a ball.
std::shared_ptr<engine::Mesh> LevelMeshes::Flower(FlowerShape shape, int petalCount, float petalLength,
                                                  float petalWidth, float centerRadius,
                                                  const glm::vec4& petalColor, const glm::vec4& centerColor) {
    auto mesh = NewMesh("Flower");
    if (shape == FlowerShape::BELL) {
        // Three bells leaning out of the foliage, mouths towards the viewer: each shows a flared,
        // five-pointed rim around a yellow centre. Their stalk stays hidden in the leaves.
        const float l = petalLength;
        const float w = petalWidth * 0.85f;
        // Ten segments: the five tips and the notches between them; few rings, a bush shows thirty.
        auto bell = Lathe(
            {{w * 0.25f, 0.0f}, {w * 0.75f, l * 0.35f}, {w * 0.68f, l * 0.8f}, {w * 1.3f, l * 1.02f}}, 10);
        for (std::size_t i = 0; i < bell->vertices.size(); ++i) {
            glm::vec3& vertex = bell->vertices[i];
            // Zero up to 0.8 l and one at the rim, so of the four rings only the last is reshaped.
            const float flare = glm::smoothstep(l * 0.8f, l * 1.02f, vertex.y);
            const float angle = std::atan2(vertex.z, vertex.x);
            // With ten segments the angles are multiples of 36 degrees, so cos(5 * angle)
            // alternates between 1 and -1 and tip between 1 and 0. At the rim a tip is widened by
            // 1.27 and raised by 0.1 l, while a notch is drawn in to 0.82. Another segment count
            // would miss some tips or notches.
            const float tip = std::pow(0.5f + 0.5f * std::cos(5.0f * angle), 2.0f);
            vertex.x *= 1.0f + flare * (tip * 0.45f - 0.18f);
            vertex.z *= 1.0f + flare * (tip * 0.45f - 0.18f);
            vertex.y += flare * tip * l * 0.1f;
        }
        SmoothNormals(*bell);
        // Deeper at the base, pale at the rim, so the open mouth reads.
        for (const glm::vec3& vertex : bell->vertices) {
            const float up = glm::clamp(vertex.y / l, 0.0f, 1.0f);
            bell->colors.push_back(glm::vec4(glm::vec3(0.82f + 0.18f * up), 1.0f));
        }
        // Comes after the normals and colours are set, so the inside of the bell gets both as
        // well.
        const auto bells = DoubleSided(*bell);
        const auto stamen = engine::MeshFactory::IcoSphere(centerRadius * 0.75f, 0);
        for (int i = 0; i < 3; ++i) {
            const float turn = glm::two_pi<float>() * static_cast<float>(i) / 3.0f + 0.5f;
            // The bell is tipped 44 degrees about its own base, then pushed out from the axis,
            // then turned to its third of the circle. The stamen reuses the placement, so it stays
            // in the mouth at 0.86 l whatever the lean.
            glm::mat4 placement = glm::rotate(At({0.0f, l * 0.05f, 0.0f}), turn, UP);
            placement = glm::rotate(placement * At({w * 0.35f, 0.0f, 0.0f}), glm::radians(-44.0f),
                                    glm::vec3(0.0f, 0.0f, 1.0f));
            Append(*mesh, *bells, placement, petalColor);
            Append(*mesh, *stamen, placement * At({0.0f, l * 0.86f, 0.0f}), centerColor);
        }
        return mesh;
    }
    const auto petal = Leaf(petalLength, petalWidth);
    for (int i = 0; i < petalCount; ++i) {
        const float angle = glm::two_pi<float>() * static_cast<float>(i) / static_cast<float>(petalCount);
        // Lifted a little, like an opening cup.
        Append(*mesh, *petal, LaidOut(angle, 14.0f, centerRadius * 0.5f), petalColor);
    }
    Append(*mesh, *engine::MeshFactory::IcoSphere(centerRadius, 1), At({0.0f, centerRadius * 0.8f, 0.0f}),
           centerColor);
    return mesh;
}

// stretch has an effect on the oval, drupelet and cone shapes only; the others take just the
// radius.
RipeBerryMeshes LevelMeshes::RipeBerry(BerryShape shape, float radius, float stretch) {
    RipeBerryMeshes meshes;
    switch (shape) {
    case BerryShape::ROUND:
        meshes = RoundBerry(radius);
        break;
    case BerryShape::OVAL:
        meshes = OvalBerry(radius, stretch);
        break;
    case BerryShape::PAIR:
        meshes = CherryPair(radius);
        break;
    case BerryShape::DRUPELETS:
        meshes = Drupelets(radius, stretch);
        break;
    case BerryShape::CONE:
        meshes = Strawberry(radius, stretch);
        break;
    case BerryShape::SPRIG:
        meshes = SeaBuckthornSprig(radius);
        break;
    case BerryShape::CLUSTER:
        meshes = CurrantCluster(radius);
        break;
    }
    return meshes;
}

std::shared_ptr<engine::Mesh> LevelMeshes::RottenBerry(float radius, std::uint32_t seed) {
    // A coarse ball pushed in and out at random reads as shrivelled skin.
    auto lump = engine::MeshFactory::UvSphere(radius, 9, 6);
    std::mt19937 random(seed);
    std::uniform_real_distribution<float> wrinkle(0.78f, 1.08f);
    // Each vertex moves along its own ray from the centre to between 0.78 and 1.08 of its
    // distance. This has to happen while the ball is still centred at the origin, and the normals
    // are recomputed afterwards because the sphere's no longer fit.
    for (glm::vec3& vertex : lump->vertices) {
        vertex *= wrinkle(random);
    }
    SmoothNormals(*lump);
    auto mesh = NewMesh("RottenBerry");
    Append(*mesh, *lump, At({0.0f, radius * 0.7f, 0.0f}, {1.15f, 0.72f, 1.0f}), WHITE);
    return mesh;
}

std::shared_ptr<engine::Mesh> LevelMeshes::Foliage(const BushPartSettings& part) {
    auto mesh = NewMesh("Foliage");
    const auto cluster =
        engine::MeshFactory::LeafCluster(part.radius, part.lumps, part.seed, part.subdivisions);
    Append(*mesh, *cluster, At(glm::vec3(0.0f), part.stretch), part.color);
    if (part.leafCount <= 0) {
        return mesh;
    }
    const auto leaf = Leaf(part.leafSize, part.leafSize * 0.55f);
    std::mt19937 random(part.seed * 7919u + 1u);
    // Needs a cluster with at least one vertex, since size() - 1 would wrap round on an empty one.
    // The leaves have their own generator seeded from part.seed, and they share one sequence: an
    // extra draw anywhere in the loop changes the leaves that follow.
    std::uniform_int_distribution<std::size_t> pick(0, cluster->vertices.size() - 1);
    std::uniform_real_distribution<float> unit(-1.0f, 1.0f);
    std::uniform_real_distribution<float> shade(0.94f, 1.08f);
    for (int i = 0; i < part.leafCount; ++i) {
        std::size_t index = pick(random);
        // Keep leaves off the underside, which nobody sees.
        for (int attempt = 0; attempt < 4 && cluster->vertices[index].y < -part.radius * 0.35f; ++attempt) {
            index = pick(random);
        }
        const glm::vec3 point = cluster->vertices[index] * part.stretch;
        // Dividing by stretch is the inverse transpose of a pure scale, matching what Append did
        // to the cluster's normals. No component of stretch may be zero.
        const glm::vec3 normal = glm::normalize(cluster->normals[index] / part.stretch);
        glm::vec3 side = glm::cross(normal, glm::vec3(unit(random), unit(random), unit(random)));
        // A random vector nearly parallel to the normal, or nearly zero, leaves no direction to
        // normalise, so the x axis stands in.
        if (glm::length(side) < 1e-3f) {
            side = glm::cross(normal, glm::vec3(1.0f, 0.0f, 0.0f));
        }
        side = glm::normalize(side);
        // Lifted 35 degrees off the skin, stalk sunk a little into the cluster.
        const glm::vec3 along = glm::normalize(side * 0.82f + normal * 0.57f);
        const glm::vec3 across = glm::normalize(glm::cross(normal, along));
        // Completes a right-handed set of unit axes, so the placement neither scales nor mirrors
        // the leaf. Its columns are where the leaf's x, y and z end up.
        const glm::vec3 face = glm::cross(across, along);
        glm::mat4 placement(1.0f);
        placement[0] = glm::vec4(across, 0.0f);
        placement[1] = glm::vec4(along, 0.0f);
        placement[2] = glm::vec4(face, 0.0f);
        placement[3] = glm::vec4(point - normal * part.leafSize * 0.15f, 1.0f);
        const float s = shade(random);
        // Taken before Append so that the fill below reaches this leaf's normals and no earlier
        // ones. It works because Append adds exactly one normal per vertex.
        const std::size_t first = mesh->vertices.size();
        // Halfway to the cluster's own colour, so leaves seen edge-on against the sky stay soft.
        const glm::vec3 tone = glm::mix(glm::vec3(part.color), glm::vec3(part.leafColor), 0.5f) * s;
        Append(*mesh, *leaf, placement, glm::vec4(tone, part.leafColor.a));
        // Both faces shade like the skin below, so no leaf turns dark just for facing away from the sun.
        std::fill(mesh->normals.begin() + static_cast<std::ptrdiff_t>(first), mesh->normals.end(), normal);
    }
    return mesh;
}

// A flat ring in the plane y = 0, facing up and single-sided. Vertices go in pairs, inner at 2i
// and outer at 2i + 1.
std::shared_ptr<engine::Mesh> LevelMeshes::Ring(float innerRadius, float outerRadius, int segments) {
    engine::Mesh ring;
    const int count = std::max(segments, 3);
    for (int i = 0; i < count; ++i) {
        const float angle = glm::two_pi<float>() * static_cast<float>(i) / static_cast<float>(count);
        const glm::vec3 out(std::cos(angle), 0.0f, std::sin(angle));
        ring.vertices.push_back(out * innerRadius);
        ring.vertices.push_back(out * outerRadius);
        ring.normals.insert(ring.normals.end(), 2, glm::vec3(0.0f, 1.0f, 0.0f));
    }
    for (int i = 0; i < count; ++i) {
        const auto inner = static_cast<std::uint32_t>(2 * i);
        // The last segment wraps to the first pair: with three segments, i = 2 joins pair 4, 5 to
        // pair 0, 1.
        const auto next = static_cast<std::uint32_t>(2 * ((i + 1) % count));
        ring.triangles.insert(ring.triangles.end(), {inner, next + 1, inner + 1, inner, next, next + 1});
    }
    auto mesh = std::make_shared<engine::Mesh>(std::move(ring));
    mesh->MarkChanged();
    return mesh;
}

std::shared_ptr<engine::Mesh> LevelMeshes::Mound(float radius, float height, float shadowRadius,
                                                 const glm::vec4& grass, const glm::vec4& shadow) {
    // Flat on top so the trunk stands on it, rounding off towards a soft edge.
    // From the foot up to the middle, so the faces turn outwards.
    std::vector<glm::vec2> profile{{radius * 0.97f, -height * 1.25f}};
    constexpr int RINGS = 6;
    for (int i = RINGS; i >= 0; --i) {
        const float t = static_cast<float>(i) / static_cast<float>(RINGS);
        // The power keeps the middle nearly level: halfway out the ground has dropped only about
        // 0.19 of height, and at the edge all of it. The last point, t = 0, is the pole at the
        // origin, so the trunk's foot belongs at y = 0.
        profile.push_back({radius * t, -height * std::pow(t, 2.4f)});
    }
    auto mesh = Lathe(profile, 24);
    mesh->name = "Mound";
    mesh->colors.clear();
    for (const glm::vec3& vertex : mesh->vertices) {
        const float fromAxis = glm::length(glm::vec2(vertex.x, vertex.z));
        // Full shadow up to 0.35 of shadowRadius, fading to plain grass at shadowRadius, which
        // must be above zero for the two edges to differ. The blend is per vertex, so its
        // smoothness depends on the number of rings.
        const float shade = 1.0f - glm::smoothstep(shadowRadius * 0.35f, shadowRadius, fromAxis);
        mesh->colors.push_back(glm::mix(grass, shadow, shade));
    }
    mesh->MarkChanged();
    return mesh;
}

std::shared_ptr<engine::Mesh> LevelMeshes::Branch(const BushPartSettings& part) {
    auto mesh = NewMesh("Branch");
    std::mt19937 random(part.seed);
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    const float bend = part.length * 0.12f;
    // The stick is lathed straight, then bent sideways along a quadratic.
    auto stick = Lathe({{part.radius, 0.0f},
                        {part.radius * 0.85f, part.length * 0.33f},
                        {part.radius * 0.6f, part.length * 0.66f},
                        {part.radius * 0.35f, part.length},
                        {0.0f, part.length + part.radius * 0.3f}},
                       6);
    for (glm::vec3& vertex : stick->vertices) {
        // Measured as a share of the length, which must not be zero. The foot stays in place and
        // the end shifts by the full bend, 0.12 of the length.
        const float t = vertex.y / part.length;
        vertex.x += bend * t * t;
    }
    // Lathe's normals belong to the straight stick, so they are rebuilt after bending.
    SmoothNormals(*stick);
    Append(*mesh, *stick, glm::mat4(1.0f), part.color);
    for (int i = 0; i < part.twigs; ++i) {
        const float t = 0.35f + 0.55f * unit(random);
        // Uses the same quadratic as the bend above, so a twig starts on the bent axis, inside the
        // wood; the two formulas must change together. Twigs leave between 0.35 and 0.9 of the way
        // up.
        const glm::vec3 from{bend * t * t, part.length * t, 0.0f};
        const float angle = glm::two_pi<float>() * unit(random);
        // The horizontal part has length 1 and the rise is 0.7 to 1.2, so twigs climb at roughly
        // 35 to 50 degrees in any compass direction.
        const glm::vec3 out{std::cos(angle), 0.7f + 0.5f * unit(random), std::sin(angle)};
        AppendStick(*mesh, from, from + glm::normalize(out) * part.length * (0.25f + 0.15f * unit(random)),
                    part.radius * 0.4f, part.color, 4);
    }
    return mesh;
}

} // namespace ov::main
