#pragma once

#include "data/entity/IHaveData.h"

namespace ov::businesslogic {

// What a level context holds: the berry presenters and the bush view.
class IContextData : public virtual data::IHaveData {};

} // namespace ov::businesslogic
