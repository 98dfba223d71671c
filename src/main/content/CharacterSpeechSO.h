#pragma once

#include "data/entity/ICharacterSpeechEntity.h"
#include "main/content/SimpleIconHolder.h"
#include "main/content/TutorialStepSO.h"

#include <memory>
#include <string>

namespace ov::main {

// A step that shows a character with a message (a localisation key) and waits for a tap.
class CharacterSpeechSO : public TutorialStepSO, public virtual data::ICharacterSpeechEntity {
public:
    using TutorialStepSO::TutorialStepSO;

    const std::string& Message() const { return _message; }
    std::shared_ptr<data::IHaveIcon> Icon() const { return _icon; }

private:
    friend class ContentLoader;

    std::shared_ptr<SimpleIconHolder> _icon = std::make_shared<SimpleIconHolder>();
    std::string _message;
};

} // namespace ov::main
