/*
 * Draws a whole frame: active cameras in depth order, each with opaque meshes, then transparent
 * ones, then particles, and finally the 2D overlay passes. Render is the per-frame entry, and
 * CapturePixels and Screenshot draw a frame of their own through the same DrawFrame.
 * CountVisiblePixels shares the mesh collection but draws flat identifying colours to count what
 * can be seen. Passes that own GL objects are made when first needed and dropped when the context
 * is attached, detached, lost or restored, or at shutdown.
 */
#include "engine/render/RenderSystem.h"

#include "engine/core/Engine.h"
#include "engine/core/EngineLog.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mesh.h"
#include "engine/render/Camera.h"
#include "engine/render/DirectionalLight.h"
#include "engine/render/GlContext.h"
#include "engine/render/MeshPass.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticlePass.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/PngFile.h"
#include "engine/render/Texture.h"

#include <GLES3/gl3.h>
#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <unordered_map>

namespace engine {

namespace {

// Layers count from bit 0: mask 5 shows layers 0 and 2. The range check comes first because
// shifting a 32-bit value by 32 or more, or by a negative amount, is undefined.
bool OnLayer(std::uint32_t mask, const GameObject& object) {
    int layer = object.Layer();
    return layer >= 0 && layer < 32 && ((mask >> layer) & 1u) != 0;
}

} // namespace

// A null context is allowed; DrawFrame then has nothing to draw on, but overlays can still be
// registered.
RenderSystem::RenderSystem(GlContext* context)
    : _context(context), _renderer2D(std::make_unique<Renderer2D>()) {
    if (_context) {
        _screen = _context->Screen();
    }
}

RenderSystem::~RenderSystem() = default;

// Detaching first lets the old passes go while their context is still the attached one.
void RenderSystem::AttachContext(GlContext* context) {
    DetachContext();
    _context = context;
    if (_context) {
        _screen = _context->Screen();
    }
}

// A lost context takes no more GL work, so the target is bound only when it is still alive. The
// context itself is not deleted here.
void RenderSystem::DetachContext() {
    if (_context && !_contextLost) {
        _context->BindTarget();
    }
    DropPasses();
    _context = nullptr;
    _contextLost = false;
}

// Repeated calls do nothing. ForgetObjects runs before the passes are dropped because the MeshPass
// destructor checks the context generation before it deletes GL names.
void RenderSystem::ContextLost() {
    if (!_context || _contextLost) {
        return;
    }
    _contextLost = true;
    _context->ForgetObjects();
    DropPasses();
}

void RenderSystem::ContextRestored() {
    if (!_context || !_contextLost) {
        return;
    }
    // Objects made while the context was lost are as dead as the older ones.
    _context->ForgetObjects();
    DropPasses();
    _contextLost = false;
}

// The mesh and particle passes go together, since the code that remakes both tests only _meshPass.
// The 2D renderer is replaced at once, so it is never null.
void RenderSystem::DropPasses() {
    _meshPass.reset();
    _particlePass.reset();
    _renderer2D = std::make_unique<Renderer2D>();
}

// Lower keys draw first and so end up underneath; equal keys keep the order they were added in.
// Keys 10, 0, 10 run as the second, the first, then the third. The handle is what
// RemoveOverlayPass needs.
int RenderSystem::AddOverlayPass(int sortKey, OverlayPass pass) {
    int handle = _nextHandle++;
    _overlays.push_back({handle, sortKey, _nextOrder++, std::move(pass)});
    std::stable_sort(_overlays.begin(), _overlays.end(), [](const OverlayEntry& a, const OverlayEntry& b) {
        return a.sortKey != b.sortKey ? a.sortKey < b.sortKey : a.order < b.order;
    });
    return handle;
}

// An unknown handle, or one already removed, changes nothing.
void RenderSystem::RemoveOverlayPass(int handle) {
    std::erase_if(_overlays, [handle](const OverlayEntry& e) { return e.handle == handle; });
}

void RenderSystem::Render(Engine& engine) {
    // Remembered even when nothing is drawn, as CapturePixels falls back on it later.
    _engine = &engine;
    if (!Draws()) {
        return;
    }
    // Read again each frame so that a resized screen is picked up.
    _screen = _context->Screen();
    DrawFrame(engine);
}

// Forgets the engine as well, so a later capture cannot reach it through the stored pointer.
void RenderSystem::Shutdown(Engine& /*engine*/) {
    _engine = nullptr;
    if (Draws()) {
        _context->BindTarget();
    }
    DropPasses();
}

// Needs a context and a current _screen, both set up by the callers. Statistics start from zero
// here and are summed over all cameras and overlays.
void RenderSystem::DrawFrame(Engine& engine) {
    _stats = RenderStats{};
    _context->BindTarget();
    if (!_meshPass) {
        _meshPass = std::make_unique<MeshPass>();
        _particlePass = std::make_unique<ParticlePass>();
    }
    glViewport(0, 0, _screen.pixelWidth, _screen.pixelHeight);

    std::vector<Camera*> cameras;
    for (Camera* camera : engine.FindObjectsOfType<Camera>()) {
        if (camera->IsActiveAndEnabled()) {
            cameras.push_back(camera);
        }
    }
    // A camera with a higher depth draws later, over the others; equal depths keep the order they
    // were found in.
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](Camera* a, Camera* b) { return a->depth < b->depth; });
    // Without a camera nothing else would clear the target, and the last frame's picture would
    // stay under the overlays.
    if (cameras.empty()) {
        Camera defaults;
        glClearColor(defaults.backgroundColor.r, defaults.backgroundColor.g, defaults.backgroundColor.b,
                     1.0f);
        // glClear respects the depth mask, so depth writes must be on for the depth buffer to be
        // cleared.
        glDepthMask(GL_TRUE);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    }
    for (Camera* camera : cameras) {
        DrawCamera(engine, *camera);
        ++_stats.cameras;
    }
    // Runs once the cameras are done and their item lists, which hold meshes alive, are gone.
    _meshPass->Prune();

    _renderer2D->Begin(_screen.pixelWidth, _screen.pixelHeight);
    // A copy: a pass may add or remove passes while it runs.
    auto overlays = _overlays;
    for (const auto& overlay : overlays) {
        Engine::Guard("overlay pass", [&] { overlay.pass(*_renderer2D); });
    }
    _renderer2D->End();
    _stats.drawCalls += _renderer2D->LastDrawCalls();
    Texture::EndFrame();
}

