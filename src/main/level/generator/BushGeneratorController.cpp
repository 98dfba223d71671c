/*
 * Builds a bush from one part per entry of variantsData. Generate clears the old bush and requests
 * the parts, OnPartCreated places each as it arrives, and the last arrival triggers the measuring
 * and onReady. Parts may arrive in any order. A generation number ties each request to its run, so
 * clearing, regenerating or destroying the component while loads are pending needs care with that
 * number.
 */
#include "main/level/generator/BushGeneratorController.h"

#include "adapter/level/IBushViewFactory.h"
#include "common/locator/SimpleLocator.h"
#include "common/log/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/MeshFilter.h"
#include "main/level/factory/BushViewFactory.h"
#include "util/random/Random.h"

#include <glm/gtc/quaternion.hpp>

namespace ov::main {

void BushGeneratorController::Generate(std::shared_ptr<common::ILocator> locator, common::Action<> onReady) {
    Clear();
    _instances.clear();
    // Each request remembers this number. If run 1 is still loading when run 2 starts, its late
    // parts carry 1, find 2 and are destroyed instead of being counted into the new bush.
    const unsigned generation = ++_generation;
    auto factory = locator->Get<adapter::IBushViewFactory>();
    if (factory == nullptr) {
        throw std::logic_error("BushGeneratorController: the locator has no IBushViewFactory");
    }
    for (const std::shared_ptr<VariantData>& entry : variantsData) {
        factory->CreateBushPartAsync<engine::GameObject>(
            entry, common::Action<std::shared_ptr<engine::GameObject>>::From(
                       *this, [this, entry, onReady, generation](std::shared_ptr<engine::GameObject> part) {
                           if (generation != _generation || IsDestroyed()) {
                               part->engine().Destroy(*part);
                               return;
                           }
                           OnPartCreated(entry, part, onReady);
                       }));
    }
}

void BushGeneratorController::OnPartCreated(const std::shared_ptr<VariantData>& entry,
                                            const std::shared_ptr<engine::GameObject>& part,
                                            const common::Action<>& onReady) {
    engine::Transform& partTransform = part->transform();
    partTransform.SetParent(&transform(), true);
    // Without a live attachment point the part keeps the position it has after being parented.
    if (auto point = entry->pointTransform.lock(); point && !point->IsDestroyed()) {
        partTransform.SetPosition(point->transform().Position());
    }
    const glm::vec3 euler{util::Random::Range(entry->rotationMin.x, entry->rotationMax.x),
                          util::Random::Range(entry->rotationMin.y, entry->rotationMax.y),
                          util::Random::Range(entry->rotationMin.z, entry->rotationMax.z)};
    // Turned about x, then y, then z.
    const glm::quat rotation = glm::angleAxis(glm::radians(euler.z), glm::vec3(0.0f, 0.0f, 1.0f)) *
                               glm::angleAxis(glm::radians(euler.y), glm::vec3(0.0f, 1.0f, 0.0f)) *
                               glm::angleAxis(glm::radians(euler.x), glm::vec3(1.0f, 0.0f, 0.0f));
    partTransform.SetLocalRotation(rotation);
    // One draw serves all three axes, so parts keep their proportions: a range of 0.8 to 1.2 may
    // give 1.1 in x, y and z alike.
    const float scale = util::Random::Range(entry->scaleMin, entry->scaleMax);
    partTransform.SetLocalScale(glm::vec3(scale));
    _instances.push_back(part);
    // Counts arrivals, not entries: with 3 entries the third part finishes the bush, whichever it
    // is. The number of entries must therefore not change while parts are loading. If one fails,
    // the count stops at 2 and the bounds keep their earlier value.
    if (_instances.size() == variantsData.size()) {
        _bounds = MeasureBounds();
        if (onReady) {
            onReady();
        }
    }
}

engine::Bounds BushGeneratorController::MeasureBounds() const {
    engine::Bounds bounds;
    for (engine::MeshFilter* filter : gameObject().GetComponentsInChildren<engine::MeshFilter>()) {
        if (filter->mesh == nullptr) {
            continue;
        }
        // Every vertex is taken to world space, which gives a tighter box than turning each mesh's
        // own box would. The 1 in the fourth component makes the translation count.
        const glm::mat4 toWorld = filter->transform().LocalToWorldMatrix();
        for (const glm::vec3& vertex : filter->mesh->vertices) {
            bounds.Encapsulate(glm::vec3(toWorld * glm::vec4(vertex, 1.0f)));
        }
    }
    // Nothing to measure: an empty box at the origin, not an inverted one.
    return bounds.IsEmpty() ? engine::Bounds{glm::vec3(0.0f), glm::vec3(0.0f)} : bounds;
}

// Handles only parts that have already arrived; the generation number is left alone, so loads
// still pending from the current run will join when they finish.
void BushGeneratorController::Clear() {
    for (const auto& weak : _instances) {
        if (auto part = weak.lock(); part && !part->IsDestroyed()) {
            // At once, not at the end of the frame: the next generation measures right after.
            part->transform().SetParent(nullptr, true);
            // Hides the part right away, whenever the destruction itself takes effect.
            part->SetActive(false);
            part->engine().Destroy(*part);
        }
    }
    _instances.clear();
}

void BushGeneratorController::GenerateInEditor(common::Action<> onReady) {
    auto locator = std::make_shared<common::SimpleLocator>();
    // The locator and factory are needed only while the requests are made. The part loads hold no
    // reference to the factory, so both may be freed when this method returns.
    locator->Add<adapter::IBushViewFactory>(std::make_shared<BushViewFactory>(gameObject().engine()));
    Generate(locator, common::Action<>::From(*this, [onReady] {
                 common::Log::log("Generated!");
                 if (onReady) {
                     onReady();
                 }
             }));
}

void BushGeneratorController::OnDestroy() {
    // Makes the number of every pending request stale, so parts arriving later are destroyed
    // rather than attached.
    ++_generation;
}

} // namespace ov::main
