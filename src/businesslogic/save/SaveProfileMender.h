#pragma once

#include "data/profile/PlayerProfileEntity.h"

#include <string>
#include <vector>

namespace ov::businesslogic {

// A loaded profile with what the game cannot use mended, and one line per change made.
struct MendedProfile {
    data::PlayerProfileEntity Profile;
    std::vector<std::string> Changes;
};

// Mends what a save file can hold but the game cannot use, keeping everything the player has: a bush
// whose EntityID an earlier bush already holds gets a new identity, and an ingredient with a negative
// count is dropped (it counts as none). The game mends on load; the save checker reports the same lines.
class SaveProfileMender {
public:
    static MendedProfile Mend(const data::PlayerProfileEntity& profile);
};

} // namespace ov::businesslogic
