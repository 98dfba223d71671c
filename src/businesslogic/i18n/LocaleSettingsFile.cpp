/*
 * Reads and updates one member of a JSON settings file. Both directions start from ReadObject,
 * which turns a missing file, bad JSON and a non-object document alike into none. Nothing is
 * cached, so each call works on the file as it is at that moment.
 */
#include "businesslogic/i18n/LocaleSettingsFile.h"

#include "businesslogic/json/BoundedJsonParser.h"
#include "common/log/Log.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>
#include <utility>

namespace ov::businesslogic {
namespace {

using Json = nlohmann::ordered_json;

// The file as a JSON object; none when it is missing or unusable.
std::optional<Json> ReadObject(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        return std::nullopt;
    }
    std::ostringstream text;
    text << file.rdbuf();
    try {
        // Too deep nesting also arrives as a parse_error and so ends in the warning below, whereas
        // a missing file has already returned silently.
        Json document = BoundedJsonParser::Parse<Json>(text.str());
        if (document.is_object()) {
            return document;
        }
    } catch (const Json::parse_error&) {
    }
    common::Log::warning("The settings file " + path.string() + " is not a JSON object; it is ignored");
    return std::nullopt;
}

} // namespace

LocaleSettingsFile::LocaleSettingsFile(const std::filesystem::path& dataFolder,
                                       std::shared_ptr<common::IFileSystem> fileSystem)
    : _path(dataFolder / FILE_NAME), _fileSystem(std::move(fileSystem)) {}

std::optional<std::string> LocaleSettingsFile::ReadLocale() const {
    const std::optional<Json> settings = ReadObject(_path);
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
    // Editing the document just read turns {"a":1,"locale":"en"} into {"a":1,"locale":"de"}; an
    // unusable file is replaced by a new object.
    Json settings = ReadObject(_path).value_or(Json::object());
    settings[LOCALE_KEY] = locale;
    // dump() belongs inside the try as well, since it throws for text that is not valid UTF-8.
    try {
        _fileSystem->WriteAtomically(_path, settings.dump(), common::FileDurability::Synced);
    } catch (const std::exception& error) {
        common::Log::warning("The language could not be kept in " + _path.string() + ": " + error.what());
    }
}

} // namespace ov::businesslogic