// Gathers what the camera may draw, split by whether it blends; the caller sorts. _meshPass must
// exist, because asking for bounds can upload a mesh. Items point at the renderers' materials, so
// the renderers must outlive the lists.
void RenderSystem::CollectMeshes(Engine& engine, const Camera& camera, std::vector<Item>& opaque,
                                 std::vector<Item>& transparent) {
    const glm::vec3 eye = camera.transform().Position();
    const glm::vec3 forward = glm::normalize(camera.transform().Forward());
    for (MeshRenderer* renderer : engine.FindObjectsOfType<MeshRenderer>()) {
        if (!renderer->IsActiveAndEnabled() || !OnLayer(camera.cullingMask, renderer->gameObject())) {
            continue;
        }
        auto mesh = renderer->GetMesh();
        // Fully transparent meshes are left out here, so only alpha above 0 and below 1 reaches
        // the transparent list.
        if (!mesh || mesh->triangles.empty() || renderer->material.color.a <= 0.0f) {
            continue;
        }
        glm::mat4 model = renderer->transform().LocalToWorldMatrix();
        const Bounds& local = _meshPass->LocalBounds(mesh);
        const glm::vec3 centre =
            glm::vec3(model * glm::vec4(local.IsEmpty() ? glm::vec3(0.0f) : local.Center(), 1.0f));
        // Depth along the view direction, not the straight-line distance: with the eye at the
        // origin looking along +z, a centre at (3, 0, 4) gives 4 rather than 5.
        const float distance = glm::dot(centre - eye, forward);
        auto& items = renderer->material.IsTransparent() ? transparent : opaque;
        items.push_back({std::move(mesh), model, &renderer->material, &renderer->gameObject(), distance});
    }
}

