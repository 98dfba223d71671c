/*
 * Checks the generated meshes by properties that hold for any shape instead of by stored vertex
 * lists: unit normals, valid indices, outward faces, closed surfaces and the asked size. Each
 * generator is one MeshCase, and every property test builds a fresh mesh from it. Separate tests
 * cover the seed and lumps of LeafCluster and the rejection of bad sizes. A new generator gets all
 * the property checks by adding a case to the list.
 */
#include "engine/render/MeshFactory.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <tuple>

namespace engine {
namespace {

struct MeshCase {
    std::string name;
    // A function and not a finished mesh, so nothing is generated while the tests are being
    // registered and no test sees a mesh another has changed.
    std::function<std::shared_ptr<Mesh>()> make;
    // True for solids; false skips the edge test, since the rim of an open surface has edges with
    // one face only.
    bool closed;
    glm::vec3 expectedSize;
    float tolerance = 0.05f; // share of the expected size
};

// Lets failure messages show the case by its name instead of raw bytes.
std::ostream& operator<<(std::ostream& os, const MeshCase& c) {
    return os << c.name;
}

class ProceduralMeshTest : public ::testing::TestWithParam<MeshCase> {};

// Vertices that share a position count as one, so meshes with split normals (box, caps) are checked too.
std::tuple<long, long, long> Weld(const glm::vec3& p) {
    // Rounds to a grid of 1e-4, so 0.25 becomes 2500 and tiny float differences between copies of
    // a corner vanish. Whole numbers also make a reliable map key.
    return {std::lround(p.x * 1e4f), std::lround(p.y * 1e4f), std::lround(p.z * 1e4f)};
}

TEST_P(ProceduralMeshTest, HasUnitNormalsAndIndicesInRange) {
    auto mesh = GetParam().make();
    ASSERT_FALSE(mesh->vertices.empty());
    ASSERT_EQ(mesh->normals.size(), mesh->vertices.size());
    // Three indices make a triangle; a remainder would make the loops below that step by three
    // read past the end.
    ASSERT_EQ(mesh->triangles.size() % 3, 0u);
    ASSERT_GT(mesh->TriangleCount(), 0u);
    // Colours are optional, but when present there must be one for each vertex.
    if (!mesh->colors.empty()) {
        EXPECT_EQ(mesh->colors.size(), mesh->vertices.size());
    }
    for (const auto& n : mesh->normals) {
        EXPECT_NEAR(glm::length(n), 1.0f, 1e-4f);
    }
    for (std::uint32_t index : mesh->triangles) {
        EXPECT_LT(index, mesh->vertices.size());
    }
}

TEST_P(ProceduralMeshTest, FacesPointTheSameWayAsTheirNormals) {
    auto mesh = GetParam().make();
    for (std::size_t i = 0; i < mesh->triangles.size(); i += 3) {
        std::uint32_t a = mesh->triangles[i];
        std::uint32_t b = mesh->triangles[i + 1];
        std::uint32_t c = mesh->triangles[i + 2];
        // The cross product of two sides is perpendicular to the triangle, its direction follows
        // the winding order, and its length is zero when the corners lie on one line.
        glm::vec3 face =
            glm::cross(mesh->vertices[b] - mesh->vertices[a], mesh->vertices[c] - mesh->vertices[a]);
        ASSERT_GT(glm::length(face), 0.0f) << "degenerate triangle " << i / 3;
        // The plain sum is enough, because only the sign of the dot product is tested and dividing
        // by three would not change it.
        glm::vec3 averageNormal = mesh->normals[a] + mesh->normals[b] + mesh->normals[c];
        EXPECT_GT(glm::dot(face, averageNormal), 0.0f) << "triangle " << i / 3 << " faces inwards";
    }
}

TEST_P(ProceduralMeshTest, SolidsAreClosedWithEveryEdgeSharedByTwoFaces) {
    if (!GetParam().closed) {
        GTEST_SKIP() << "an open surface";
    }
    auto mesh = GetParam().make();
    using Key = std::tuple<long, long, long>;
    // Counts each edge with its direction. Two faces wound alike run along their common edge in
    // opposite ways: (a, b, c) and (b, a, d) give a to b once and b to a once. A hole leaves one
    // of them out, and a flipped face gives the same direction twice.
    std::map<std::pair<Key, Key>, int> directed;
    for (std::size_t i = 0; i < mesh->triangles.size(); i += 3) {
        for (int e = 0; e < 3; ++e) {
            Key from = Weld(mesh->vertices[mesh->triangles[i + e]]);
            // The remainder closes the triangle: for e = 2 the edge goes from the third corner
            // back to the first.
            Key to = Weld(mesh->vertices[mesh->triangles[i + (e + 1) % 3]]);
            ++directed[{from, to}];
        }
    }
    for (const auto& [edge, count] : directed) {
        EXPECT_EQ(count, 1) << "an edge is used twice in the same direction";
        auto reverse = directed.find({edge.second, edge.first});
        EXPECT_TRUE(reverse != directed.end() && reverse->second == 1) << "an edge without its neighbour";
    }
}

TEST_P(ProceduralMeshTest, BoundsMatchTheAskedSize) {
    auto mesh = GetParam().make();
    Bounds bounds = mesh->LocalBounds();
    glm::vec3 size = bounds.Size();
    glm::vec3 expected = GetParam().expectedSize;
    const float t = GetParam().tolerance;
    // The share alone would allow no error at all on an axis of size zero, such as the plane's y,
    // so a small fixed amount is added.
    EXPECT_NEAR(size.x, expected.x, expected.x * t + 1e-4f);
    EXPECT_NEAR(size.y, expected.y, expected.y * t + 1e-4f);
    EXPECT_NEAR(size.z, expected.z, expected.z * t + 1e-4f);
    // The mesh must be centred on the origin, within a tenth of the length of the size vector.
    EXPECT_NEAR(glm::length(bounds.Center()), 0.0f, glm::length(expected) * 0.1f);
}

// The coarse shapes do not fill their full diameter. With 3 segments and radius 1, x runs from
// -0.5 to 1, which is 1.5, and the other width is 2 * sin(120 degrees) = 1.73. An icosahedron of
// radius 1 is about 1.70 wide along each axis. The leaf cluster is irregular and so gets a
// tolerance of 15 percent.
INSTANTIATE_TEST_SUITE_P(
    Generators, ProceduralMeshTest,
    ::testing::Values(
        MeshCase{"UvSphere", [] { return MeshFactory::UvSphere(1.5f, 20, 12); }, true, glm::vec3(3.0f)},
        MeshCase{"CoarseUvSphere", [] { return MeshFactory::UvSphere(1.0f, 3, 2); }, true,
                 glm::vec3(1.5f, 2.0f, 1.73f)},
        MeshCase{"IcoSphere", [] { return MeshFactory::IcoSphere(0.5f, 2); }, true, glm::vec3(1.0f)},
        MeshCase{"Icosahedron", [] { return MeshFactory::IcoSphere(1.0f, 0); }, true,
                 glm::vec3(1.7f, 1.7f, 1.7f)},
        MeshCase{"LeafCluster", [] { return MeshFactory::LeafCluster(1.0f, 7, 42); }, true, glm::vec3(1.75f),
                 0.15f},
        MeshCase{"Cylinder", [] { return MeshFactory::Cylinder(0.25f, 2.0f, 16); }, true,
                 glm::vec3(0.5f, 2.0f, 0.5f)},
        MeshCase{"Box",
                 [] {
                     return MeshFactory::Box({1.0f, 2.0f, 3.0f});
                 },
                 true, glm::vec3(1.0f, 2.0f, 3.0f)},
        MeshCase{"Plane", [] { return MeshFactory::Plane(4.0f, 2.0f, 3); }, false,
                 glm::vec3(4.0f, 0.0f, 2.0f)}),
    [](const ::testing::TestParamInfo<MeshCase>& p) { return p.param.name; });

// Only the last argument differs between the meshes. Positions and colours are compared exactly,
// since the same seed must repeat every value and not just come close.
TEST(LeafClusterTest, SameSeedGivesTheSameMeshAndAnotherSeedADifferentOne) {
    auto a = MeshFactory::LeafCluster(1.0f, 6, 7);
    auto b = MeshFactory::LeafCluster(1.0f, 6, 7);
    auto c = MeshFactory::LeafCluster(1.0f, 6, 8);
    ASSERT_EQ(a->vertices.size(), b->vertices.size());
    EXPECT_EQ(a->vertices, b->vertices);
    EXPECT_EQ(a->colors, b->colors);
    EXPECT_NE(a->vertices, c->vertices);
}

TEST(LeafClusterTest, LumpsMakeTheSurfaceBumpy) {
    auto smooth = MeshFactory::LeafCluster(1.0f, 0, 1);
    auto bumpy = MeshFactory::LeafCluster(1.0f, 8, 1);
    // The difference between the farthest and the nearest vertex, measured from the origin; on a
    // perfect sphere it is zero.
    auto spread = [](const Mesh& mesh) {
        float low = 1e9f;
        float high = 0.0f;
        for (const auto& v : mesh.vertices) {
            low = std::min(low, glm::length(v));
            high = std::max(high, glm::length(v));
        }
        return high - low;
    };
    // Without lumps the vertices all lie at one radius, apart from float error.
    EXPECT_LT(spread(*smooth), 1e-4f);
    EXPECT_GT(spread(*bumpy), 0.05f);
}

// The cylinder and the box each have just one bad size among good ones, so checking the first
// argument alone would not be enough.
TEST(MeshFactoryTest, RejectsSizesThatAreNotPositive) {
    EXPECT_THROW(MeshFactory::UvSphere(0.0f), std::invalid_argument);
    EXPECT_THROW(MeshFactory::IcoSphere(-1.0f), std::invalid_argument);
    EXPECT_THROW(MeshFactory::Cylinder(1.0f, 0.0f), std::invalid_argument);
    EXPECT_THROW(MeshFactory::Box({1.0f, -1.0f, 1.0f}), std::invalid_argument);
    // NaN makes every ordered comparison false, so a test written as "size <= 0" would let it
    // through; the check has to reject whatever is not greater than zero.
    EXPECT_THROW(MeshFactory::Plane(std::nanf(""), 1.0f), std::invalid_argument);
}

} // namespace
} // namespace engine
