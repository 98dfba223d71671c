#pragma once

#include "adapter/contract/IView.h"
#include "common/event/Delegate.h"
#include "data/entity/IHideable.h"
#include "data/entity/IShowable.h"

#include <string>

namespace ov::adapter {

// A message box whose title, message and button texts are looked up from one message key.
class IWarningView : public virtual IView, public virtual data::IShowable, public virtual data::IHideable {
public:
    virtual void UpdateMessage(const std::string& messageText) = 0;
    // Replaces the button's action; it does not add to it.
    virtual void UpdateAction(common::Action<> newAction) = 0;
    // After UpdateMessage: the message's "{0}" field takes the text of `argumentKey` (a recipe's title, ...).
    // A window without such a field ignores it.
    virtual void UpdateMessageArgument(const std::string& /*argumentKey*/) {}
};

} // namespace ov::adapter
