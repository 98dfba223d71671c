// The profile's JSON text as the save file's cipher layer hands it over: what the JSON service reads must
// write and read again unchanged, or the next save would lose part of the player's data.
#include "FuzzTarget.h"

#include "businesslogic/save/JsonService.h"
#include "data/profile/PlayerProfileEntity.h"
#include "data/profile/ProfileJson.h"

#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using ov::data::IPlayerProfileEntity;
    using ov::data::PlayerProfileEntity;
    const ov::businesslogic::JsonService json;
    PlayerProfileEntity profile;
    try {
        profile = json.FromJson<PlayerProfileEntity>(ov::fuzz::InputText(data, size));
    } catch (const ov::businesslogic::JsonError&) {
        return 0;
    }
    const std::string saved = json.ToJson<IPlayerProfileEntity>(profile);
    const std::string again = json.ToJson<IPlayerProfileEntity>(json.FromJson<PlayerProfileEntity>(saved));
    if (again != saved) {
        ov::fuzz::Violated("a saved profile read back differently: " + saved + " became " + again);
    }
    return 0;
}
