#pragma once

#include "adapter/contract/IModelFactory.h"
#include "adapter/tutorial/ICharacterSpeechModel.h"
#include "common/locator/ILocatable.h"
#include "data/entity/ICharacterSpeechEntity.h"

namespace ov::adapter {

// Null for a step that is not a character speech of the content.
class ICharacterSpeechModelFactory
    : public IModelFactory<ICharacterSpeechModel, data::ICharacterSpeechEntity>,
      public virtual common::ILocatable {};

} // namespace ov::adapter
