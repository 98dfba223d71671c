#include "businesslogic/save/SaveFileCodec.h"

#include "businesslogic/json/BoundedJsonParser.h"
#include "businesslogic/save/BinaryStringContainer.h"
#include "businesslogic/save/SaveFormatError.h"
#include "businesslogic/save/SaveProfileMender.h"
#include "common/text/EchoedValues.h"
#include "data/profile/ProfileJson.h"

#include <stdexcept>

namespace ov::businesslogic {
namespace {

constexpr const char* SECURITY_KEY_FIELD = "_securityKey";

} // namespace

std::string SaveFileCodec::Decode(std::string_view fileBytes, IEncryptionService& encryption,
                                  const IJsonService& json, bool checkProfile) {
    const std::string base64 = BinaryStringContainer::Read(fileBytes);
    if (base64.empty()) {
        throw SaveFormatError(SaveLayer::Base64, "the container holds an empty text");
    }
    std::string text = encryption.Decrypt(base64);
    if (checkProfile) {
        try {
            json.FromJson<data::PlayerProfileEntity>(text);
        } catch (const JsonError& error) {
            throw SaveFormatError(SaveLayer::Json, error.what());
        }
    }
    return text;
}

std::vector<std::string> SaveFileCodec::Mends(const std::string& profileJson, const IJsonService& json) {
    return SaveProfileMender::Mend(json.FromJson<data::PlayerProfileEntity>(profileJson)).Changes;
}

std::string SaveFileCodec::Encode(const std::string& jsonText, IEncryptionService& encryption,
                                  const IJsonService& json) {
    const auto profile = json.FromJson<data::PlayerProfileEntity>(jsonText);
    return BinaryStringContainer::Write(encryption.Encrypt(json.ToJson<data::IPlayerProfileEntity>(profile)));
}

std::optional<std::string> SaveFileCodec::ReadSecurityKey(common::IFileSystem& fileSystem,
                                                          const std::filesystem::path& playerSettings) {
    const common::FileBytes file = fileSystem.ReadRegularFile(playerSettings, common::MAX_CONTENT_FILE_BYTES);
    if (file.Problem == common::FileReadProblem::Missing) {
        return std::nullopt;
    }
    if (!file.Read()) {
        throw std::runtime_error(file.Error);
    }
    nlohmann::json document;
    try {
        document = BoundedJsonParser::Parse<nlohmann::json>(file.Bytes);
    } catch (const nlohmann::json::exception& error) {
        throw std::runtime_error(playerSettings.string() + ": not JSON (" +
                                 common::ShortenEchoedValues(error.what()) + ")");
    }
    const auto found = document.is_object() ? document.find(SECURITY_KEY_FIELD) : document.end();
    if (found == document.end() || !found->is_string()) {
        throw std::runtime_error(playerSettings.string() + ": field " + SECURITY_KEY_FIELD +
                                 " is missing or not a text");
    }
    return found->get<std::string>();
}

} // namespace ov::businesslogic
