#pragma once

#include "common/file/IFileSystem.h"

#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace ov::businesslogic {

// The player's language, kept in a small JSON file of its own beside the save ({"locale":"de"}), so the
// save file's format stays as it is. A missing or unusable file means no choice yet; members other than
// "locale" are kept when the file is written.
class LocaleSettingsFile {
public:
    static constexpr const char* FILE_NAME = "orvanta_settings.json";
    static constexpr const char* LOCALE_KEY = "locale";
    // A settings file holds a few short members; a larger one is refused unread.
    static constexpr std::size_t MAX_BYTES = std::size_t{64} * 1024;

    LocaleSettingsFile(const std::filesystem::path& dataFolder,
                       std::shared_ptr<common::IFileSystem> fileSystem);

    // None when the file is missing, is not a JSON object or holds no text under "locale" (logged).
    std::optional<std::string> ReadLocale() const;
    // Writes atomically; a failure is logged and the game goes on with the choice for this run only.
    void WriteLocale(const std::string& locale) const;

    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
    std::shared_ptr<common::IFileSystem> _fileSystem;
};

} // namespace ov::businesslogic
