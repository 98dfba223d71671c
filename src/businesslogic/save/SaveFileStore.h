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
    // The file exists but one layer refused it; it was moved aside to Backup.
    Rejected,
};

struct SaveLoadResult {
    SaveLoadStatus Status = SaveLoadStatus::Missing;
    // Set only when Loaded; otherwise the caller builds the default profile.
    std::shared_ptr<data::PlayerProfileEntity> Profile;
    std::optional<SaveLayer> RejectedBy;
    std::string Error;
    // Where a rejected file was kept; empty if it could not be kept.
    std::string Backup;
    // What was mended in a loaded profile the game could not use as it was (each also logged).
    std::vector<std::string> Mended;
};

// Loads and saves the profile through the file, encryption and JSON services, as the profile factory
// does. On top of them it keeps what a plain load would lose: a damaged file is moved aside before the
// default profile replaces it, and records of content identities the game no longer knows are written
// back on every save.
class SaveFileStore {
public:
    using Clock = std::function<std::chrono::system_clock::time_point()>;

    // Looks up IFileService, IJsonService and ISerializeService at once. The clock names backups.
    SaveFileStore(std::shared_ptr<common::ILocator> locator,
                  std::shared_ptr<IEncryptionService> encryptionService, std::string profilePath,
                  Clock clock = &std::chrono::system_clock::now);

    // One error line is logged for a rejected file, naming the layer and the backup.
    SaveLoadResult Load();
    // JSON, encryption, file; false when the file could not be written (the file service logged why).
    bool Save(const data::IPlayerProfileEntity& profile);

    // Records of the last loaded file whose identities the content lacks.
    const std::vector<data::SerializableIngredientData>& KeptIngredients() const { return _keptIngredients; }
    const std::vector<data::SerializableBushMetaData>& KeptBushes() const { return _keptBushes; }

    const std::string& ProfilePath() const { return _profilePath; }

    // ".bad-<UTC yyyyMMddHHmmss>": what a damaged save's backup name adds to it.
    static std::string BackupSuffix(std::chrono::system_clock::time_point now);

private:
    SaveLoadResult Reject(SaveLayer layer, const std::string& error);

    std::shared_ptr<IFileService> _fileService;
    std::shared_ptr<IJsonService> _jsonService;
    std::shared_ptr<ISerializeService> _serializeService;
    std::shared_ptr<IEncryptionService> _encryptionService;
    std::string _profilePath;
    Clock _clock;
    std::vector<data::SerializableIngredientData> _keptIngredients;
    std::vector<data::SerializableBushMetaData> _keptBushes;
};

} // namespace ov::businesslogic
