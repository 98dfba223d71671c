// The profile's JSON text as the save file's cipher layer hands it over, read and mended as the game loads
// it. What the game keeps must be usable (distinct bush identities, no negative counts), mending must be
// done in one pass, and what it writes back must read back unchanged, or the next save would lose part of
// the player's data.
#include "FuzzTarget.h"

#include "businesslogic/save/JsonService.h"
#include "businesslogic/save/SaveProfileMender.h"
#include "data/profile/PlayerProfileEntity.h"
#include "data/profile/ProfileJson.h"

#include <set>
#include <string>

namespace {

using ov::data::IPlayerProfileEntity;
using ov::data::PlayerProfileEntity;

void CheckUsable(const PlayerProfileEntity& profile, const std::string& saved) {
    std::set<int> identities;
    for (const auto& bush : profile.BushesMetaData()) {
        if (!identities.insert(bush.EntityID).second) {
            ov::fuzz::Violated("two mended bushes share EntityID " + std::to_string(bush.EntityID) + ": " +
                               saved);
        }
    }
    for (const auto& ingredient : profile.IngredientsData()) {
        if (ingredient.Count < 0) {
            ov::fuzz::Violated("a mended ingredient keeps a negative count: " + saved);
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using ov::businesslogic::SaveProfileMender;
    const ov::businesslogic::JsonService json;
    PlayerProfileEntity loaded;
    try {
        loaded = json.FromJson<PlayerProfileEntity>(ov::fuzz::InputText(data, size));
    } catch (const ov::businesslogic::JsonError&) {
        return 0;
    }
    const PlayerProfileEntity profile = SaveProfileMender::Mend(loaded).Profile;
    const std::string saved = json.ToJson<IPlayerProfileEntity>(profile);
    CheckUsable(profile, saved);
    const PlayerProfileEntity reread = json.FromJson<PlayerProfileEntity>(saved);
    if (!SaveProfileMender::Mend(reread).Changes.empty()) {
        ov::fuzz::Violated("a mended profile needed mending again: " + saved);
    }
    const std::string again = json.ToJson<IPlayerProfileEntity>(reread);
    if (again != saved) {
        ov::fuzz::Violated("a saved profile read back differently: " + saved + " became " + again);
    }
    return 0;
}
