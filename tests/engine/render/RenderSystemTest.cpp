/*
 * Renders small scenes through the engine and checks the colours of chosen pixels, from lighting,
 * depth and blending to overlay quads, screenshots and a lost GL context. SceneTest supplies a
 * camera on a white background; a test adds meshes, lights or overlay passes, calls Capture to
 * draw a frame, and then reads it with At or AtWorld. Readings are of the latest captured frame,
 * so each change to the scene needs another Capture before it can be checked. Overlay passes are
 * callbacks that run while the frame is drawn, after the scene's meshes. The last test builds its
 * own engine with no GL context at all.
 */
#include "RenderTestSupport.h"

#include "engine/core/EngineLog.h"
#include "engine/render/Camera.h"
#include "engine/render/DirectionalLight.h"
#include "engine/render/MeshFactory.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/PngFile.h"
#include "engine/render/Texture.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <glm/gtc/quaternion.hpp>

#include <cstring>
#include <filesystem>
#include <stdexcept>

namespace engine {
namespace {

using testing::RenderFixture;
using testing::Rgba;

// Pure colours keep each channel at 0 or 255, so an unlit mesh can be compared exactly and a
// channel that should be 0 reveals anything else mixed in.
const glm::vec4 RED{1.0f, 0.0f, 0.0f, 1.0f};
const glm::vec4 GREEN{0.0f, 1.0f, 0.0f, 1.0f};
const glm::vec4 BLUE{0.0f, 0.0f, 1.0f, 1.0f};

// A camera at (0, 0, -4) looking along +z at the origin, the way the level frames its bush.
class SceneTest : public RenderFixture {
protected:
    SceneTest() {
        GameObject& object = engine.CreateObject("Main Camera");
        object.SetTag(Camera::MAIN_CAMERA_TAG);
        camera = &object.AddComponent<Camera>();
        // On white, a surface shows by the channels it lacks: green falls to 0 under red or blue,
        // and red falls to 0 under green or blue.
        camera->backgroundColor = {1.0f, 1.0f, 1.0f, 1.0f};
        object.transform().SetPosition({0.0f, 0.0f, -4.0f});
    }

    // Shines along `direction`.
    DirectionalLight& AddLight(const glm::vec3& direction) {
        GameObject& object = engine.CreateObject("Light");
        // The quaternion turns local +z onto the wanted direction, so a light shines along its own
        // +z. This glm constructor expects unit vectors, hence the normalize; callers may pass any
        // length but zero.
        object.transform().SetRotation(glm::quat(glm::vec3(0.0f, 0.0f, 1.0f), glm::normalize(direction)));
        return object.AddComponent<DirectionalLight>();
    }

    // Gives whole pixels counted from the top left, with y growing downwards; the fraction is cut
    // off, not rounded.
    glm::ivec2 ScreenOf(const glm::vec3& world) const {
        glm::vec3 p = camera->WorldToScreenPoint(world);
        return {static_cast<int>(p.x), static_cast<int>(p.y)};
    }

    // Reads the pixel that the world point projects to. The colour is that of whatever was drawn
    // there, so a point slightly inside or behind a surface still samples the surface in front of
    // it.
    Rgba AtWorld(const glm::vec3& world) const {
        glm::ivec2 p = ScreenOf(world);
        return At(p.x, p.y);
    }