// Counts the pixels of each target, and of its children, that opaque meshes leave visible.
// Transparent meshes are not drawn, so they neither count nor hide anything. The camera's clear
// flags are ignored and the picture in the target is overwritten.
std::vector<std::size_t> RenderSystem::CountVisiblePixels(Engine& engine, const Camera& camera,
                                                          const std::vector<const GameObject*>& targets) {
    std::vector<std::size_t> counts(targets.size(), 0);
    // Numbers run from 1 to the target count and have to fit the 16 bits of red and green.
    if (!_context || targets.empty() || targets.size() >= 0xFFFF) {
        return counts;
    }
    _context->BindTarget();
    if (!_meshPass) {
        _meshPass = std::make_unique<MeshPass>();
        _particlePass = std::make_unique<ParticlePass>();
    }
    _screen = _context->Screen();
    const int w = _screen.pixelWidth;
    const int h = _screen.pixelHeight;
    glViewport(0, 0, w, h);
    // Dithering or blending could change the colour bytes, and with them the number read back.
    glDisable(GL_DITHER);
    glDisable(GL_BLEND);
    // Black reads back as number 0, meaning no target.
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);

    std::unordered_map<const GameObject*, std::size_t> index;
    for (std::size_t i = 0; i < targets.size(); ++i) {
        // emplace keeps the first entry, so a target listed twice is counted at its first position
        // and stays 0 at the second.
        index.emplace(targets[i], i);
    }
    std::vector<Item> opaque;
    std::vector<Item> transparent;
    CollectMeshes(engine, camera, opaque, transparent);
    // Each target's meshes in a colour of its own (its number plus one in red and green), the rest black;
    // the materials keep their depth pull so the depth test is the one the frame makes.
    std::vector<Material> materials(opaque.size());
    for (std::size_t i = 0; i < opaque.size(); ++i) {
        std::size_t id = 0;
        // Walks up from the mesh's own object, so the nearest target among its ancestors gets the
        // pixels.
        for (const Transform* t = &opaque[i].object->transform(); t != nullptr; t = t->Parent()) {
            if (auto found = index.find(&t->gameObject()); found != index.end()) {
                id = found->second + 1;
                break;
            }
        }
        materials[i].lit = false;
        materials[i].depthPull = opaque[i].material->depthPull;
        // Target 299 has number 300, or 0x012C: red 44 and green 1. Reading back gives 44 + 1 *
        // 256 = 300, and the count goes to index 299.
        materials[i].color = glm::vec4(static_cast<float>(id & 0xFFu) / 255.0f,
                                       static_cast<float>((id >> 8) & 0xFFu) / 255.0f, 0.0f, 1.0f);
    }
    // The same depth and culling setup as DrawCamera uses for opaque meshes, so the same surfaces
    // win.
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CW);
    _meshPass->Begin(camera.ProjectionMatrix() * camera.ViewMatrix(), camera.transform().Position(),
                     LightingParams{}, true);
    for (std::size_t i = 0; i < opaque.size(); ++i) {
        _meshPass->Draw(opaque[i].mesh, opaque[i].model, materials[i]);
    }
    _meshPass->End();
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    // Dithering is on by default in GL, so the normal frame gets it back.
    glEnable(GL_DITHER);

    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(w) * h * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    for (std::size_t p = 0; p < pixels.size(); p += 4) {
        const std::size_t id = pixels[p] | (static_cast<std::size_t>(pixels[p + 1]) << 8);
        // Skips the background and meshes outside the targets, and keeps the index in range.
        if (id > 0 && id <= counts.size()) {
            ++counts[id - 1];
        }
    }
    return counts;
}

