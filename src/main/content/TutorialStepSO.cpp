/*
 * Describes how a tutorial step is read from content: plain fields map straight to members, while
 * the asset keys go through a custom reader that checks each entry.
 */
#include "main/content/TutorialStepSO.h"

#include "main/content/FieldTable.h"

#include <utility>

namespace ov::main {

TutorialStepSO::TutorialStepSO(std::string assetName) : BaseEntitySO(std::move(assetName)) {}

const FieldTable<TutorialStepSO>& TutorialStepSO::Fields() {
    static const FieldTable<TutorialStepSO> table =
        FieldTable<TutorialStepSO>()
            .Int("_declaredId", &TutorialStepSO::_declaredId)
            .Custom("_assets",
                    [](TutorialStepSO& step, FieldReader& reader) {
                        const nlohmann::json* assets = reader.fields.Array("_assets");
                        // Array may give null, so the null test comes before size(); the loop then
                        // runs zero times and adds no assets.
                        for (std::size_t i = 0; assets != nullptr && i < assets->size(); ++i) {
                            const nlohmann::json& key = (*assets)[i];
                            if (key.is_string() && !key.get<std::string>().empty()) {
                                step._assets.push_back(key.get<std::string>());
                            } else {
                                // A bad entry is reported and skipped, and the rest are still
                                // read: ["a", 5, "b"] keeps "a" and "b" and reports _assets[1].
                                reader.fields.Problem("_assets[" + std::to_string(i) + "]",
                                                      "must be an asset key");
                            }
                        }
                    })
            .Enum("_triggerID", &TutorialStepSO::_triggerID)
            .Reference("_nextStep", &TutorialStepSO::_nextStep, "tutorial step", true)
            .Object("FocusSettings", &TutorialStepSO::_focusSettings, FocusSettings::Fields());
    return table;
}

} // namespace ov::main
