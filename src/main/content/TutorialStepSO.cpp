#include "main/content/TutorialStepSO.h"

#include <utility>

namespace ov::main {

TutorialStepSO::TutorialStepSO(std::string assetName) : BaseEntitySO(std::move(assetName)) {}

} // namespace ov::main