// Relies on DrawFrame for the target, viewport and passes. Opaque meshes go first to fill the
// depth buffer, against which the transparent ones and the particles are then tested.
void RenderSystem::DrawCamera(Engine& engine, Camera& camera) {
    switch (camera.clearFlags) {
    case CameraClearFlags::SolidColor:
        glClearColor(camera.backgroundColor.r, camera.backgroundColor.g, camera.backgroundColor.b,
                     camera.backgroundColor.a);
        glDepthMask(GL_TRUE);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
        break;
    // Keeps the colours of earlier cameras but forgets their depth, so this camera's meshes appear
    // on top of them.
    case CameraClearFlags::DepthOnly:
        glDepthMask(GL_TRUE);
        glClear(GL_DEPTH_BUFFER_BIT);
        break;
    case CameraClearFlags::Nothing:
        break;
    }

    const glm::mat4 viewProjection = camera.ProjectionMatrix() * camera.ViewMatrix();
    const glm::vec3 eye = camera.transform().Position();
    const glm::vec3 forward = glm::normalize(camera.transform().Forward());

    LightingParams lighting;
    lighting.ambientSky = ambientSky;
    lighting.ambientGround = ambientGround;
    for (DirectionalLight* light : engine.FindObjectsOfType<DirectionalLight>()) {
        if (light->IsActiveAndEnabled()) {
            // The shader takes the dot product of the normal and a vector to the light, hence the
            // reversed direction. The first active light found is used and the rest are ignored;
            // with none, the light colour stays zero and only ambient remains.
            lighting.towardLight = -light->Direction();
            lighting.lightColor = light->color * light->intensity;
            break;
        }
    }

    std::vector<Item> opaque;
    std::vector<Item> transparent;
    CollectMeshes(engine, camera, opaque, transparent);
    // Nearest first, so the depth test turns away what lies behind before it is shaded.
    std::stable_sort(opaque.begin(), opaque.end(),
                     [](const Item& a, const Item& b) { return a.distance < b.distance; });

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    // Meshes wind counter-clockwise in a right-handed world; the view keeps +x on the right while looking
    // along +z, which mirrors the picture, so front faces arrive clockwise on screen.
    glFrontFace(GL_CW);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    // One Begin and End span both mesh lists; the GL state changed between them is not among what
    // MeshPass remembers.
    _meshPass->Begin(viewProjection, eye, lighting);
    for (const Item& item : opaque) {
        std::size_t triangles = _meshPass->Draw(item.mesh, item.model, *item.material);
        _stats.triangles += triangles;
        _stats.drawCalls += triangles > 0 ? 1 : 0;
    }

    // Farthest first, because blending lays each mesh over what is already in the target.
    std::stable_sort(transparent.begin(), transparent.end(),
                     [](const Item& a, const Item& b) { return a.distance > b.distance; });
    glEnable(GL_BLEND);
    // Alpha is blended with factor one so that an opaque target stays opaque: source alpha 0.5
    // over 1 gives 0.5 + 1 * 0.5 = 1, where the colour factors would give 0.25 + 0.5 = 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Transparent meshes are still tested against depth but do not write it, so they cannot cut
    // out one another.
    glDepthMask(GL_FALSE);
    for (const Item& item : transparent) {
        std::size_t triangles = _meshPass->Draw(item.mesh, item.model, *item.material);
        _stats.triangles += triangles;
        _stats.drawCalls += triangles > 0 ? 1 : 0;
    }
    _meshPass->End();

    std::vector<ParticleSystem*> particles;
    for (ParticleSystem* system : engine.FindObjectsOfType<ParticleSystem>()) {
        if (system->IsActiveAndEnabled() && system->IsAlive() &&
            OnLayer(camera.cullingMask, system->gameObject())) {
            particles.push_back(system);
        }
    }
    if (!particles.empty()) {
        glm::vec3 up = glm::normalize(camera.transform().Up());
        // In this order the cross product matches a view looking along +z with +x on the right:
        // (0, 1, 0) cross (0, 0, 1) is (1, 0, 0).
        glm::vec3 right = glm::normalize(glm::cross(up, forward));
        std::size_t drawn = _particlePass->Draw(particles, viewProjection, right, up);
        // Each particle is a quad of two triangles, and the whole batch is counted as one draw
        // call.
        _stats.triangles += drawn * 2;
        _stats.drawCalls += drawn > 0 ? 1 : 0;
    }

    // Leaves depth writes on and the rest off for the next camera's clear and for the overlays.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
}

// Draws a new frame and returns it as RGBA8, top row first. Throws when there is no context or
// engine, or when the context is lost. Either size pointer may be null.
std::vector<std::uint8_t> RenderSystem::CapturePixels(int* width, int* height) {
    if (!_context || (!_engine && !Engine::HasCurrent())) {
        throw std::runtime_error("no GL context to capture the screen from");
    }
    if (_contextLost) {
        throw std::runtime_error("the GL context is lost");
    }
    Engine& engine = _engine ? *_engine : Engine::Current();
    _screen = _context->Screen();
    DrawFrame(engine);
    const int w = _screen.pixelWidth;
    const int h = _screen.pixelHeight;
    std::vector<std::uint8_t> bottomUp(static_cast<std::size_t>(w) * h * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    // GL reads from the bottom row up; pictures go top down.
    std::vector<std::uint8_t> pixels(bottomUp.size());
    const std::size_t row = static_cast<std::size_t>(w) * 4;
    for (int y = 0; y < h; ++y) {
        // With h = 3, output row 0 comes from GL row 2 and row 2 from row 0.
        std::memcpy(pixels.data() + static_cast<std::size_t>(y) * row,
                    bottomUp.data() + static_cast<std::size_t>(h - 1 - y) * row, row);
    }
    if (width) {
        *width = w;
    }
    if (height) {
        *height = h;
    }
    return pixels;
}

// Turns the exceptions of CapturePixels and the failures of PngFile::Write into a logged error and
// false.
bool RenderSystem::Screenshot(const std::string& path) {
    int w = 0;
    int h = 0;
    std::vector<std::uint8_t> pixels;
    try {
        pixels = CapturePixels(&w, &h);
    } catch (const std::exception& e) {
        EngineLog::Error("Screenshot '{}' failed: {}", path, e.what());
        return false;
    }
    std::string error;
    if (!PngFile::Write(path, w, h, pixels.data(), &error)) {
        EngineLog::Error("Screenshot '{}' failed: {}", path, error);
        return false;
    }
    EngineLog::Info("Screenshot saved to {}", path);
    return true;
}

} // namespace engine
