/*
 * Picks the message key when the model is created, so a later change in the harvest record doesn't
 * alter an existing model.
 */
#include "main/tutorial/CharacterSpeechModelFactory.h"

#include "adapter/tutorial/CharacterSpeechModel.h"
#include "main/content/CharacterSpeechSO.h"

namespace ov::main {

std::shared_ptr<adapter::ICharacterSpeechModel>
CharacterSpeechModelFactory::Create(std::shared_ptr<data::ICharacterSpeechEntity> data) {
    const auto speech = std::dynamic_pointer_cast<CharacterSpeechSO>(data);
    // Null input and an entity of another type both end here, so the caller must handle a null
    // model.
    if (speech == nullptr) {
        return nullptr;
    }
    const bool nothingPicked = _harvest != nullptr && _harvest->LastPicked() == 0;
    const bool hasOtherWords = !speech->MessageWhenNothingPicked().empty();
    return std::make_shared<adapter::CharacterSpeechModel>(
        speech->Icon(),
        nothingPicked && hasOtherWords ? speech->MessageWhenNothingPicked() : speech->Message());
}

} // namespace ov::main
