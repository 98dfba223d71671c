/*
 * Holds the picture and the message of one speech, both set at construction and only read
 * afterwards.
 */
#pragma once

#include "adapter/tutorial/ICharacterSpeechModel.h"

#include <memory>
#include <string>

namespace ov::adapter {

class CharacterSpeechModel final : public ICharacterSpeechModel {
public:
    CharacterSpeechModel(std::shared_ptr<data::IHaveIcon> iconHolder, std::string message);

    std::shared_ptr<data::IHaveIcon> IconHolder() const override { return _iconHolder; }
    // The reference is valid only while the model lives.
    const std::string& Message() const override { return _message; }

private:
    std::shared_ptr<data::IHaveIcon> _iconHolder;
    std::string _message;
};

} // namespace ov::adapter
