#pragma once

#include "data/entity/ICharacterSpeechEntity.h"
#include "main/content/SimpleIconHolder.h"
#include "main/content/TutorialStepSO.h"

#include <memory>
#include <string>

namespace ov::main {

template <typename T> class FieldTable;

// A step that shows a character with a message (a localisation key) and waits for a tap.
class CharacterSpeechSO : public TutorialStepSO, public virtual data::ICharacterSpeechEntity {
public:
    // The fields content files give this asset.
    static const FieldTable<CharacterSpeechSO>& Fields();

    using TutorialStepSO::TutorialStepSO;

    const std::string& Message() const { return _message; }
    // Said instead when the level before picked nothing; empty for a speech that needs no other words.
    const std::string& MessageWhenNothingPicked() const { return _messageWhenNothingPicked; }
    std::shared_ptr<data::IHaveIcon> Icon() const { return _icon; }

private:
    std::shared_ptr<SimpleIconHolder> _icon = std::make_shared<SimpleIconHolder>();
    std::string _message;
    std::string _messageWhenNothingPicked;
};

} // namespace ov::main
