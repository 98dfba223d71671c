/*
 * Draws small meshes through a MeshPass on a shared offscreen GL context and checks its cache by
 * counting uploads and cached meshes. DrawFrame runs Begin and then Draw with identity matrices,
 * and the tests read Draw's result as the number of triangles drawn. A copy is made when a mesh is
 * first used, made again after MarkChanged, and freed by Prune once its mesh is gone.
 */
#include "engine/render/MeshPass.h"

#include "RenderTestSupport.h"
#include "engine/core/Mesh.h"
#include "engine/render/MeshFactory.h"
#include "engine/render/MeshRenderer.h"

#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include <memory>

namespace engine {
namespace {

class MeshPassTest : public ::testing::Test {
protected:
    std::size_t DrawFrame(const std::shared_ptr<Mesh>& mesh) {
        pass.Begin(glm::mat4(1.0f), glm::vec3(0.0f), LightingParams{});
        return pass.Draw(mesh, glm::mat4(1.0f), material);
    }

    // Made current before the pass compiles its shader.
    GlContext& context = testing::SharedOffscreenContext();
    MeshPass pass;
    Material material;
};

TEST_F(MeshPassTest, MeshIsUploadedOnceUntilItChanges) {
    auto mesh = MeshFactory::Plane(1.0f, 1.0f);
    for (int frame = 0; frame < 5; ++frame) {
        EXPECT_EQ(DrawFrame(mesh), 2u);
    }
    EXPECT_EQ(pass.Uploads(), 1u);

    mesh->MarkChanged();
    DrawFrame(mesh);
    DrawFrame(mesh);

    EXPECT_EQ(pass.Uploads(), 2u);
    EXPECT_EQ(pass.CachedMeshes(), 1u);
}

TEST_F(MeshPassTest, PruneFreesOnlyTheCopiesOfMeshesThatAreGone) {
    auto kept = MeshFactory::Plane(1.0f, 1.0f);
    auto dropped = MeshFactory::Plane(2.0f, 2.0f);
    DrawFrame(kept);
    DrawFrame(dropped);
    ASSERT_EQ(pass.CachedMeshes(), 2u);

    dropped.reset();
    pass.Prune();

    EXPECT_EQ(pass.CachedMeshes(), 1u);
    DrawFrame(kept);
    // One upload for each of the two meshes; drawing the kept one after Prune adds none, so its
    // copy survived.
    EXPECT_EQ(pass.Uploads(), 2u);
}

TEST_F(MeshPassTest, BoundsAreThoseOfTheUploadedVertices) {
    auto mesh = MeshFactory::Box({2.0f, 4.0f, 6.0f});
    // The box is centred on the origin, so its maximum is half its size: 2, 4, 6 gives 1, 2, 3.
    // Asking for the bounds counts as an upload although nothing is drawn.
    EXPECT_EQ(pass.LocalBounds(mesh).max, glm::vec3(1.0f, 2.0f, 3.0f));
    for (glm::vec3& vertex : mesh->vertices) {
        vertex += glm::vec3(10.0f, 0.0f, 0.0f);
    }
    mesh->MarkChanged();
    EXPECT_EQ(pass.LocalBounds(mesh).Center(), glm::vec3(10.0f, 0.0f, 0.0f));
    EXPECT_EQ(pass.Uploads(), 2u);
}

TEST_F(MeshPassTest, TrianglesPointingPastTheVerticesAreDropped) {
    auto mesh = MeshFactory::Plane(1.0f, 1.0f);
    const auto vertexCount = static_cast<std::uint32_t>(mesh->vertices.size());
    mesh->triangles.insert(mesh->triangles.end(), {0u, 1u, vertexCount});

    EXPECT_EQ(DrawFrame(mesh), 2u);
}

} // namespace
} // namespace engine
