#pragma once

#include "data/entity/ITutorialStepEntity.h"

namespace ov::data {

// A step that shows a character with a message and waits for a tap.
class ICharacterSpeechEntity : public virtual ITutorialStepEntity {};

} // namespace ov::data
