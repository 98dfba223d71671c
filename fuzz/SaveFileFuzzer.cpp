// The save file from its outermost layer in: container, Base64, AES and the profile's JSON, as
// `orvanta-save check` and the game's start-up read it, with the game's own key.
#include "FuzzTarget.h"

#include "businesslogic/save/EncryptionService.h"
#include "businesslogic/save/JsonService.h"
#include "businesslogic/save/SaveFileCodec.h"
#include "businesslogic/save/SaveFormatError.h"
#include "data/profile/ProfileJson.h"
#include "engine/core/PosixFileSystem.h"

#include <optional>
#include <stdexcept>
#include <string>

namespace {

using namespace ov::businesslogic;

// Inputs written with `orvanta-save encode` get through the cipher to the JSON layer.
EncryptionService& GameEncryption() {
    static EncryptionService encryption = [] {
        engine::PosixFileSystem fileSystem;
        const std::optional<std::string> key =
            SaveFileCodec::ReadSecurityKey(fileSystem, ORVANTA_ASSETS_DIR "/content/player_settings.json");
        if (!key) {
            throw std::runtime_error("the shipped player settings are missing");
        }
        return EncryptionService(nullptr, *key);
    }();
    return encryption;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes = ov::fuzz::InputText(data, size);
    const JsonService json;
    std::string text;
    try {
        text = SaveFileCodec::Decode(bytes, GameEncryption(), json, true);
    } catch (const SaveFormatError&) {
        return 0;
    }
    // A file that loads is saved again at the next change; that save must load as the same profile.
    const std::string saved = SaveFileCodec::Encode(text, GameEncryption(), json);
    const std::string reread = SaveFileCodec::Decode(saved, GameEncryption(), json, true);
    const std::string expected =
        json.ToJson<ov::data::IPlayerProfileEntity>(json.FromJson<ov::data::PlayerProfileEntity>(text));
    if (reread != expected) {
        ov::fuzz::Violated("a loaded save did not read back as itself: " + expected + " became " + reread);
    }
    return 0;
}
