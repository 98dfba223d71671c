/*
 * Unwraps a save file's bytes into JSON text and wraps a profile's JSON text up again, keeping no
 * state between calls. Decode opens the container, decrypts its string and, if asked, checks that
 * the text fits a profile. Encode always goes through a profile object, so keys the profile does
 * not read are dropped on the way; UnknownKeys finds those by comparing a text with its own round
 * trip, and is therefore useful before encoding. The caller supplies the encryption service, whose
 * key ReadSecurityKey can fetch from a settings file.
 */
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

// Keys of `given` that `kept` lacks, as paths ("_ingredientsData[1].Extra"), walking both side by side.
void CollectUnknown(const nlohmann::json& given, const nlohmann::json& kept, const std::string& path,
                    std::vector<std::string>& unknown) {
    // Objects are matched by key and arrays by index. Two plain values, or two values of different
    // kinds, report nothing: the search is for lost keys, not changed values.
    if (given.is_object() && kept.is_object()) {
        for (const auto& [key, value] : given.items()) {
            std::string inner = path;
            // The path is empty at the top level, so a key there gets no leading dot.
            if (!inner.empty()) {
                inner += '.';
            }
            inner += key;
            const auto found = kept.find(key);
            // An unknown key is listed once and not entered, as everything below it is lost along
            // with it.
            if (found == kept.end()) {
                unknown.push_back(inner);
            } else {
                CollectUnknown(value, *found, inner, unknown);
            }
        }
    } else if (given.is_array() && kept.is_array()) {
        for (std::size_t i = 0; i < given.size() && i < kept.size(); ++i) {
            CollectUnknown(given[i], kept[i], path + "[" + std::to_string(i) + "]", unknown);
        }
    }
}

} // namespace

std::string SaveFileCodec::Decode(std::string_view fileBytes, IEncryptionService& encryption,
                                  const IJsonService& json, bool checkProfile) {
    const std::string base64 = BinaryStringContainer::Read(fileBytes);
    // Refused before decryption so that the error names this layer and cause; SaveFileStore::Read
    // makes the same check.
    if (base64.empty()) {
        throw SaveFormatError(SaveLayer::Base64, "the container holds an empty text");
    }
    std::string text = encryption.Decrypt(base64);
    if (checkProfile) {
        try {
            // The parsed profile is discarded; the call is made for its exception. The text
            // returned below is the decrypted one, not a rewritten one.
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
    // A text that does not fit a profile throws here, before anything is encrypted. Naming the
    // interface type in ToJson gives the same serialisation that SaveFileStore::Save uses.
    const auto profile = json.FromJson<data::PlayerProfileEntity>(jsonText);
    return BinaryStringContainer::Write(encryption.Encrypt(json.ToJson<data::IPlayerProfileEntity>(profile)));
}

std::vector<std::string> SaveFileCodec::UnknownKeys(const std::string& jsonText, const IJsonService& json) {
    const auto profile = json.FromJson<data::PlayerProfileEntity>(jsonText);
    const std::string kept = json.ToJson<data::IPlayerProfileEntity>(profile);
    std::vector<std::string> unknown;
    // nlohmann::json sorts object keys, so the paths come out in key order at each level, not in
    // the order of the text.
    CollectUnknown(BoundedJsonParser::Parse<nlohmann::json>(jsonText),
                   BoundedJsonParser::Parse<nlohmann::json>(kept), "", unknown);
    return unknown;
}

std::optional<std::string> SaveFileCodec::ReadSecurityKey(common::IFileSystem& fileSystem,
                                                          const std::filesystem::path& playerSettings) {
    const common::FileBytes file = fileSystem.ReadRegularFile(playerSettings, common::MAX_CONTENT_FILE_BYTES);
    // Only an absent file counts as "no key"; a file that is there but cannot be read throws
    // below.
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
    // A document that is not an object takes end() here, so it ends in the same error as a missing
    // field.
    const auto found = document.is_object() ? document.find(SECURITY_KEY_FIELD) : document.end();
    if (found == document.end() || !found->is_string()) {
        throw std::runtime_error(playerSettings.string() + ": field " + SECURITY_KEY_FIELD +
                                 " is missing or not a text");
    }
    return found->get<std::string>();
}

} // namespace ov::businesslogic
