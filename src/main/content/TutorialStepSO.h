#pragma once

#include "data/entity/ITutorialStepEntity.h"
#include "main/content/BaseEntitySO.h"
#include "main/content/FocusSettings.h"

#include <memory>
#include <string>
#include <vector>

namespace ov::main {

template <typename T> class FieldTable;

// One tutorial step; its identity is its declared ID, not its name.
class TutorialStepSO : public BaseEntitySO, public virtual data::ITutorialStepEntity {
public:
    // The fields content files give this asset.
    static const FieldTable<TutorialStepSO>& Fields();

    explicit TutorialStepSO(std::string assetName);

    int EntityID() const override { return _declaredId; }
    data::TriggerType TriggerID() const override { return _triggerID; }
    std::shared_ptr<data::ITutorialStepEntity> NextStep() const override { return _nextStep; }
    // One view is created per reference.
    const std::vector<std::string>& GetAssetReferences() const { return _assets; }
    std::shared_ptr<TutorialStepSO> NextStepAsset() const { return _nextStep; }
    const FocusSettings& Focus() const { return _focusSettings; }
    // Ends the chain here; the loader cuts a chain that comes back to itself.
    void ClearNextStep() { _nextStep = nullptr; }

private:
    int _declaredId = 0;
    std::vector<std::string> _assets;
    data::TriggerType _triggerID = data::TriggerType::NULL_;
    std::shared_ptr<TutorialStepSO> _nextStep;
    FocusSettings _focusSettings;
};

} // namespace ov::main
