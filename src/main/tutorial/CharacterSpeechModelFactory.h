#pragma once

#include "adapter/tutorial/ICharacterSpeechModelFactory.h"

namespace ov::main {

// The model of a speech step of the content: its message key and the character's picture.
class CharacterSpeechModelFactory final : public adapter::ICharacterSpeechModelFactory {
public:
    std::shared_ptr<adapter::ICharacterSpeechModel>
    Create(std::shared_ptr<data::ICharacterSpeechEntity> data) override;
};

} // namespace ov::main
