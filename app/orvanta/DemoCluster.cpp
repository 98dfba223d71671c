/*
 * Turns a group of child spheres with finger drags, pops and regrows them, and keeps a button and
 * a status text in step. Update converts finger movement to angles for Turn, while Pop and
 * RegrowAll change the spheres and then call RefreshControls, which counts the popped ones afresh.
 * A sphere popped or regrown by another route would leave the controls stale until the next
 * refresh. Describe reports the same state as JSON, with screen positions taken from the main
 * camera.
 */
#include "DemoCluster.h"

#include "DemoAssets.h"
#include "DemoSphere.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace ov::app {

namespace {

// Gives null when the component is gone, marked destroyed though still referenced, or not a T. The
// raw pointer does not keep the component alive, so use it at once and do not store it.
template <typename T> T* Live(const std::weak_ptr<engine::Component>& component) {
    auto locked = component.lock();
    return locked && !locked->IsDestroyed() ? dynamic_cast<T*>(locked.get()) : nullptr;
}

nlohmann::ordered_json RectJson(const engine::ScreenRect& rect) {
    return {{"x", rect.x}, {"y", rect.y}, {"w", rect.w}, {"h", rect.h}};
}

// Small spheres pop higher, as a small bubble would.
float PopPitch(float radius) {
    // Radius 0.8 plays at normal pitch and 0.5 at 1.6; from about 1.14 upwards the pitch stays at
    // 0.7. The inner limit prevents a division by zero.
    return std::clamp(0.8f / std::max(radius, 0.1f), 0.7f, 1.6f);
}

} // namespace

void DemoCluster::SetControls(engine::Button* regrowButton, engine::Text* status) {
    // Weak references let the controls be destroyed before the cluster. Either pointer may be
    // null, and that control is then skipped.
    _regrowButton = regrowButton ? regrowButton->weak_from_this() : std::weak_ptr<engine::Component>();
    _status = status ? status->weak_from_this() : std::weak_ptr<engine::Component>();
    RefreshControls();
}

void DemoCluster::Awake() {
    _popClip = DemoAssets::PopClip();
    // Without an audio system _popSource stays null, and pops are silent but still counted.
    if (auto* audio = gameObject().engine().GetSystem<engine::AudioSystem>()) {
        _popSource = audio->CreateSource("demo pop");
        _popSource->SetClip(_popClip);
    }
}

void DemoCluster::Start() {
    // As the game does: a finger must travel proportionally further on a denser screen to count as a drag.
    if (auto* input = gameObject().engine().GetSystem<engine::InputSystem>()) {
        engine::EventSystem& events = input->Events();
        const float threshold = events.PixelDragThreshold();
        const float dpi = events.ScreenDpi();
        if (dpi > 0.0f) {
            // With a threshold of 10, a 320 dpi screen gives 20, while 160 dpi or less keeps 10.
            // The new value is built from the current one, so running this again would scale it
            // again.
            events.SetPixelDragThreshold(std::max(threshold, std::floor(dpi * threshold / 160.0f)));
        }
    }
    RefreshControls();
}

void DemoCluster::Update() {
    auto* input = gameObject().engine().GetSystem<engine::InputSystem>();
    if (input == nullptr) {
        return;
    }
    const engine::ScreenInfo screen = engine::UiScreen(gameObject().engine());
    // At 1080 pixels wide a pixel turns 0.2 degrees, at 2160 it turns 0.1, so a drag across the
    // full width is 216 degrees in both. The lower limit of 1 avoids dividing by a zero width.
    const float perPixel = DEGREES_PER_REFERENCE_PIXEL * engine::Canvas::REFERENCE_WIDTH /
                           static_cast<float>(std::max(1, screen.pixelWidth));
    // Lifted fingers are still listed in their last frame, so the final bit of a drag counts too.
    for (const engine::Finger& finger : input->Fingers().Fingers()) {
        // A touch that began on the UI stays excluded for its whole life, even after sliding off
        // the button.
        if (finger.startedOverGui) {
            continue;
        }
        const glm::vec2 delta = finger.ScreenDelta();
        if (delta != glm::vec2(0.0f)) {
            // Screen y grows downwards; a drag up tilts the front of the cluster up.
            Turn(-delta.x * perPixel, -delta.y * perPixel);
        }
    }
}

void DemoCluster::Turn(float yawDegrees, float pitchDegrees) {
    // The pivot is the cluster's own position, so it spins in place. Yaw is applied before pitch,
    // and swapping them would give a different orientation.
    const glm::vec3 pivot = transform().Position();
    transform().RotateAround(pivot, glm::vec3(0.0f, 1.0f, 0.0f), yawDegrees);
    transform().RotateAround(pivot, glm::vec3(1.0f, 0.0f, 0.0f), pitchDegrees);
    // Running sums of the angles asked for; they are not wrapped at 360 and do not drive the
    // rotation.
    _yaw += yawDegrees;
    _pitch += pitchDegrees;
}

