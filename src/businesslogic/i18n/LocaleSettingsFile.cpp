#include "businesslogic/i18n/LocaleSettingsFile.h"

#include "businesslogic/json/BoundedJsonParser.h"
#include "common/log/Log.h"
#include "common/text/EchoedValues.h"

#include <nlohmann/json.hpp>

#include <utility>

namespace ov::businesslogic {
namespace {

using Json = nlohmann::ordered_json;

// The file as a JSON object; none when it is missing or unusable. An unusable file (not a regular file,
// too large, not JSON, a number beyond a double, too deep, not an object) is ignored with one warning
// when `warn` is set.
std::optional<Json> ReadObject(common::IFileSystem& fileSystem, const std::filesystem::path& path,
                               bool warn) {
    const common::FileBytes file = fileSystem.ReadRegularFile(path, LocaleSettingsFile::MAX_BYTES);
    std::string problem;
    if (file.Problem == common::FileReadProblem::Missing) {
        return std::nullopt;
    }
    if (!file.Read()) {
        problem = file.Error;
    } else {
        try {
            Json document = BoundedJsonParser::Parse<Json>(file.Bytes);
            if (document.is_object()) {
                return document;
            }
            problem = "it is not a JSON object";
        } catch (const Json::exception& error) {
            problem = common::ShortenEchoedValues(error.what());
        }
    }
    if (warn) {
        common::Log::warning("The settings file " + path.string() + " is ignored: " + problem);
    }
    return std::nullopt;
}

} // namespace

LocaleSettingsFile::LocaleSettingsFile(const std::filesystem::path& dataFolder,
                                       std::shared_ptr<common::IFileSystem> fileSystem)
    : _path(dataFolder / FILE_NAME), _fileSystem(std::move(fileSystem)) {}

std::optional<std::string> LocaleSettingsFile::ReadLocale() const {
    const std::optional<Json> settings = ReadObject(*_fileSystem, _path, true);
    if (!settings.has_value()) {
        return std::nullopt;
    }
    const auto locale = settings->find(LOCALE_KEY);
    if (locale == settings->end()) {
        return std::nullopt;
    }
    if (!locale->is_string()) {
        common::Log::warning("The settings file " + _path.string() + " holds no text under \"locale\"");
        return std::nullopt;
    }
    return locale->get<std::string>();
}

void LocaleSettingsFile::WriteLocale(const std::string& locale) const {
    // A damaged file was reported when it was read; the choice replaces it.
    Json settings = ReadObject(*_fileSystem, _path, false).value_or(Json::object());
    settings[LOCALE_KEY] = locale;
    try {
        _fileSystem->WriteAtomically(_path, settings.dump(), common::FileDurability::Synced);
    } catch (const std::exception& error) {
        common::Log::warning("The language could not be kept in " + _path.string() + ": " + error.what());
    }
}

} // namespace ov::businesslogic
