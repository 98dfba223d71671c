#pragma once

#include "businesslogic/save/IEncryptionService.h"
#include "businesslogic/save/IFileService.h"
#include "businesslogic/save/IJsonService.h"
#include "businesslogic/save/ISerializeService.h"
#include "businesslogic/save/SaveFormatError.h"
#include "common/locator/ILocator.h"
#include "data/profile/PlayerProfileEntity.h"

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ov::businesslogic {

enum class SaveLoadStatus {
    // The file gave a profile.
    Loaded,
    // No file: a first run.
    Missing,
    // The file exists but one layer refused it; it was moved aside to Backup. Profile holds the earlier copy
    // when that loaded (RestoredFromCopy).
    Rejected,
    // The file exists but may not be read (a permission): it is left as it is and nothing is saved over it.
    Unreadable,
};

struct SaveLoadResult {
    SaveLoadStatus Status = SaveLoadStatus::Missing;
    // Set when Loaded, or Rejected with RestoredFromCopy; otherwise the caller builds the default profile.
    std::shared_ptr<data::PlayerProfileEntity> Profile;
    // A rejected file's earlier copy loaded in its place: the player lost only the last saves.
    bool RestoredFromCopy = false;
    std::optional<SaveLayer> RejectedBy;
    std::string Error;
    // Where a rejected file was kept; empty if it could not be kept.
    std::string Backup;
    // What was mended in a loaded profile the game could not use as it was (each also logged).
    std::vector<std::string> Mended;
};

// Loads and saves the profile through the file, encryption and JSON services, as the profile factory
// does. On top of them it keeps what a plain load would lose: every good save is copied to the earlier
// copy (".prev"), a damaged file is moved aside and its earlier copy loaded in its place (the default
// profile only when that fails too), and records of content identities the game no longer knows are
// written back on every save.
class SaveFileStore {
public:
    using Clock = std::function<std::chrono::system_clock::time_point()>;

    // Looks up IFileService, IJsonService and ISerializeService at once. The clock names backups.
    SaveFileStore(std::shared_ptr<common::ILocator> locator,
                  std::shared_ptr<IEncryptionService> encryptionService, std::string profilePath,
                  Clock clock = &std::chrono::system_clock::now);

    // One error line is logged for a rejected file, naming the layer and the backup, and one for what its
    // earlier copy gave.
    SaveLoadResult Load();
    // JSON, encryption, file, then the same bytes as the earlier copy; false when the save file could not
    // be written (the file service logged why; a failed copy is logged and leaves the result true).
    // After a load found the file Unreadable it writes nothing and gives false.
    bool Save(const data::IPlayerProfileEntity& profile);
    // False once a load found a file it may not read: writing would replace the player's save unread.
    bool SavesEnabled() const { return _savesEnabled; }

    // Records of the last loaded file whose identities the content lacks.
    const std::vector<data::SerializableIngredientData>& KeptIngredients() const { return _keptIngredients; }
    const std::vector<data::SerializableBushMetaData>& KeptBushes() const { return _keptBushes; }

    const std::string& ProfilePath() const { return _profilePath; }
    // The copy of the last good save, loaded when the save file is damaged.
    std::string CopyPath() const { return _profilePath + COPY_SUFFIX; }

    static constexpr const char* COPY_SUFFIX = ".prev";

    // ".bad-<UTC yyyyMMddHHmmss>": what a damaged save's backup name adds to it.
    static std::string BackupSuffix(std::chrono::system_clock::time_point now);

private:
    // One file read through every layer and mended; Status Loaded with Profile, or why not.
    SaveLoadResult Read(const std::string& path);
    // Moves a rejected file aside and logs it; `then` says what the load does next.
    void Reject(const std::string& path, SaveLoadResult& rejected, const std::string& then);
    void RestoreFromCopy(SaveLoadResult& result);
    void KeepUnknownRecords(const data::PlayerProfileEntity& profile);

    std::shared_ptr<IFileService> _fileService;
    std::shared_ptr<IJsonService> _jsonService;
    std::shared_ptr<ISerializeService> _serializeService;
    std::shared_ptr<IEncryptionService> _encryptionService;
    std::string _profilePath;
    Clock _clock;
    bool _savesEnabled = true;
    std::vector<data::SerializableIngredientData> _keptIngredients;
    std::vector<data::SerializableBushMetaData> _keptBushes;
};

} // namespace ov::businesslogic