void DemoCluster::Pop(DemoSphere& sphere) {
    // A second pop of the same sphere must not count or sound again.
    if (sphere.IsPopped()) {
        return;
    }
    // Counted first, so the first pop hands the sphere 1, and each later pop gets a new number.
    ++_pops;
    sphere.Pop(static_cast<std::uint32_t>(_pops));
    if (_popSource) {
        // Pitch is set before Play so that this pop starts at its own pitch.
        _popSource->SetPitch(PopPitch(sphere.radius));
        _popSource->Play();
    }
    RefreshControls();
}

int DemoCluster::RegrowAll() {
    int regrown = 0;
    for (DemoSphere* sphere : Spheres()) {
        if (sphere->IsPopped()) {
            sphere->Regrow();
            ++regrown;
        }
    }
    // Counts rounds that regrew something, not spheres: three spheres regrown in one call add 1,
    // and a call with nothing popped adds 0.
    if (regrown > 0) {
        ++_regrows;
    }
    RefreshControls();
    return regrown;
}

std::vector<DemoSphere*> DemoCluster::Spheres() const {
    std::vector<DemoSphere*> spheres;
    // Looks at direct children only and afresh on each call, so added or removed spheres need no
    // registration.
    for (engine::Transform* child : transform().Children()) {
        if (auto* sphere = child->gameObject().GetComponent<DemoSphere>()) {
            spheres.push_back(sphere);
        }
    }
    return spheres;
}

int DemoCluster::PoppedCount() const {
    const auto spheres = Spheres();
    return static_cast<int>(
        std::count_if(spheres.begin(), spheres.end(), [](const DemoSphere* s) { return s->IsPopped(); }));
}

void DemoCluster::RefreshControls() {
    const int popped = PoppedCount();
    const int total = static_cast<int>(Spheres().size());
    if (auto* button = Live<engine::Button>(_regrowButton)) {
        button->SetInteractable(popped > 0);
        if (engine::Graphic* face = button->TargetGraphic()) {
            face->SetColor(popped > 0 ? BUTTON_READY_COLOR : BUTTON_IDLE_COLOR);
        }
    }
    if (auto* status = Live<engine::Text>(_status)) {
        status->SetText(popped == 0 ? fmt::format("All {} spheres in place", total)
                                    : fmt::format("{} of {} popped", popped, total));
    }
}

nlohmann::ordered_json DemoCluster::Describe() const {
    nlohmann::ordered_json spheres = nlohmann::ordered_json::array();
    const engine::Camera* camera = engine::Camera::Main();
    for (const DemoSphere* sphere : Spheres()) {
        nlohmann::ordered_json entry;
        entry["name"] = sphere->gameObject().Name();
        entry["popped"] = sphere->IsPopped();
        // Without a main camera the entry carries just the name and popped state.
        if (camera != nullptr) {
            const glm::vec3 centre = sphere->transform().Position();
            const glm::vec3 screen = camera->WorldToScreenPoint(centre);
            // The rim point lies one radius along the camera's up direction, across the view, so
            // its pixel distance from the projected centre gives the size on screen.
            const glm::vec3 rim =
                camera->WorldToScreenPoint(centre + camera->transform().Up() * sphere->radius);
            entry["x"] = screen.x;
            entry["y"] = screen.y;
            entry["depth"] = screen.z;
            entry["screenRadius"] = glm::length(glm::vec2(rim) - glm::vec2(screen));
        }
        spheres.push_back(entry);
    }
    nlohmann::ordered_json out;
    out["spheres"] = spheres;
    out["popped"] = PoppedCount();
    out["pops"] = _pops;
    out["regrows"] = _regrows;
    out["yaw"] = _yaw;
    out["pitch"] = _pitch;
    out["popSoundPlaying"] = _popSource && _popSource->IsPlaying();
    // The button and status entries are left out once their component is gone, so a reader of this
    // JSON must allow for missing keys.
    if (const auto* button = Live<engine::Button>(_regrowButton)) {
        nlohmann::ordered_json entry =
            RectJson(engine::RectTransform::Of(button->gameObject()).GetScreenRect());
        entry["interactable"] = button->Interactable();
        entry["pressed"] = button->IsPressed();
        out["button"] = entry;
    }
    if (const auto* status = Live<engine::Text>(_status)) {
        out["status"] = status->GetText();
    }
    return out;
}

} // namespace ov::app
