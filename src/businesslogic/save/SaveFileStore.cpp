/*
 * Loads the profile through file, decryption, JSON and mending, and saves it through JSON,
 * encryption and file. Load also remembers the records whose identities the current content lacks,
 * and Save merges them back, so the two methods share the kept lists. A layer that refuses the
 * file hands over to Reject, which moves the file aside and lets the caller start from the default
 * profile. Load should come before the first Save, since until then nothing is kept and the save
 * replaces whatever the file held.
 */
#include "businesslogic/save/SaveFileStore.h"

#include "businesslogic/save/SaveProfileMender.h"
#include "common/log/Log.h"
#include "common/time/DateTime.h"
#include "data/profile/ProfileJson.h"

#include <exception>
#include <stdexcept>
#include <utility>

namespace ov::businesslogic {
namespace {

// Turns a null answer from the locator into an exception naming the service, so a wrong setup
// fails in the constructor and not at the first load or save. The locator itself must not be null.
template <typename T>
std::shared_ptr<T> Required(const std::shared_ptr<common::ILocator>& locator, const char* name) {
    std::shared_ptr<T> service = locator->Get<T>();
    if (service == nullptr) {
        throw std::invalid_argument(std::string("SaveFileStore needs an ") + name + " in its locator");
    }
    return service;
}

// The profile's records followed by each kept record it does not already hold (counted with repeats),
// so a profile that was never rebuilt since loading is written exactly as it was read.
template <typename Record>
std::vector<Record> WithKept(const std::vector<Record>& records, const std::vector<Record>& kept) {
    std::vector<Record> merged = records;
    // Each profile record can answer for one kept record only, so repeats survive. With records A,
    // B and kept A, A, the first A matches index 0, the second finds it taken and is appended,
    // giving A, B, A.
    std::vector<bool> matched(records.size(), false);
    for (const Record& record : kept) {
        bool found = false;
        for (std::size_t i = 0; i < records.size() && !found; ++i) {
            if (!matched[i] && records[i] == record) {
                matched[i] = true;
                found = true;
            }
        }
        if (!found) {
            merged.push_back(record);
        }
    }
    return merged;
}

} // namespace

SaveFileStore::SaveFileStore(std::shared_ptr<common::ILocator> locator,
                             std::shared_ptr<IEncryptionService> encryptionService, std::string profilePath,
                             Clock clock)
    : _fileService(Required<IFileService>(locator, "IFileService")),
      _jsonService(Required<IJsonService>(locator, "IJsonService")),
      _serializeService(Required<ISerializeService>(locator, "ISerializeService")),
      _encryptionService(std::move(encryptionService)), _profilePath(std::move(profilePath)),
      _clock(std::move(clock)) {
    if (_encryptionService == nullptr) {
        throw std::invalid_argument("SaveFileStore needs an encryption service");
    }
}

SaveLoadResult SaveFileStore::Load() {
    // Cleared before anything can return, so a missing or rejected file leaves no records of an
    // earlier load to be written into the next profile.
    _keptIngredients.clear();
    _keptBushes.clear();

    FileReadResult read = _fileService->ReadFile(_profilePath);
    // A first run is no error: nothing is logged or moved, and the default result already has the
    // status Missing.
    if (read.Status == FileReadStatus::Missing) {
        return SaveLoadResult{};
    }
    if (read.Status == FileReadStatus::Failed) {
        return Reject(read.ErrorLayer, read.ErrorMessage);
    }
    if (read.Data.empty()) {
        return Reject(SaveLayer::Base64, "the container holds an empty text");
    }

    std::string json;
    try {
        // Only SaveFormatError counts as damage to the file. Any other exception, such as one for
        // a bad key, passes through to the caller and the save stays where it is.
        json = _encryptionService->Decrypt(read.Data);
    } catch (const SaveFormatError& error) {
        return Reject(error.Layer(), error.what());
    }

    MendedProfile mended;
    try {
        mended = SaveProfileMender::Mend(_jsonService->FromJson<data::PlayerProfileEntity>(json));
    } catch (const JsonError& error) {
        return Reject(SaveLayer::Json, error.what());
    }
    for (const std::string& change : mended.Changes) {
        common::Log::warning("Save file " + _profilePath + " mended: " + change + ".");
    }
    SaveLoadResult result;
    result.Profile = std::make_shared<data::PlayerProfileEntity>(std::move(mended.Profile));
    result.Mended = std::move(mended.Changes);
    result.Status = SaveLoadStatus::Loaded;
    // Taken from the mended profile, so a kept bush carries its new EntityID and a dropped
    // ingredient does not return on the next save. The unknown records also stay in the profile
    // itself; the lists matter once the game rebuilds it without them.
    _keptIngredients = _serializeService->UnknownIngredients(result.Profile->IngredientsData());
    _keptBushes = _serializeService->UnknownBushes(result.Profile->BushesMetaData());
    return result;
}

bool SaveFileStore::Save(const data::IPlayerProfileEntity& profile) {
    std::string json;
    if (_keptIngredients.empty() && _keptBushes.empty()) {
        json = _jsonService->ToJson<data::IPlayerProfileEntity>(profile);
    } else {
        // The merge goes into a temporary copy. The caller's profile and the kept lists stay as
        // they are, so every save starts from the same kept records and repeated saves do not pile
        // up duplicates.
        const data::PlayerProfileEntity merged(
            profile.EntityID(), profile.GoldData(), WithKept(profile.IngredientsData(), _keptIngredients),
            WithKept(profile.BushesMetaData(), _keptBushes), profile.Recipes(), profile.AdsTrackingConsent(),
            profile.PrivacyPolicyConsent(), profile.TutorialPassedSteps(), profile.MusicOn(),
            profile.SoundOn(), profile.RewardedGoldDelay());
        json = _jsonService->ToJson<data::IPlayerProfileEntity>(merged);
    }
    // The return value reports the file step alone; a failure in JSON or encryption leaves as an
    // exception before the file is touched.
    return _fileService->SaveDataToFile(_encryptionService->Encrypt(json), _profilePath);
}

std::string SaveFileStore::BackupSuffix(std::chrono::system_clock::time_point now) {
    // The name is only as fine as a second. Two files rejected within the same second get the same
    // suffix, and MoveAside then tells them apart with its number.
    const auto milliseconds = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch());
    return ".bad-" +
           common::DateTime::FromUnixTimeMilliseconds(milliseconds.count()).Format("yyyyMMddHHmmss");
}

SaveLoadResult SaveFileStore::Reject(SaveLayer layer, const std::string& error) {
    SaveLoadResult result;
    result.Status = SaveLoadStatus::Rejected;
    result.RejectedBy = layer;
    result.Error = error;
    std::string kept;
    // A failed move must not stop the game from starting, so it only changes the log line and
    // leaves Backup empty. The damaged file may then still be at the profile path, where the next
    // save replaces it.
    try {
        result.Backup = _fileService->MoveAside(_profilePath, BackupSuffix(_clock()));
        kept = "kept it as " + result.Backup;
    } catch (const std::exception& backupError) {
        kept = "could not keep it (" + std::string(backupError.what()) + ")";
    }
    common::Log::warning("Save file " + _profilePath + " rejected by the " + ToString(layer) +
                         " layer: " + error + "; " + kept + "; starting from the default profile.");
    return result;
}

} // namespace ov::businesslogic
