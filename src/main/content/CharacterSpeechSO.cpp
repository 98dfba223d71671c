/*
 * Binds the field names of a speech step in the content files to its members, on top of the fields
 * a tutorial step has, in one table built on first use.
 */
#include "main/content/CharacterSpeechSO.h"

#include "main/content/FieldTable.h"

namespace ov::main {

const FieldTable<CharacterSpeechSO>& CharacterSpeechSO::Fields() {
    static const FieldTable<CharacterSpeechSO> table =
        FieldTable<CharacterSpeechSO>()
            .Include(TutorialStepSO::Fields())
            .Text("_message", &CharacterSpeechSO::_message)
            .Text("_messageWhenNothingPicked", &CharacterSpeechSO::_messageWhenNothingPicked)
            .Optional()
            .TextAs("_icon", &CharacterSpeechSO::_icon);
    return table;
}

} // namespace ov::main
