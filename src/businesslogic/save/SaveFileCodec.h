#pragma once

#include "common/file/IFileSystem.h"

#include "businesslogic/save/IEncryptionService.h"
#include "businesslogic/save/IJsonService.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ov::businesslogic {

// The save file's layers as the orvanta-save tool uses them: on bytes in memory, touching no files.
class SaveFileCodec {
public:
    // The JSON text inside a save file's bytes. Throws SaveFormatError of the layer that refuses them;
    // with checkProfile, a text that is not a profile is refused by the JSON layer.
    static std::string Decode(std::string_view fileBytes, IEncryptionService& encryption,
                              const IJsonService& json, bool checkProfile);
    // What the game mends when it loads this profile (SaveProfileMender), one line per change; empty
    // for a profile the game uses as it is. Throws JsonError for a text that is not a profile.
    static std::vector<std::string> Mends(const std::string& profileJson, const IJsonService& json);
    // A save file's bytes for a profile's JSON text, written with the game's key order. Throws JsonError.
    static std::string Encode(const std::string& jsonText, IEncryptionService& encryption,
                              const IJsonService& json);
    // The keys of a profile's JSON text that no profile field reads, as paths ("_gold",
    // "_ingredientsData[0].Extra"): a save written from it would lose them. Throws JsonError.
    static std::vector<std::string> UnknownKeys(const std::string& jsonText, const IJsonService& json);
    // The "_securityKey" of a player settings file; nothing when there is no such file. A file that is
    // not JSON or lacks a text field of that name throws std::runtime_error naming the file and field.
    static std::optional<std::string> ReadSecurityKey(common::IFileSystem& fileSystem,
                                                      const std::filesystem::path& playerSettings);
};

} // namespace ov::businesslogic
