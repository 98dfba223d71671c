/*
 * Builds the test scene in code and hooks it into the engine. Registering hands BuildDemoScene to
 * the scene manager under a build index; starting the scene later asks for that index, so
 * registration has to come first. The builder makes the world before the interface, because the
 * regrow button and the status line are wired to the cluster that the world step creates. From
 * then on the cluster is the meeting point: the spheres are its children, the button calls it, and
 * the script's state field is read from it.
 */
#include "DemoScene.h"

#include "DemoAssets.h"
#include "DemoCluster.h"
#include "DemoSphere.h"

#include "engine/core/Engine.h"
#include "engine/core/EngineLog.h"
#include "engine/core/MeshFilter.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/SphereCollider.h"
#include "engine/platform/ScriptRunner.h"
#include "engine/render/Camera.h"
#include "engine/render/DirectionalLight.h"
#include "engine/render/MeshFactory.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <glm/gtc/quaternion.hpp>

#include <cmath>
#include <string>

namespace ov::app {

namespace {

// One row of the table below. The position is local to the cluster, and the radius becomes the
// object's scale, because mesh and collider are both made with radius 1.
struct SphereSetup {
    const char* name;
    glm::vec3 position;
    float radius;
    glm::vec4 color;
};

// Soft, bright colours on a pale background. The mint sphere stands in front of the coral one and is drawn
// before it, so only the depth buffer can keep the coral from covering it; the lilac one sits low, partly
// behind the regrow button.
constexpr SphereSetup SPHERES[] = {
    {"MintSphere", {-0.55f, 0.55f, -1.1f}, 0.9f, {0.45f, 0.85f, 0.68f, 1.0f}},
    {"CoralSphere", {0.55f, 1.0f, 1.2f}, 1.05f, {0.98f, 0.50f, 0.45f, 1.0f}},
    {"SkySphere", {-1.7f, 2.1f, 0.3f}, 0.7f, {0.45f, 0.70f, 0.98f, 1.0f}},
    {"ButterSphere", {1.8f, 2.4f, 0.0f}, 0.65f, {1.0f, 0.84f, 0.38f, 1.0f}},
    {"PeachSphere", {1.7f, -0.9f, -0.2f}, 0.75f, {1.0f, 0.70f, 0.50f, 1.0f}},
    {"RoseSphere", {-1.8f, -0.8f, 0.4f}, 0.7f, {0.96f, 0.58f, 0.78f, 1.0f}},
    {"LilacSphere", {0.0f, -2.7f, 0.2f}, 0.85f, {0.72f, 0.62f, 0.96f, 1.0f}},
};

constexpr glm::vec4 BACKGROUND{0.97f, 0.95f, 0.91f, 1.0f};
constexpr glm::vec4 INK{0.27f, 0.21f, 0.33f, 1.0f};
constexpr glm::vec4 SOFT_INK{0.40f, 0.35f, 0.46f, 1.0f};
constexpr glm::vec2 BUTTON_SIZE{620.0f, 170.0f};
// Less than half the button's height of 170, so 50 units of straight side remain between the two
// rounded corners.
constexpr float BUTTON_CORNER = 60.0f;
// Both distances run from the canvas bottom to an element's lower edge. The status band is 70 high
// and spans 120 to 190, the button is 170 high and spans 230 to 400, which leaves a gap of 40.
constexpr float BUTTON_FROM_BOTTOM = 230.0f;
constexpr float STATUS_FROM_BOTTOM = 120.0f;
constexpr float TITLE_FONT = 76.0f;
constexpr float HINT_FONT = 42.0f;
constexpr float BUTTON_FONT = 52.0f;

// The rotation that turns +z (a light's forward) to the given direction.
glm::quat FacingAlong(const glm::vec3& direction) {
    // The direction may have any length but zero, and must not lie along the z axis, where the
    // cross product vanishes and gives no axis to turn about. For the sun's {0.55, -0.65, 0.55}
    // the normalised z is about 0.54, a turn of some 57 degrees.
    const glm::vec3 from{0.0f, 0.0f, 1.0f};
    const glm::vec3 to = glm::normalize(direction);
    // Rounding can push the dot product of two unit vectors slightly past 1, where acos gives NaN;
    // the clamp prevents that.
    return glm::angleAxis(std::acos(glm::clamp(glm::dot(from, to), -1.0f, 1.0f)),
                          glm::normalize(glm::cross(from, to)));
}

engine::Text& AddText(engine::Engine& engine, engine::GameObject& parent, const std::string& name,
                      const std::string& text, float fontSize, bool bold, const glm::vec4& color) {
    engine::GameObject& object = engine.CreateObject(name, &parent.transform());
    engine::RectTransform::Of(object);
    auto& label = object.AddComponent<engine::Text>();
    label.SetText(text);
    label.fontSize = fontSize;
    label.bold = bold;
    label.SetColor(color);
    label.horizontalAlign = engine::TextHorizontalAlign::CENTER;
    label.verticalAlign = engine::TextVerticalAlign::MIDDLE;
    // Labels let the pointer through, so a drag that begins on the title can still reach the
    // spheres and a press on the button's label reaches the button.
    label.raycastTarget = false;
    return label;
}

// A band across the canvas at its top (edge 0) or bottom (edge 1), `offset` canvas units down from there.
void PlaceBand(engine::Text& text, float edge, float offset, float height) {
    engine::RectTransform& rect = text.rectTransform();
    rect.SetAnchors({0.0f, edge}, {1.0f, edge});
    // With the pivot on the same edge as the anchors, the band grows inwards from there. At the
    // bottom the offset has to be negative to lift it: -120 puts the lower edge 120 units above
    // the canvas bottom.
    rect.pivot = {0.5f, edge};
    rect.anchoredPosition = {0.0f, offset};
    // The anchors span the full width, so the x value is added to it: -80 leaves a margin of 40 on
    // each side.
    rect.sizeDelta = {-80.0f, height};
}

// Sets `cluster` on every path, which the caller relies on when it dereferences the pointer. The
// ambient light alone is optional and is skipped when the engine has no render system.
void BuildWorld(engine::Engine& engine, DemoCluster*& cluster) {
    if (auto* render = engine.GetSystem<engine::RenderSystem>()) {
        // A bright sky and a warm bounce keep the shadow sides soft instead of grey.
        render->ambientSky = {0.64f, 0.64f, 0.68f};
        render->ambientGround = {0.50f, 0.46f, 0.44f};
    }

    engine::GameObject& cameraObject = engine.CreateObject("MainCamera");
    cameraObject.SetTag(engine::Camera::MAIN_CAMERA_TAG);
    cameraObject.transform().SetPosition({0.0f, 0.0f, -11.0f});
    auto& camera = cameraObject.AddComponent<engine::Camera>();
    camera.fieldOfView = 50.0f;
    camera.backgroundColor = BACKGROUND;

    // From the upper left, in front: the lit sides face the viewer's upper left.
    engine::GameObject& sun = engine.CreateObject("Sun");
    sun.transform().SetRotation(FacingAlong({0.55f, -0.65f, 0.55f}));
    auto& light = sun.AddComponent<engine::DirectionalLight>();
    light.color = {1.0f, 0.97f, 0.92f};
    light.intensity = 0.6f;

    engine::GameObject& root = engine.CreateObject(DEMO_CLUSTER);
    cluster = &root.AddComponent<DemoCluster>();
    // One unit mesh is shared by all the spheres; they differ in scale and material colour.
    const auto mesh = engine::MeshFactory::UvSphere(1.0f, 40, 28);
    for (const SphereSetup& setup : SPHERES) {
        // The spheres must be direct children of the root, since a clicked sphere looks for the
        // cluster on its immediate parent.
        engine::GameObject& object = engine.CreateObject(setup.name, &root.transform());
        object.transform().SetLocalPosition(setup.position);
        object.transform().SetLocalScale(glm::vec3(setup.radius));
        object.AddComponent<engine::MeshFilter>().mesh = mesh;
        object.AddComponent<engine::MeshRenderer>().material.color = setup.color;
        object.AddComponent<engine::SphereCollider>().SetRadius(1.0f);
        auto& sphere = object.AddComponent<DemoSphere>();
        // The sphere keeps its own colour and full radius because popping and regrowing animate
        // the live scale and alpha; these copies are what it returns to.
        sphere.color = setup.color;
        sphere.radius = setup.radius;
    }
}

void BuildUi(engine::Engine& engine, DemoCluster& cluster) {
    engine::GameObject& canvas = engine.CreateObject("DemoCanvas");
    canvas.AddComponent<engine::Canvas>();

    PlaceBand(AddText(engine, canvas, DEMO_TITLE, "Orvanta renderer test", TITLE_FONT, true, INK), 0.0f,
              110.0f, 120.0f);
    PlaceBand(AddText(engine, canvas, "DemoHint", "Drag to turn the spheres, tap one to pop it", HINT_FONT,
                      false, SOFT_INK),
              0.0f, 240.0f, 70.0f);
    engine::Text& status = AddText(engine, canvas, "DemoStatus", "", HINT_FONT, false, SOFT_INK);
    PlaceBand(status, 1.0f, -STATUS_FROM_BOTTOM, 70.0f);

    engine::GameObject& buttonObject = engine.CreateObject(DEMO_REGROW_BUTTON, &canvas.transform());
    engine::RectTransform& rect = engine::RectTransform::Of(buttonObject);
    // Both anchors meet in one point, so sizeDelta is the button's size itself, not a difference
    // from the canvas width as in PlaceBand.
    rect.anchorMin = rect.anchorMax = {0.5f, 1.0f};
    rect.pivot = {0.5f, 1.0f};
    rect.anchoredPosition = {0.0f, -BUTTON_FROM_BOTTOM};
    rect.sizeDelta = BUTTON_SIZE;
    auto& image = buttonObject.AddComponent<engine::Image>();
    // The texture is made at the button's own size, so its corners are not stretched.
    image.SetTexture(DemoAssets::RoundedRect(static_cast<int>(BUTTON_SIZE.x), static_cast<int>(BUTTON_SIZE.y),
                                             BUTTON_CORNER));
    auto& button = buttonObject.AddComponent<engine::Button>();
    // A warm press tint instead of a grey one. The cluster greys the face itself while nothing is popped;
    // the disabled tint stays opaque, or the sphere behind would show through as part of the button.
    button.pressedColor = {0.9f, 0.8f, 0.74f, 1.0f};
    button.disabledColor = glm::vec4(1.0f);
    engine::Text& label =
        AddText(engine, buttonObject, "RegrowLabel", "Regrow spheres", BUTTON_FONT, true, INK);
    label.rectTransform().Stretch();

    // The listener holds no ownership. It checks both that the cluster still exists and that it is
    // not marked destroyed, since an object kept by another shared pointer can outlive its
    // destruction in the scene. The cast back is sound because the pointer was taken from a
    // DemoCluster.
    std::weak_ptr<engine::Component> target = cluster.weak_from_this();
    button.onClick.AddListener([target] {
        if (auto locked = target.lock(); locked && !locked->IsDestroyed()) {
            static_cast<DemoCluster&>(*locked).RegrowAll();
        }
    });
    cluster.SetControls(&button, &status);
}

void BuildDemoScene(engine::Engine& engine) {
    DemoCluster* cluster = nullptr;
    BuildWorld(engine, cluster);
    BuildUi(engine, *cluster);
}

} // namespace

void RegisterDemoScene(engine::Engine& engine, engine::ScriptRunner& runner) {
    engine.scenes().RegisterScene(engine::BuildIndex::RENDERER_TEST, "renderer test", BuildDemoScene);
    runner.RegisterStateProvider("demo", [](engine::Engine& e) {
        // The field belongs to this scene alone; the game's lines do without it.
        if (e.scenes().ActiveSceneIndex() != engine::BuildIndex::RENDERER_TEST) {
            // Tells the runner to leave the field out, which differs from reporting an empty
            // object.
            return engine::ScriptRunner::NO_FIELD;
        }
        // Starts as an object rather than null, so the field keeps its shape even if neither
        // cluster nor title is found.
        nlohmann::ordered_json state = nlohmann::ordered_json::object();
        if (auto* cluster = e.FindObjectOfType<DemoCluster>()) {
            state = cluster->Describe();
        }
        if (engine::GameObject* title = e.FindObjectByName(DEMO_TITLE)) {
            const engine::ScreenRect rect = engine::RectTransform::Of(*title).GetScreenRect();
            // Added after the cluster's description, because that assignment replaces the whole
            // value and would drop a title written earlier.
            state["title"] = {{"x", rect.x}, {"y", rect.y}, {"w", rect.w}, {"h", rect.h}};
        }
        return state;
    });
}

void StartDemoScene(engine::Engine& engine) {
    engine::EngineLog::Info("Starting the renderer test scene ({})", engine::BuildIndex::RENDERER_TEST);
    engine.scenes().LoadSceneAsync(engine::BuildIndex::RENDERER_TEST);
}

} // namespace ov::app
