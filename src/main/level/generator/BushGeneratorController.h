#pragma once

#include "data/entity/IGenerator.h"
#include "engine/core/Component.h"
#include "engine/core/Geometry.h"
#include "main/level/generator/VariantData.h"

#include <memory>
#include <vector>

namespace engine {
class GameObject;
}

namespace ov::main {

// Assembles a bush at run time: each attachment point gets one of its part variants with a random turn and
// size, then the assembled meshes are measured.
class BushGeneratorController : public engine::Component, public data::IGenerator {
public:
    std::vector<std::shared_ptr<VariantData>> variantsData;

    // Calls onReady once, after the last part has been placed and the bush measured. The locator must hold
    // an IBushViewFactory. Without entries, or when a part never loads, onReady is never called.
    void Generate(std::shared_ptr<common::ILocator> locator, common::Action<> onReady) override;
    // World-space box of every mesh under the generator after the last generation.
    const engine::Bounds& Bounds() const { return _bounds; }
    // Destroys the parts of the last generation at once.
    void Clear();
    // The author's command: generates with a locator of its own, logs "Generated!" and then calls onReady.
    void GenerateInEditor(common::Action<> onReady = {});

    const std::vector<std::weak_ptr<engine::GameObject>>& Instances() const { return _instances; }

    void OnDestroy() override;

private:
    void OnPartCreated(const std::shared_ptr<VariantData>& entry,
                       const std::shared_ptr<engine::GameObject>& part, const common::Action<>& onReady);
    engine::Bounds MeasureBounds() const;

    std::vector<std::weak_ptr<engine::GameObject>> _instances;
    engine::Bounds _bounds{glm::vec3(0.0f), glm::vec3(0.0f)};
    // Parts of an earlier generation still loading must not join a later one.
    unsigned _generation = 0;
};

} // namespace ov::main
