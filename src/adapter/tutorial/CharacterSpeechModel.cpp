/*
 * Moves the picture and the message, both taken by value, into the model's fields.
 */
#include "adapter/tutorial/CharacterSpeechModel.h"

#include <utility>

namespace ov::adapter {

CharacterSpeechModel::CharacterSpeechModel(std::shared_ptr<data::IHaveIcon> iconHolder, std::string message)
    : _iconHolder(std::move(iconHolder)), _message(std::move(message)) {}

} // namespace ov::adapter
