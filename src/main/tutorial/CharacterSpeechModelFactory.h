#pragma once

#include "adapter/tutorial/ICharacterSpeechModelFactory.h"
#include "businesslogic/service/HarvestRecord.h"

#include <memory>
#include <utility>

namespace ov::main {

// The model of a speech step of the content: its message key and the character's picture. A speech with
// words for an empty harvest says those when the last level picked nothing.
class CharacterSpeechModelFactory final : public adapter::ICharacterSpeechModelFactory {
public:
    explicit CharacterSpeechModelFactory(
        std::shared_ptr<const businesslogic::HarvestRecord> harvest = nullptr)
        : _harvest(std::move(harvest)) {}

    std::shared_ptr<adapter::ICharacterSpeechModel>
    Create(std::shared_ptr<data::ICharacterSpeechEntity> data) override;

private:
    std::shared_ptr<const businesslogic::HarvestRecord> _harvest;
};

} // namespace ov::main