    // Borrowed from the object made in the constructor, for tests that project points or change
    // the camera's settings.
    Camera* camera = nullptr;
};

TEST_F(SceneTest, LitSideOfASphereIsClearlyBrighterThanItsShadowSide) {
    AddMesh("Sphere", MeshFactory::UvSphere(1.0f, 32, 24), {0.4f, 0.7f, 0.4f, 1.0f});
    // From the left of the screen (world -x) towards the right.
    AddLight({1.0f, 0.0f, 0.0f});
    Capture();
    // Both points lie inside the unit sphere (0.49 + 0.25 is less than 1), so their pixels fall
    // within its outline. They mirror each other in x, which leaves the light's direction as the
    // difference between them.
    Rgba lit = AtWorld({-0.7f, 0.0f, -0.5f});
    Rgba shadow = AtWorld({0.7f, 0.0f, -0.5f});
    // The lit side must be more than one and a half times as bright, a wide margin that does not
    // depend on exact shading values.
    EXPECT_GT(lit.Brightness(), shadow.Brightness() * 3 / 2) << "lit " << lit << " shadow " << shadow;
    EXPECT_GT(shadow.g, 0) << "the shadow side still gets ambient light";
    EXPECT_GT(lit.g, lit.r) << "the material colour shows through";
    EXPECT_EQ(At(2, 2).Brightness(), 255 * 3) << "background around the sphere";
}

TEST_F(SceneTest, WorldRightAndUpAppearRightAndUpOnScreen) {
    AddMesh("Right", MeshFactory::Box(glm::vec3(0.4f)), RED, {1.0f, 0.0f, 0.0f})
        .GetComponent<MeshRenderer>()
        ->material.lit = false;
    AddMesh("Up", MeshFactory::Box(glm::vec3(0.4f)), BLUE, {0.0f, 1.0f, 0.0f})
        .GetComponent<MeshRenderer>()
        ->material.lit = false;
    Capture();
    glm::ivec2 right = ScreenOf({1.0f, 0.0f, 0.0f});
    glm::ivec2 up = ScreenOf({0.0f, 1.0f, 0.0f});
    // The camera looks at the origin, which lands in the middle of the picture. World +x must
    // therefore fall right of the middle, and world +y above it, which is a smaller y in pixels.
    EXPECT_GT(right.x, width / 2);
    EXPECT_LT(up.y, height / 2);
    EXPECT_EQ(At(right.x, right.y).r, 255);
    EXPECT_EQ(At(up.x, up.y).b, 255);
}

// One creation order of the two spheres; the picture has to come out the same for both.
struct DepthCase {
    const char* name;
    bool nearFirst;
};

// Readable parameter in test names and failure messages.
void PrintTo(const DepthCase& c, std::ostream* os) {
    *os << c.name;
}

class DepthTest : public SceneTest, public ::testing::WithParamInterface<DepthCase> {};

TEST_P(DepthTest, NearerSphereHidesTheOneBehindWhateverTheOrder) {
    // The far sphere's front reaches z = 0 and the near one's z = -1.5. The near sphere is smaller
    // and shifted to the right, so part of the far one stays uncovered on the left.
    auto addFar = [&] { AddMesh("Far", MeshFactory::UvSphere(1.0f), RED, {0.0f, 0.0f, 1.0f}); };
    auto addNear = [&] { AddMesh("Near", MeshFactory::UvSphere(0.5f), BLUE, {0.3f, 0.0f, -1.0f}); };
    if (GetParam().nearFirst) {
        addNear();
        addFar();
    } else {
        addFar();
        addNear();
    }
    AddLight({0.0f, 0.0f, 1.0f});
    Capture();
    // This is the near sphere's front pole. The line of sight through it is at x = 0.6 when it
    // reaches z = 1, still within the far sphere's radius of 1, so both spheres cover this pixel.
    Rgba overlap = AtWorld({0.3f, 0.0f, -1.5f});
    EXPECT_GT(overlap.b, 100) << overlap;
    // The near material has no red at all, so any red here would have come from the far sphere.
    EXPECT_EQ(overlap.r, 0) << overlap;
    // A point on the far sphere's surface: 0.6 across and 0.8 in front of its centre. Its line of
    // sight passes left of the near sphere, which begins at x = -0.2.
    Rgba farOnly = AtWorld({-0.6f, 0.0f, 0.2f});
    EXPECT_GT(farOnly.r, 100) << farOnly;
    EXPECT_EQ(farOnly.b, 0) << farOnly;
}

INSTANTIATE_TEST_SUITE_P(Orders, DepthTest,
                         ::testing::Values(DepthCase{"NearCreatedFirst", true},
                                           DepthCase{"FarCreatedFirst", false}),
                         [](const ::testing::TestParamInfo<DepthCase>& p) {
                             // gtest makes this string part of the test's name, so case names must
                             // be unique and free of spaces and punctuation.
                             return std::string(p.param.name);
                         });

TEST_F(SceneTest, TransparentMeshBlendsWithWhatIsBehindIt) {
    // Created before the opaque box, so only the pass order puts it on top.
    AddMesh("Glass", MeshFactory::Box({1.0f, 1.0f, 0.2f}), {0.0f, 0.0f, 1.0f, 0.5f})
        .GetComponent<MeshRenderer>()
        ->material.lit = false;
    AddMesh("Back", MeshFactory::Box({3.0f, 3.0f, 0.2f}), RED, {0.0f, 0.0f, 1.0f})
        .GetComponent<MeshRenderer>()
        ->material.lit = false;
    Capture();
    Rgba mixed = At(width / 2, height / 2);
    // Half blue over pure red leaves 255 * 0.5 = 127.5 in both channels; the tolerance absorbs
    // rounding.
    EXPECT_NEAR(mixed.r, 128, 3) << mixed;
    EXPECT_NEAR(mixed.b, 128, 3) << mixed;
    // On the front face of the back box but outside the glass: the line of sight is at about x =
    // 0.96 where it passes the glass, whose half width is 0.5.
    Rgba plain = AtWorld({1.2f, 1.2f, 0.9f});
    EXPECT_EQ(plain.r, 255) << plain;
    EXPECT_EQ(plain.b, 0) << plain;
}

TEST_F(SceneTest, TransparentMeshesDrawBackToFront) {
    auto addPane = [&](const char* name, const glm::vec4& color, float z) {
        AddMesh(name, MeshFactory::Box({2.0f, 2.0f, 0.1f}), color, {0.0f, 0.0f, z})
            .GetComponent<MeshRenderer>()
            ->material.lit = false;
    };
    // The nearer pane is created first, so drawing in creation order would blend the two the wrong
    // way round.
    addPane("Front", {0.0f, 1.0f, 0.0f, 0.5f}, -1.0f);
    addPane("Back", {1.0f, 0.0f, 0.0f, 0.5f}, 0.5f);
    Capture();
    // Back red over white, then front green over that; the other order would give (191, 128, 64).
    Rgba c = At(width / 2, height / 2);
    // Half red over white gives (255, 128, 128), and half green over that gives (128, 191, 64).
    // Green and red swap their values if the order is wrong.
    EXPECT_NEAR(c.r, 128, 3) << c;
    EXPECT_NEAR(c.g, 191, 3) << c;
    EXPECT_NEAR(c.b, 64, 3) << c;
}

// A tilt about the x axis and whether the plane's front then faces the camera. An untilted plane
// faces +y: -90 degrees turns that to -z, towards the camera, and 90 degrees turns it to +z, away
// from it.
struct FacingCase {
    const char* name;
    float tiltDegrees;
    bool visible;
};

// Readable parameter in test names and failure messages.
void PrintTo(const FacingCase& c, std::ostream* os) {
    *os << c.name;
}

class BackFaceTest : public SceneTest, public ::testing::WithParamInterface<FacingCase> {};

TEST_P(BackFaceTest, OnlyFacesTurnedTowardsTheCameraAreDrawn) {
    auto& plane = AddMesh("Plane", MeshFactory::Plane(2.0f, 2.0f), RED);
    plane.GetComponent<MeshRenderer>()->material.lit = false;
    plane.transform().SetRotation(
        glm::angleAxis(glm::radians(GetParam().tiltDegrees), glm::vec3(1.0f, 0.0f, 0.0f)));
    Capture();
    Rgba centre = At(width / 2, height / 2);
    if (GetParam().visible) {
        // Green decides, because red is 255 both in the plane's colour and in the white
        // background.
        EXPECT_EQ(centre.g, 0) << centre;
    } else {
        EXPECT_EQ(centre.g, 255) << centre;
    }
}

INSTANTIATE_TEST_SUITE_P(Facings, BackFaceTest,
                         ::testing::Values(FacingCase{"FacingTheCamera", -90.0f, true},
                                           FacingCase{"FacingAway", 90.0f, false}),
                         [](const ::testing::TestParamInfo<FacingCase>& p) {
                             return std::string(p.param.name);
                         });

TEST_F(SceneTest, VertexColoursMultiplyTheMaterialAndChangesUploadWithTheVersion) {
    auto mesh = MeshFactory::Box(glm::vec3(1.5f));
    // There must be one colour per vertex. The material is white, so the product is the vertex
    // colour itself.
    mesh->colors.assign(mesh->vertices.size(), glm::vec4(1.0f, 0.0f, 0.0f, 1.0f));
    mesh->MarkChanged();
    AddMesh("Box", mesh, {1.0f, 1.0f, 1.0f, 1.0f}).GetComponent<MeshRenderer>()->material.lit = false;
    Capture();
    EXPECT_EQ(At(width / 2, height / 2).r, 255);

    mesh->colors.assign(mesh->vertices.size(), glm::vec4(0.0f, 0.0f, 1.0f, 1.0f));
    Capture();
    EXPECT_EQ(At(width / 2, height / 2).r, 255) << "an unmarked edit keeps the uploaded copy";

    mesh->MarkChanged();
    Capture();
    Rgba c = At(width / 2, height / 2);
    // Only now has the blue list reached the GPU; red at 0 shows that nothing of the first upload
    // is left.
    EXPECT_EQ(c.r, 0) << c;
    EXPECT_EQ(c.b, 255) << c;
}

// The pass sends colour, lighting and the vertex array only when they change; one shared mesh drawn in turn
// with other colours, lit and unlit, must still show each object's own.
TEST_F(SceneTest, OneMeshDrawnInTurnWithOtherMaterialsShowsEachObjectsOwn) {
    auto mesh = MeshFactory::UvSphere(0.5f, 16, 12);
    const glm::vec3 places[] = {{-1.2f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.5f}, {1.2f, 0.0f, 1.0f}};
    const glm::vec4 colors[] = {RED, GREEN, RED};
    for (int i = 0; i < 3; ++i) {
        GameObject& object = AddMesh("Sphere", mesh, colors[i], places[i]);
        // Lit, unlit, lit: the shared mesh needs both the lighting and the colour switched for the
        // middle sphere and switched back for the last one.
        object.GetComponent<MeshRenderer>()->material.lit = i != 1;
    }
    Capture();
    const Rgba left = AtWorld(places[0]);
    const Rgba middle = AtWorld(places[1]);
    const Rgba right = AtWorld(places[2]);
    EXPECT_GT(left.r, 100) << left;
    EXPECT_LT(left.g, 40) << left;
    EXPECT_EQ(middle.r, 0) << middle;
    EXPECT_EQ(middle.g, 255) << middle;
    // The outer spheres share a colour but are seen from different angles. Exact equality
    // therefore relies on this test adding no directional light, which could shade the two
    // differently.
    EXPECT_EQ(right.r, left.r) << right;
    EXPECT_LT(right.g, 40) << right;
}

// Flat surfaces may be lit per vertex: the same colour as per pixel, drawn between per-pixel and unlit
// meshes whose colours each program must keep apart.
TEST_F(SceneTest, AFlatSurfaceLitPerVertexShowsTheColourItHasLitPerPixel) {
    AddLight({0.3f, -0.5f, 1.0f});
    const glm::vec4 leaf{0.4f, 0.7f, 0.3f, 1.0f};
    struct Square {
        float x;
        glm::vec4 color;
        bool lit;
        bool litPerVertex;
    };
    // The squares are 0.8 wide and stand 1 apart, so the gaps keep each sample at a square's
    // centre clear of its neighbours. The first two differ only in how they are lit.
    const Square squares[] = {{-1.5f, leaf, true, false},
                              {-0.5f, leaf, true, true},
                              {0.5f, RED, true, false},
                              {1.5f, BLUE, false, false}};
    for (const Square& square : squares) {
        GameObject& object =
            AddMesh("Square", MeshFactory::Plane(0.8f, 0.8f), square.color, {square.x, 0.0f, 0.0f});
        // Turns the plane's front from +y to -z, towards the camera; otherwise it would be seen
        // edge on.
        object.transform().SetRotation(glm::angleAxis(glm::radians(-90.0f), glm::vec3(1.0f, 0.0f, 0.0f)));
        auto& material = object.GetComponent<MeshRenderer>()->material;
        material.lit = square.lit;
        material.litPerVertex = square.litPerVertex;
    }
    Capture();
    const Rgba perPixel = AtWorld({-1.5f, 0.0f, 0.0f});
    const Rgba perVertex = AtWorld({-0.5f, 0.0f, 0.0f});
    const Rgba red = AtWorld({0.5f, 0.0f, 0.0f});
    const Rgba blue = AtWorld({1.5f, 0.0f, 0.0f});
    // A flat square has the same normal at all its corners, so blending the corner colours gives
    // what lighting each pixel gives. One step of difference is left for rounding.
    EXPECT_NEAR(perVertex.r, perPixel.r, 1) << perVertex << " against " << perPixel;
    EXPECT_NEAR(perVertex.g, perPixel.g, 1) << perVertex << " against " << perPixel;
    EXPECT_NEAR(perVertex.b, perPixel.b, 1) << perVertex << " against " << perPixel;
    EXPECT_GT(red.r, 100) << red;
    EXPECT_EQ(red.g, 0) << red;
    EXPECT_EQ(blue.b, 255) << "unlit shows its colour as is: " << blue;
    EXPECT_EQ(blue.r + blue.g, 0) << blue;
}

TEST_F(SceneTest, ASphereLitPerVertexStillHasALitAndAShadowSide) {
    // Here the normals do vary between vertices, so the shade is blended across each triangle. The
    // samples and limits are those of the per-pixel sphere test.
    AddMesh("Sphere", MeshFactory::UvSphere(1.0f, 32, 24), {0.4f, 0.7f, 0.4f, 1.0f})
        .GetComponent<MeshRenderer>()
        ->material.litPerVertex = true;
    AddLight({1.0f, 0.0f, 0.0f});
    Capture();
    const Rgba lit = AtWorld({-0.7f, 0.0f, -0.5f});
    const Rgba shadow = AtWorld({0.7f, 0.0f, -0.5f});
    EXPECT_GT(lit.Brightness(), shadow.Brightness() * 3 / 2) << "lit " << lit << " shadow " << shadow;
    EXPECT_GT(shadow.g, 0) << "the shadow side still gets ambient light";
}

TEST_F(SceneTest, TrianglesWithIndicesOutsideTheVertexListAreDropped) {
    auto mesh = MeshFactory::Box(glm::vec3(1.5f));
    mesh->triangles.insert(mesh->triangles.end(), {0u, 1u, 999999u});
    mesh->MarkChanged();
    AddMesh("Box", mesh, RED).GetComponent<MeshRenderer>()->material.lit = false;
    Capture();
    // Six faces of two triangles each; the added triangle is missing from the count as well as
    // from the picture.
    EXPECT_EQ(render.LastStats().triangles, 12u);
    EXPECT_EQ(At(width / 2, height / 2).r, 255);
}

TEST_F(SceneTest, CullingMaskAndDepthLetTwoCamerasAtOnePlaceDrawTheirOwnLayers) {
    auto& world = AddMesh("World", MeshFactory::Box({3.0f, 3.0f, 0.2f}), RED, {0.0f, 0.0f, 1.0f});
    world.GetComponent<MeshRenderer>()->material.lit = false;
    auto& marker = AddMesh("Marker", MeshFactory::Box({0.5f, 0.5f, 0.2f}), BLUE, {0.0f, 0.0f, 2.0f});
    marker.GetComponent<MeshRenderer>()->material.lit = false;
    marker.SetLayer(5);
    // A mask has one bit per layer, so this shows the main camera every layer but 5, while the
    // overlay camera's mask below has that bit alone.
    camera->cullingMask = ~(1u << 5);

    GameObject& overlayObject = engine.CreateObject("Overlay Camera");
    overlayObject.transform().SetPosition(camera->transform().Position());
    Camera& overlay = overlayObject.AddComponent<Camera>();
    overlay.cullingMask = 1u << 5;
    // Keeps the colours the main camera has drawn and clears just the depth, so the marker at z =
    // 2 is not hidden by the box at z = 1.
    overlay.clearFlags = CameraClearFlags::DepthOnly;
    overlay.depth = 1.0f;
    Capture();
    // The marker is behind the red box, but its camera draws later with a cleared depth buffer.
    Rgba centre = At(width / 2, height / 2);
    EXPECT_EQ(centre.b, 255) << centre;
    EXPECT_EQ(centre.r, 0) << centre;
    EXPECT_EQ(render.LastStats().cameras, 2u);

    overlay.SetEnabled(false);
    Capture();
    EXPECT_EQ(At(width / 2, height / 2).r, 255) << "the main camera leaves layer 5 out";
}

TEST_F(SceneTest, ParticlesShowAsRoundQuadsInTheirColour) {
    GameObject& effect = engine.CreateObject("Effect");
    auto& particles = effect.AddComponent<ParticleSystem>();
    // Without speed or gravity the particle stays at the effect's origin, where the test looks for
    // it. Equal start and end colours make its age irrelevant too.
    particles.startSpeedMin = particles.startSpeedMax = 0.0f;
    particles.gravity = glm::vec3(0.0f);
    particles.startSize = 1.0f;
    particles.startColor = GREEN;
    particles.endColor = GREEN;
    particles.Emit(1);
    Capture();
    glm::ivec2 centre = ScreenOf({0.0f, 0.0f, 0.0f});
    Rgba middle = At(centre.x, centre.y);
    EXPECT_EQ(middle.g, 255) << middle;
    EXPECT_EQ(middle.r, 0) << middle;
    // The quad reaches 0.5 from its centre along each axis. This corner is about 0.69 away, inside
    // the square but outside the circle, so the white background must show.
    glm::ivec2 corner = ScreenOf({0.49f, 0.49f, 0.0f});
    EXPECT_EQ(At(corner.x, corner.y).r, 255) << "the quad's corner is cut away";
}

class OverlayTest : public SceneTest {};

TEST_F(OverlayTest, QuadsDrawOverTheScene) {
    AddMesh("Box", MeshFactory::Box(glm::vec3(2.0f)), RED).GetComponent<MeshRenderer>()->material.lit = false;
    render.AddOverlayPass(0, [](Renderer2D& r) {
        // Half the quad's 20 pixels are taken off the screen's middle, which centres it there.
        float x = static_cast<float>(r.ScreenWidth()) / 2.0f - 10.0f;
        float y = static_cast<float>(r.ScreenHeight()) / 2.0f - 10.0f;
        r.DrawQuad({x, y, 20.0f, 20.0f}, nullptr, BLUE);
    });
    Capture();
    Rgba centre = At(width / 2, height / 2);
    EXPECT_EQ(centre.b, 255) << centre;
    EXPECT_EQ(centre.r, 0) << centre;
    EXPECT_EQ(At(width / 2 + 15, height / 2).r, 255) << "outside the quad the box shows";
}

TEST_F(OverlayTest, QuadRectIsInPixelsFromTheTopLeft) {
    render.AddOverlayPass(0, [](Renderer2D& r) { r.DrawQuad({10.0f, 20.0f, 30.0f, 5.0f}, nullptr, RED); });
    Capture();
    // The rectangle covers columns 10 to 39 and rows 20 to 24; its far edges, 10 + 30 and 20 + 5,
    // are already outside. The checks take two opposite corners and then the pixel just beyond
    // each side.
    EXPECT_EQ(At(10, 20).g, 0);
    EXPECT_EQ(At(39, 24).g, 0);
    EXPECT_EQ(At(9, 20).g, 255);
    EXPECT_EQ(At(40, 20).g, 255);
    EXPECT_EQ(At(10, 19).g, 255);
    EXPECT_EQ(At(10, 25).g, 255);
}

TEST_F(OverlayTest, TexturedQuadSamplesThePictureTopDownAndTints) {
    // Left red, right green on the top row; blue, white underneath.
    auto texture = Texture::FromPixels(
        2, 2,
        std::vector<std::uint8_t>{255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255}.data());
    // The callback runs inside Capture and holds the texture by reference, so the texture has to
    // live until the last Capture of the test.
    render.AddOverlayPass(0, [&](Renderer2D& r) {
        r.DrawQuad({0.0f, 0.0f, 80.0f, 80.0f}, texture.get());
        r.DrawQuad({80.0f, 0.0f, 80.0f, 80.0f}, texture.get(), {1.0f, 1.0f, 1.0f, 0.5f});
        // Only the right half of the picture, stretched.
        r.DrawQuad({0.0f, 80.0f, 80.0f, 80.0f}, texture.get(), glm::vec4(1.0f), {0.5f, 0.0f, 0.5f, 1.0f});
    });
    Capture();
    EXPECT_EQ(At(5, 5).r, 255);
    EXPECT_EQ(At(5, 5).g, 0);
    EXPECT_EQ(At(75, 5).g, 255);
    EXPECT_EQ(At(75, 5).r, 0);
    EXPECT_EQ(At(5, 75).b, 255);
    EXPECT_EQ(At(5, 75).r, 0);
    // Five pixels into the second quad, on the red texel. At half opacity over white, red stays
    // 255 while green rises to about 128.
    Rgba faded = At(85, 5);
    EXPECT_NEAR(faded.g, 128, 2) << faded;
    EXPECT_NEAR(faded.r, 255, 2) << faded;
    // The third quad starts at u = 0.5, so its top shows green throughout; near its right edge u
    // is about 0.97.
    EXPECT_EQ(At(75, 85).g, 255);
    EXPECT_EQ(At(75, 85).r, 0);
    EXPECT_TRUE(texture->IsUploaded());
}

TEST_F(OverlayTest, PassesDrawBySortKeyAndRemovedPassesStop) {
    const ScreenRect all{0.0f, 0.0f, 160.0f, 160.0f};
    render.AddOverlayPass(10, [&](Renderer2D& r) { r.DrawQuad(all, nullptr, BLUE); });
    // Added after the blue pass but with a lower key, so it is drawn first and covered. The
    // returned number identifies the pass for RemoveOverlayPass.
    int red = render.AddOverlayPass(-5, [&](Renderer2D& r) { r.DrawQuad(all, nullptr, RED); });
    render.AddOverlayPass(10, [&](Renderer2D& r) { r.DrawQuad({0.0f, 0.0f, 10.0f, 10.0f}, nullptr, GREEN); });
    Capture();
    EXPECT_EQ(At(80, 80).b, 255) << "key 10 over key -5";
    EXPECT_EQ(At(5, 5).g, 255) << "same key: added later draws later";

    render.RemoveOverlayPass(red);
    int calls = 0;
    render.AddOverlayPass(0, [&](Renderer2D&) { ++calls; });
    Capture();
    // The count equals the one frame drawn since the pass was added: a pass runs once per frame.
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(At(80, 80).b, 255);
}

TEST_F(OverlayTest, AThrowingPassIsLoggedAndTheOthersStillDraw) {
    LogCapture log;
    // The lower key makes the throwing pass run first, so the red quad shows only if the frame
    // carries on after the exception.
    render.AddOverlayPass(0, [](Renderer2D&) { throw std::runtime_error("bad widget"); });
    render.AddOverlayPass(1, [](Renderer2D& r) { r.DrawQuad({0.0f, 0.0f, 20.0f, 20.0f}, nullptr, RED); });
    Capture();
    EXPECT_EQ(At(5, 5).g, 0);
    EXPECT_EQ(log.Count(LogLevel::ERROR, "bad widget"), 1u);
}

TEST_F(OverlayTest, AQuadNoPixelShowsIsLeftOutAndItsPictureNeverRead) {
    const std::filesystem::path path =
        std::filesystem::path(ORVANTA_BINARY_DIR) / "test-output" / "unseen.png";
    std::filesystem::create_directories(path.parent_path());
    const std::vector<std::uint8_t> white{255, 255, 255, 255};
    ASSERT_TRUE(PngFile::Write(path.string(), 1, 1, white.data()));
    // Three textures of the same file, so that each one's loading state can be observed by itself.
    const auto belowTheScissor = Texture::FromFile(path.string());
    const auto offScreen = Texture::FromFile(path.string());
    const auto turnedIntoView = Texture::FromFile(path.string());
    render.AddOverlayPass(0, [&](Renderer2D& r) {
        // Spans x from -50 to -10, wholly left of the screen.
        r.DrawQuad({-50.0f, 10.0f, 40.0f, 40.0f}, offScreen.get());
        // Upright this tall, thin quad stands left of the screen; turned a quarter it lies across its edge.
        r.DrawQuad({-12.0f, 40.0f, 10.0f, 80.0f}, turnedIntoView.get(), RED, {0, 0, 1, 1}, 1.5707964f);
        r.SetScissor({0.0f, 0.0f, 160.0f, 100.0f});
        // The scissor ends at row 100, exactly where this quad begins, so the two share no pixel.
        r.DrawQuad({0.0f, 100.0f, 40.0f, 40.0f}, belowTheScissor.get());
        r.ClearScissor();
    });
    Capture();
    // Neither uploaded nor decoded: the file's pixels were not even read into memory.
    EXPECT_FALSE(offScreen->IsUploaded() || offScreen->HasPixels());
    EXPECT_FALSE(belowTheScissor->IsUploaded() || belowTheScissor->HasPixels());
    EXPECT_TRUE(turnedIntoView->IsUploaded());
    EXPECT_EQ(At(20, 80).g, 0) << "the turned quad is drawn";
    EXPECT_GT(At(20, 60).g, 0) << "and only where it lies";
}

TEST_F(OverlayTest, ScissorClipsQuadsAndSameTextureQuadsShareADrawCall) {
    auto texture = Texture::FromPixels(1, 1, std::vector<std::uint8_t>{0, 0, 255, 255}.data());
    render.AddOverlayPass(0, [&](Renderer2D& r) {
        r.DrawQuad({0.0f, 0.0f, 40.0f, 40.0f}, texture.get());
        r.DrawQuad({40.0f, 0.0f, 40.0f, 40.0f}, texture.get());
        r.SetScissor({100.0f, 100.0f, 20.0f, 20.0f});
        // Covers 90 to 150 on both axes, of which the scissor lets through 100 to 120. The points
        // 95 and 125 checked below are inside the quad but on either side of that window.
        r.DrawQuad({90.0f, 90.0f, 60.0f, 60.0f}, nullptr, RED);
        r.ClearScissor();
        r.DrawQuad({0.0f, 140.0f, 10.0f, 10.0f}, nullptr, RED);
    });
    Capture();
    EXPECT_EQ(At(110, 110).g, 0) << "inside the scissor";
    EXPECT_EQ(At(95, 95).g, 255) << "clipped away";
    EXPECT_EQ(At(125, 125).g, 255) << "clipped away";
    EXPECT_EQ(At(5, 145).g, 0) << "scissor cleared";
    // Two blue quads in one call, the clipped red one, then the unclipped red one.
    EXPECT_EQ(render.LastStats().drawCalls, 3u);
}

TEST_F(SceneTest, ScreenshotWritesAPngWithTheFramesPixels) {
    AddMesh("Sphere", MeshFactory::IcoSphere(1.2f, 3), {0.9f, 0.5f, 0.2f, 1.0f});
    AddLight({0.5f, -1.0f, 1.0f});
    render.AddOverlayPass(0, [](Renderer2D& r) { r.DrawQuad({0.0f, 0.0f, 30.0f, 10.0f}, nullptr, BLUE); });
    std::filesystem::path path =
        std::filesystem::path(ORVANTA_BINARY_DIR) / "test-output" / "render-screenshot.png";
    std::filesystem::create_directories(path.parent_path());
    // A picture left by an earlier run must not be mistaken for this one's.
    std::filesystem::remove(path);

    ASSERT_TRUE(render.Screenshot(path.string()));
    Capture();
    std::string error;
    const auto loaded = PngFile::Read(path.string(), &error);
    ASSERT_TRUE(loaded.has_value()) << error;
    ASSERT_EQ(loaded->width, width);
    ASSERT_EQ(loaded->height, height);
    // Compared as a single bool, so a difference is reported as one sentence and not as a list of
    // bytes.
    EXPECT_TRUE(loaded->rgba == pixels) << "the screenshot file differs from the frame's pixels";
    EXPECT_EQ(At(2, 2).b, 255) << "row 0 of the picture is the top of the screen";
}

TEST_F(SceneTest, ScreenshotToAnUnwritablePathFailsAndLogs) {
    LogCapture log;
    EXPECT_FALSE(render.Screenshot("/nonexistent-folder/shot.png"));
    EXPECT_EQ(log.Count(LogLevel::ERROR, "Screenshot"), 1u);
}

// What a lost WebGL context leaves behind: every GL name of the context is gone.
void DropEveryGlObject() {
    // Tries the names 1 to 511, as 0 is never an object in GL. Each kind of object has its own
    // numbering, so one number may be a texture and a buffer at once; that is why every check runs
    // for every name.
    for (GLuint name = 1; name < 512; ++name) {
        if (glIsTexture(name)) {
            glDeleteTextures(1, &name);
        }
        if (glIsBuffer(name)) {
            glDeleteBuffers(1, &name);
        }
        if (glIsVertexArray(name)) {
            glDeleteVertexArrays(1, &name);
        }
        if (glIsProgram(name)) {
            glDeleteProgram(name);
        }
        if (glIsFramebuffer(name)) {
            glDeleteFramebuffers(1, &name);
        }
        if (glIsRenderbuffer(name)) {
            glDeleteRenderbuffers(1, &name);
        }
    }
}

TEST_F(OverlayTest, ALostContextDrawsNothingAndAfterItsReturnTheSameFrameAgain) {
    AddMesh("Box", MeshFactory::Box(glm::vec3(1.0f)), RED);
    AddLight({0.0f, 0.0f, 1.0f});
    auto texture = Texture::FromPixels(1, 1, std::vector<std::uint8_t>{0, 0, 255, 255}.data());
    render.AddOverlayPass(0, [&](Renderer2D& r) { r.DrawQuad({0.0f, 0.0f, 40.0f, 40.0f}, texture.get()); });
    Capture();
    // A copy, because the next successful Capture replaces the pixels.
    const std::vector<std::uint8_t> before = pixels;
    ASSERT_EQ(At(5, 5).b, 255);

    // The objects go first and the render system is told afterwards, so it meets names that are
    // already dead.
    DropEveryGlObject();
    render.ContextLost();
    EXPECT_FALSE(render.Draws());
    EXPECT_THROW(Capture(), std::runtime_error);
    // Unlike Capture, an ordinary frame has to pass without an exception while the context is
    // lost.
    engine.RunOneFrame();

    render.ContextRestored();
    EXPECT_TRUE(render.Draws());
    // Nothing is added to the scene again: the mesh, the light and the overlay pass are the ones
    // from before the loss.
    Capture();
    EXPECT_EQ(pixels, before) << "the passes, the shader programs and the texture are made again";
}

TEST(RenderSystemWithoutContextTest, DrawsNothingAndCannotCapture) {
    Engine engine;
    auto& render = engine.AddSystem(std::make_unique<RenderSystem>(nullptr));
    // With a camera in place, a count of 0 cameras means that drawing was skipped and not that
    // there was nothing to draw with.
    engine.CreateObject("Camera").AddComponent<Camera>();
    engine.RunOneFrame();
    EXPECT_EQ(render.LastStats().cameras, 0u);
    LogCapture log;
    EXPECT_FALSE(render.Screenshot("never.png"));
    EXPECT_EQ(log.Count(LogLevel::ERROR, "Screenshot"), 1u);
}

} // namespace
} // namespace engine
