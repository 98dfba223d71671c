/*
 * Takes a save file's bytes apart into JSON text and builds them again, and reads the security key
 * from a settings file. Decoding runs container, Base64 and cipher in that order, with the JSON
 * layer as an optional last check; encoding goes the opposite way. The class holds no state, so
 * the caller supplies the encryption and JSON services on each call.
 */
#include "businesslogic/save/SaveFileCodec.h"

#include "businesslogic/json/BoundedJsonParser.h"
#include "businesslogic/save/BinaryStringContainer.h"
#include "businesslogic/save/SaveFormatError.h"
#include "businesslogic/save/SaveProfileMender.h"
#include "data/profile/ProfileJson.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace ov::businesslogic {
namespace {

constexpr const char* SECURITY_KEY_FIELD = "_securityKey";

} // namespace

std::string SaveFileCodec::Decode(std::string_view fileBytes, IEncryptionService& encryption,
                                  const IJsonService& json, bool checkProfile) {
    const std::string base64 = BinaryStringContainer::Read(fileBytes);
    // An empty container text is refused here, before decryption, so the error names the Base64
    // layer.
    if (base64.empty()) {
        throw SaveFormatError(SaveLayer::Base64, "the container holds an empty text");
    }
    std::string text = encryption.Decrypt(base64);
    if (checkProfile) {
        try {
            // The parsed profile is discarded: parsing serves only as a check, and the caller gets
            // the decrypted text unchanged.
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
    // Going through the entity instead of encrypting the text directly refuses what is not a
    // profile and normalises key order and white space.
    const auto profile = json.FromJson<data::PlayerProfileEntity>(jsonText);
    return BinaryStringContainer::Write(encryption.Encrypt(json.ToJson<data::IPlayerProfileEntity>(profile)));
}

std::optional<std::string> SaveFileCodec::ReadSecurityKey(const std::filesystem::path& playerSettings) {
    std::ifstream file(playerSettings, std::ios::binary);
    if (!file) {
        return std::nullopt;
    }
    const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    nlohmann::json document;
    try {
        document = BoundedJsonParser::Parse<nlohmann::json>(text);
    } catch (const nlohmann::json::exception& error) {
        throw std::runtime_error(playerSettings.string() + ": not JSON (" + error.what() + ")");
    }
    // A document that is not an object gets the end iterator, so an array or a number ends in the
    // same error as a missing field.
    const auto found = document.is_object() ? document.find(SECURITY_KEY_FIELD) : document.end();
    if (found == document.end() || !found->is_string()) {
        throw std::runtime_error(playerSettings.string() + ": field " + SECURITY_KEY_FIELD +
                                 " is missing or not a text");
    }
    return found->get<std::string>();
}

} // namespace ov::businesslogic
