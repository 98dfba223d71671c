#pragma once

#include "adapter/tutorial/ITutorialStepModel.h"
#include "data/entity/IHaveIcon.h"

#include <memory>
#include <string>

namespace ov::adapter {

// What a character says (a text key) and the character's picture.
class ICharacterSpeechModel : public ITutorialStepModel {
public:
    virtual std::shared_ptr<data::IHaveIcon> IconHolder() const = 0;
    virtual const std::string& Message() const = 0;
};

} // namespace ov::adapter
