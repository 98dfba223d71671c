/*
 * Turns the level's settings into engine objects, doing shared work once up front and the rest on
 * demand. Register copies the settings, builds the berry and bush part meshes, resolves the berry
 * states and stores them in lambdas; calling such a lambda later runs the matching Build function.
 * A berry becomes a root with one hidden look per usable state, handed to BerryView as a list. A
 * bush gets its trunk, mound and empty anchors here, while the part keys for those anchors go to
 * BushGeneratorController.
 */
#include "main/level/view/LevelViewTemplates.h"

#include "engine/core/AssetLoader.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/MeshFilter.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshFactory.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "main/animation/ViewDelayMaterialAnimationController.h"
#include "main/animation/ViewDelayScaleAnimationController.h"
#include "main/animation/ViewScaleAnimationController.h"
#include "main/content/GameContent.h"
#include "main/level/generator/BushGeneratorController.h"
#include "main/level/view/BushView.h"
#include "main/level/view/FXSystemController.h"
#include "main/level/view/FaceCamera.h"
#include "main/level/view/LevelMeshes.h"

#include <algorithm>
#include <stdexcept>
#include <unordered_set>

namespace ov::main {

namespace {

// Both mound colours are blended with the bush's trunk colour in BuildBush and go into the mesh
// itself, so the mound's material stays white.
const glm::vec4 MOUND_GRASS{0.66f, 0.86f, 0.5f, 1.0f};
const glm::vec4 MOUND_SHADOW{0.45f, 0.62f, 0.38f, 1.0f};
// The trunk colour's share in the blend: 0.3 keeps 70% of the grass colour. The shadow colour
// takes 1.5 times as much, 0.45.
constexpr float MOUND_SOIL = 0.3f;
constexpr float FLASH_WHITENESS = 0.75f;
// An upper limit in seconds, not a fixed time: short effects get a shorter flash.
constexpr float FLASH_LIFETIME = 0.3f;
constexpr float FLASH_SIZE_FACTOR = 3.2f;
constexpr float OUTLINE_WHITENESS = 0.55f;

// Creates a child of parent that draws mesh in one flat colour. It sets no layer, so callers that
// need one must set it on the returned object. The mesh pointer is taken by value, so passing a
// shared mesh adds an owner and does not copy the geometry.
engine::GameObject& MeshObject(engine::Engine& engine, const std::string& name, engine::Transform& parent,
                               std::shared_ptr<engine::Mesh> mesh, const glm::vec4& color, bool lit = true) {
    engine::GameObject& object = engine.CreateObject(name, &parent);
    object.AddComponent<engine::MeshFilter>().mesh = std::move(mesh);
    auto& renderer = object.AddComponent<engine::MeshRenderer>();
    renderer.material.color = color;
    renderer.material.lit = lit;
    return object;
}

// Runs the scale from fromScale to 1. A value below 1 makes the look grow into place; one above 1
// makes it shrink into place, as the rotten look does from 1.3.
void PopIn(engine::GameObject& object, float fromScale, float duration) {
    auto& pop = object.AddComponent<ViewScaleAnimationController>();
    pop.from = glm::vec3(fromScale);
    pop.to = glm::vec3(1.0f);
    pop.duration = duration;
}

// Scales to `to` so that the change is complete when the state's time is up. Added before the pop-in, so
// both remember the look's resting scale.
void ScaleOverLifeTime(engine::GameObject& object, float to, float duration) {
    auto& scale = object.AddComponent<ViewDelayScaleAnimationController>();
    scale.to = glm::vec3(to);
    scale.duration = duration;
}

// Tints the look towards `to` so that the tint is complete when the state's time is up.
void TintOverLifeTime(engine::GameObject& object, const glm::vec4& to, float duration) {
    auto& tint = object.AddComponent<ViewDelayMaterialAnimationController>();
    engine::Material target;
    target.color = to;
    tint.to = target;
    tint.duration = duration;
}

// Adds an optional piece of a look. A null mesh or one without vertices adds no object, so berry
// shapes lacking a crown or accent need no special case in the caller.
void AddPart(engine::Engine& engine, const char* name, engine::Transform& parent,
             const std::shared_ptr<engine::Mesh>& mesh, const glm::vec4& color, int layer, float depthPull) {
    // The null test has to come first, since the second test reads through the pointer.
    if (mesh != nullptr && !mesh->vertices.empty()) {
        engine::GameObject& part = MeshObject(engine, name, parent, mesh, color);
        part.SetLayer(layer);
        part.GetComponent<engine::MeshRenderer>()->material.depthPull = depthPull;
    }
}

// Builds the look for one state under root and returns its top object, which carries the
// animations. Layer, offset and visibility of that object are left to BuildBerry; child pieces get
// their layer here. Throws for NULL_, so callers must filter that type out.
engine::GameObject& BuildLook(engine::Engine& engine, engine::Transform& root, data::BerryStateType type,
                              const LevelViewSettings& settings, const BerryLookSettings& look,
                              const BerryLookMeshes& meshes) {
    const BerryShapeSettings& shape = settings.berryShape;
    switch (type) {
    case data::BerryStateType::FLOWER: {
        // The petal and centre colours were given to the mesh when it was built, so the material
        // is plain white and does not tint them.
        engine::GameObject& flower = MeshObject(engine, "Flower", root, meshes.flower, glm::vec4(1.0f));
        // The petals close towards the end, as the fruit sets.
        ScaleOverLifeTime(flower, 0.7f, 0.5f);
        PopIn(flower, 0.2f, shape.popDuration);
        return flower;
    }
    case data::BerryStateType::READY: {
        // The body is the parent of the crown, accent, outline and glint, so these follow its
        // pop-in and swelling without animations of their own.
        engine::GameObject& berry = MeshObject(engine, "Ripe", root, meshes.ripe.body, look.berry);
        // A ripe berry shows through the leaves just in front of it: it is the one the player hunts for.
        berry.GetComponent<engine::MeshRenderer>()->material.depthPull = shape.ripeDepthPull;
        // Crown and accent take the same depth pull as the body. With a different one, foliage
        // could hide the body but not its crown, or the other way round.
        AddPart(engine, "Crown", berry.transform(), meshes.ripe.crown, look.crown, settings.berryLayer,
                shape.ripeDepthPull);
        AddPart(engine, "Accent", berry.transform(), meshes.ripe.accent, look.accent, settings.berryLayer,
                shape.ripeDepthPull);
        // Two cases give no outline: a pull of 0, which is the default setting, and a body with
        // empty bounds, for which MakeBerryMeshes leaves the mesh null.
        if (shape.ripeOutlinePull > 0.0f && meshes.outline != nullptr) {
            // A light ring round the berry that shows through the leaves in front of it, turned to the
            // camera: a ripe berry behind foliage still reads as one, in its own colour.
            engine::GameObject& outline = MeshObject(
                engine, "Outline", berry.transform(), meshes.outline,
                glm::vec4(glm::mix(glm::vec3(look.berry), glm::vec3(1.0f), OUTLINE_WHITENESS), 1.0f), false);
            outline.SetLayer(settings.berryLayer);
            // The ring turns about its own origin to face the camera. Putting that origin at the
            // middle of the body's bounds keeps the ring round the berry from every side.
            outline.transform().SetLocalPosition(meshes.outlineCentre);
            outline.GetComponent<engine::MeshRenderer>()->material.depthPull = shape.ripeOutlinePull;
            outline.AddComponent<FaceCamera>();
        }
        // A small unlit glint reads as gloss without a specular pass.
        engine::GameObject& glint = MeshObject(engine, "Glint", berry.transform(), meshes.glint,
                                               glm::vec4(1.0f, 1.0f, 1.0f, 0.9f), false);
        glint.SetLayer(settings.berryLayer);
        glint.transform().SetLocalPosition(meshes.ripe.glintPosition);
        // The glint mesh has radius 1, so the wanted radius serves directly as the scale and the
        // mesh can be the same for every berry shape.
        glint.transform().SetLocalScale(glm::vec3(meshes.ripe.glintRadius));
        // Swells a little and darkens towards overripe as its time runs out.
        ScaleOverLifeTime(berry, 1.08f, 0.8f);
        PopIn(berry, 0.5f, shape.popDuration);
        TintOverLifeTime(berry, look.overripe, 1.0f);
        return berry;
    }
    case data::BerryStateType::ROTTEN: {
        engine::GameObject& rotten = MeshObject(engine, "Rotten", root, meshes.rotten, look.rotten);
        // Shrivels and darkens further until it drops.
        ScaleOverLifeTime(rotten, 0.82f, 1.0f);
        PopIn(rotten, 1.3f, shape.popDuration);
        // Only the colour channels are darkened, for example 0.5 to 0.35. Alpha is carried over
        // apart from them, or the berry would also turn more transparent.
        TintOverLifeTime(rotten, glm::vec4(glm::vec3(look.rotten) * 0.7f, look.rotten.a), 1.0f);
        return rotten;
    }
    case data::BerryStateType::NULL_:
        break;
    }
    // Reached for NULL_, and for a value outside the enum. Throwing here means the function never
    // has to return a reference to a missing look.
    throw std::invalid_argument("a berry state of type NULL has no look");
}

} // namespace

// Follows NextState from the initial state and returns the states in that order. A null initial
// state gives an empty list.
std::vector<std::shared_ptr<data::IBerryStateEntity>>
LevelViewTemplates::StateChain(const std::shared_ptr<data::IBerryStateEntity>& initialState) {
    std::vector<std::shared_ptr<data::IBerryStateEntity>> chain;
    std::unordered_set<const data::IBerryStateEntity*> seen;
    // The walk ends at a null next state or at one already seen, as insert then reports false. A
    // chain A, B, C that leads back to A gives A, B, C instead of looping forever. States are
    // compared by address, so two equal but separate objects both stay in.
    for (auto state = initialState; state != nullptr && seen.insert(state.get()).second;
         state = state->NextState()) {
        chain.push_back(state);
    }
    return chain;
}

// Builds the geometry for every state at once, whichever states the berry turns out to have. Look
// size multiplies the ripe and rotten radii, while the flower keeps its shared size.
BerryLookMeshes LevelViewTemplates::MakeBerryMeshes(const BerryShapeSettings& shape,
                                                    const BerryLookSettings& look) {
    BerryLookMeshes meshes;
    meshes.flower = LevelMeshes::Flower(look.flower, shape.petalCount, shape.petalLength, shape.petalWidth,
                                        shape.flowerCenterRadius, look.petal, look.flowerCenter);
    meshes.ripe = LevelMeshes::RipeBerry(look.shape, shape.ripeRadius * look.size, look.stretch);
    // The outline is measured from the finished body, because shapes such as pairs and sprigs
    // reach beyond the nominal ripe radius. The body must not be null here.
    const engine::Bounds body = meshes.ripe.body->LocalBounds();
    if (!body.IsEmpty()) {
        const glm::vec3 extents = body.Extents();
        // The largest of the three extents is used because the ring faces the camera while the
        // berry may show any side. A radius of 0.15 with an outline width of 0.3 gives a ring from
        // 0.15 to 0.195.
        const float radius = std::max({extents.x, extents.y, extents.z});
        meshes.outline = LevelMeshes::Ring(radius, radius * (1.0f + shape.ripeOutlineWidth), 16);
        meshes.outlineCentre = body.Center();
    }
    meshes.rotten = LevelMeshes::RottenBerry(shape.rottenRadius * look.size, 7u);
    meshes.glint = engine::MeshFactory::IcoSphere(1.0f, 0);
    return meshes;
}

// Any kind other than BRANCH is built as foliage, so a new kind needs its own case here.
std::shared_ptr<engine::Mesh> LevelViewTemplates::MakePartMesh(const BushPartSettings& part) {
    return part.kind == BushPartKind::BRANCH ? LevelMeshes::Branch(part) : LevelMeshes::Foliage(part);
}

// Builds fresh meshes on every call. Templates use the overload below instead, so that their
// copies share one set.
engine::GameObject& LevelViewTemplates::BuildBerry(
    engine::Engine& engine, const LevelViewSettings& settings, const BerryLookSettings& look,
    const std::vector<std::shared_ptr<data::IBerryStateEntity>>& states, const SoundLookup& sounds) {
    return BuildBerry(engine, settings, look, MakeBerryMeshes(settings.berryShape, look), states, sounds);
}

// Creates an unparented berry whose looks are all inactive. The states decide which looks exist
// and in what order BerryView receives them; an empty list gives a berry with a body and collider
// but nothing to show.
engine::GameObject&
LevelViewTemplates::BuildBerry(engine::Engine& engine, const LevelViewSettings& settings,
                               const BerryLookSettings& look, const BerryLookMeshes& meshes,
                               const std::vector<std::shared_ptr<data::IBerryStateEntity>>& states,
                               const SoundLookup& sounds) {
    const BerryShapeSettings& shape = settings.berryShape;
    engine::GameObject& root = engine.CreateObject("Berry");
    root.SetLayer(settings.berryLayer);
    // A new berry is never made kinematic before it is shown, so it starts so.
    auto& body = root.AddComponent<engine::Rigidbody>();
    body.SetIsKinematic(true);
    body.SetMass(shape.mass);
    // A trigger: it answers taps and meets the ground but never pushes foliage or other berries.
    auto& collider = root.AddComponent<engine::SphereCollider>();
    collider.SetIsTrigger(true);
    collider.SetRadius(shape.colliderRadius);
    // The centre uses the ripe radius without look.size, so the tap target is the same for every
    // berry kind. With the default settings it sits 0.15 up with radius 0.22, a little larger than
    // the berry.
    collider.SetCenter({0.0f, shape.ripeRadius + shape.proudOffset, 0.0f});

    std::vector<BerryView::StateData> stateData;
    for (const auto& state : states) {
        // BuildLook throws for this type. Skipping it also means the view's list can be shorter
        // than states, so indices in the two need not match.
        if (state->StateType() == data::BerryStateType::NULL_) {
            continue;
        }
        engine::GameObject& lookObject =
            BuildLook(engine, root.transform(), state->StateType(), settings, look, meshes);
        lookObject.SetLayer(settings.berryLayer);
        lookObject.transform().SetLocalPosition({0.0f, shape.proudOffset, 0.0f});
        // The looks share one position, so left active the flower, ripe and rotten berry would be
        // drawn inside each other.
        lookObject.SetActive(false);
        BerryView::StateData entry;
        entry.State = state;
        entry.GO = lookObject.shared_from_this();
        const auto soundName = settings.stateSounds.find(state->StateType());
        // A state type without a configured sound leaves the entry's sound as it was. The second
        // test guards against an empty lookup function, which would throw std::bad_function_call
        // when called.
        if (soundName != settings.stateSounds.end() && sounds) {
            entry.sound = sounds(soundName->second);
        }
        stateData.push_back(std::move(entry));
    }
    auto& view = root.AddComponent<BerryView>();
    view.SetStateDataList(std::move(stateData));
    view.tumbleSpeed = shape.tumbleSpeed;
    // Must equal the local position given to the looks in the loop above; change both together.
    view.lookOffset = {0.0f, shape.proudOffset, 0.0f};
    // The height of the ripe berry's middle, this time with look.size: radius 0.15 and size 1.2
    // give 0.18 plus the offset.
    view.tumblePivot = {0.0f, shape.ripeRadius * look.size + shape.proudOffset, 0.0f};
    return root;
}

// Wraps a ready mesh in an object; the mesh is shared with other copies of the part, so changing
// its vertices through one copy would change them all.
engine::GameObject& LevelViewTemplates::BuildBushPart(engine::Engine& engine,
                                                      const LevelViewSettings& settings,
                                                      const BushPartSettings& part,
                                                      const std::shared_ptr<engine::Mesh>& mesh) {
    const bool leaves = part.kind == BushPartKind::LEAVES;
    engine::GameObject& object = engine.CreateObject(leaves ? "Leaves" : "Branch");
    // The part's colours are in its vertices.
    object.AddComponent<engine::MeshFilter>().mesh = mesh;
    object.AddComponent<engine::MeshRenderer>();
    if (leaves) {
        // Must be the same layer as in the mask BuildBush gives to BushView, or the view's filter
        // would not match the foliage.
        object.SetLayer(settings.foliageLayer);
        object.SetTag(BushView::RAYCASTED_TAG);
        object.AddComponent<engine::MeshCollider>();
    }
    return object;
}

// Builds the fixed frame of a bush: trunk, mound and one anchor per layout point. No foliage is
// created here; the generator only receives the part keys to choose from.
engine::GameObject& LevelViewTemplates::BuildBush(engine::Engine& engine, const LevelViewSettings& settings,
                                                  const BushViewSettings& bush) {
    const BushLayoutSettings* layout = settings.FindLayout(bush.layout);
    // Checked before any object is created, so a wrong layout name leaves no half-built bush in
    // the scene.
    if (layout == nullptr) {
        throw std::invalid_argument("bush template " + bush.key + ": no layout " + bush.layout);
    }
    engine::GameObject& root = engine.CreateObject("Bush");
    auto& view = root.AddComponent<BushView>();
    view.rotationSpeed = settings.rotationSpeed;
    // A bit mask, not a layer number: layer 8 gives 256. The layer must lie from 0 to 30 for the
    // shift to give a positive int.
    view.childFilterLayersMask = 1 << settings.foliageLayer;

    // Starts at 0, so the trunk's top is at the root's origin or below it, even when every point
    // lies higher or the layout has no points.
    float lowest = 0.0f;
    for (const AttachmentPointSettings& point : layout->points) {
        lowest = std::min(lowest, point.position.y);
    }
    engine::GameObject& trunk =
        MeshObject(engine, "Trunk", root.transform(),
                   engine::MeshFactory::Cylinder(layout->trunkRadius, layout->trunkHeight, 12), bush.trunk);
    // The cylinder is placed by its middle, so half its height brings the top to the lowest point.
    // With lowest -0.5 and height 0.8 the middle is at -0.9 and the foot at -1.3.
    trunk.transform().SetLocalPosition({0.0f, lowest - layout->trunkHeight * 0.5f, 0.0f});

    // The bush stands on a grassy mound about half as wide as its foliage, so the trunk does not end in
    // the air; its own soil shows through the grass, so bush types keep apart. It has no collider: taps and
    // falling berries pass through it to the berries and the ground.
    float spread = 0.0f;
    for (const AttachmentPointSettings& point : layout->points) {
        // Distance from the trunk's axis, ignoring height: a point at (0.6, 2, 0.8) counts as 1.
        spread = std::max(spread, glm::length(glm::vec2(point.position.x, point.position.z)));
    }
    // The trunk term is a lower limit for narrow layouts. A spread of 1 gives 0.55, but with all
    // points on the axis a trunk radius of 0.12 still gives 0.54.
    const float moundRadius = std::max(spread * 0.55f, layout->trunkRadius * 4.5f);
    engine::GameObject& mound =
        MeshObject(engine, "Mound", root.transform(),
                   LevelMeshes::Mound(moundRadius, moundRadius * 0.14f, layout->trunkRadius * 4.5f,
                                      glm::mix(MOUND_GRASS, bush.trunk, MOUND_SOIL),
                                      glm::mix(MOUND_SHADOW, bush.trunk, MOUND_SOIL * 1.5f)),
                   glm::vec4(1.0f));
    // The trunk's foot sinks a little into the grass.
    mound.transform().SetLocalPosition({0.0f, lowest - layout->trunkHeight * 0.95f, 0.0f});

    auto& generator = root.AddComponent<BushGeneratorController>();
    for (std::size_t i = 0; i < layout->points.size(); ++i) {
        const AttachmentPointSettings& point = layout->points[i];
        // Anchors are children of the root, so whatever is attached to them turns with the bush.
        // Their names and the generator's entries follow the order of the layout's points.
        engine::GameObject& anchor = engine.CreateObject("Point" + std::to_string(i), &root.transform());
        anchor.transform().SetLocalPosition(point.position);
        auto entry = std::make_shared<VariantData>();
        entry->pointTransform = anchor.shared_from_this();
        // A point's own list replaces the bush's list; the two are not merged.
        entry->variants = point.variants.empty() ? bush.variants : point.variants;
        entry->scaleMin = point.scaleMin;
        entry->scaleMax = point.scaleMax;
        entry->rotationMin = point.rotationMin;
        entry->rotationMax = point.rotationMax;
        generator.variantsData.push_back(std::move(entry));
    }
    return root;
}

// Builds a pick effect from two particle systems: the configured burst on the root and a single
// flash particle on a child, which needs settings of its own.
engine::GameObject& LevelViewTemplates::BuildEffect(engine::Engine& engine, const EffectSettings& effect) {
    engine::GameObject& object = engine.CreateObject("FX");
    auto& particles = object.AddComponent<engine::ParticleSystem>();
    particles.startColor = effect.start;
    particles.endColor = effect.end;
    particles.burstCount = effect.count;
    particles.startSpeedMin = effect.speedMin;
    particles.startSpeedMax = effect.speedMax;
    particles.lifetime = effect.lifetime;
    particles.startSize = effect.size;
    particles.endSizeFactor = effect.endSize;
    particles.gravity = glm::vec3(0.0f, effect.gravity, 0.0f);

    // A quick bright puff where the berry was, in a light tint of the burst's colour, so a pick pops.
    engine::GameObject& flashObject = engine.CreateObject("Flash", &object.transform());
    auto& flash = flashObject.AddComponent<engine::ParticleSystem>();
    // Three quarters of the way to white: a channel of 0.2 becomes 0.8. Start and end share this
    // colour and differ in alpha alone, so the flash fades without changing hue.
    const glm::vec3 light = glm::mix(glm::vec3(effect.start), glm::vec3(1.0f), FLASH_WHITENESS);
    flash.startColor = glm::vec4(light, 1.0f);
    flash.endColor = glm::vec4(light, 0.0f);
    flash.burstCount = 1;
    // Zero speed, together with zero gravity below, keeps the flash where the berry was while the
    // burst flies apart.
    flash.startSpeedMin = 0.0f;
    flash.startSpeedMax = 0.0f;
    // The flash ends before the burst does: a lifetime of 0.4 gives 0.24, while 0.6 would give
    // 0.36 and is cut to 0.3.
    flash.lifetime = std::min(FLASH_LIFETIME, effect.lifetime * 0.6f);
    flash.startSize = effect.size * FLASH_SIZE_FACTOR;
    flash.endSizeFactor = 1.9f;
    flash.gravity = glm::vec3(0.0f);
    object.AddComponent<FXSystemController>();
    return object;
}

// Creates the floor as a collider without a mesh, so it is not drawn. Its tag is the one BerryView
// defines for the ground.
engine::GameObject& LevelViewTemplates::BuildGround(engine::Engine& engine, const GroundSettings& ground) {
    engine::GameObject& object = engine.CreateObject("Ground");
    object.SetTag(BerryView::GROUND_TAG);
    // The depth sets the middle of the slab, not its surface.
    object.transform().SetPosition({0.0f, -ground.depth, 0.0f});
    object.AddComponent<engine::BoxCollider>().SetSize({ground.size, 1.0f, ground.size});
    return object;
}

// Registers a builder for each template. Meshes and state chains are made now, so later changes to
// the settings do not reach templates already registered.
void LevelViewTemplates::Register(engine::AssetLoader& loader, const LevelViewSettings& settings,
                                  const GameContent& content, SoundLookup sounds) {
    // The builders can run after the caller's settings are gone, so they share ownership of one
    // copy. Capturing the parameter by reference could leave them with a dangling one.
    auto shared = std::make_shared<const LevelViewSettings>(settings);
    for (const BerryLookSettings& look : settings.berryViews) {
        auto meshes = std::make_shared<const BerryLookMeshes>(MakeBerryMeshes(settings.berryShape, look));
        std::vector<std::shared_ptr<data::IBerryStateEntity>> states;
        // The first berry asset whose prefab reference equals the look's key supplies the states.
        // Without a match the list stays empty, and the template still registers but builds a
        // berry with no looks.
        for (const auto& berry : content.berries) {
            if (berry->GetAssetReference(data::AssetReferenceType::CORE_PREFAB) == look.key) {
                states = StateChain(berry->InitialState());
                break;
            }
        }
        loader.RegisterTemplate(
            look.key, [shared, look, meshes, states, sounds](engine::Engine& engine) -> engine::GameObject& {
                return BuildBerry(engine, *shared, look, *meshes, states, sounds);
            });
    }
    for (const BushPartSettings& part : settings.bushParts) {
        // One mesh per part template, shared by every copy.
        auto mesh = MakePartMesh(part);
        // The part keys named in layouts and bushes refer to templates registered under these
        // keys, so a renamed part must be renamed there too.
        loader.RegisterTemplate(part.key,
                                [shared, part, mesh](engine::Engine& engine) -> engine::GameObject& {
                                    return BuildBushPart(engine, *shared, part, mesh);
                                });
    }
    for (const BushViewSettings& bush : settings.bushViews) {
        // The layout is looked up when a bush is built, so an unknown layout name throws then and
        // not during registration. Trunk and mound meshes are also made anew for each bush.
        loader.RegisterTemplate(bush.key, [shared, bush](engine::Engine& engine) -> engine::GameObject& {
            return BuildBush(engine, *shared, bush);
        });
    }
    for (const EffectSettings& effect : settings.effects) {
        // An effect needs nothing from the other settings, so the builder holds just its own copy.
        loader.RegisterTemplate(effect.key, [effect](engine::Engine& engine) -> engine::GameObject& {
            return BuildEffect(engine, effect);
        });
    }
    loader.RegisterTemplate(settings.ground.key,
                            [ground = settings.ground](engine::Engine& engine) -> engine::GameObject& {
                                return BuildGround(engine, ground);
                            });
}

} // namespace ov::main
