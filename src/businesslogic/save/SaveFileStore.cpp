/*
 * Loads the player's profile from its save file, falling back to an earlier copy, and writes both
 * files on each save. Read takes one file through container, decryption, JSON and mending, and
 * reports the first layer that refuses it. Load moves a rejected file aside before it tries the
 * copy, then remembers the records whose identity the content lacks. Save adds those records back,
 * so they outlive a profile rebuilt from live data. Load also decides whether Save may write at
 * all, so it has to run before the first Save.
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

// Fails at construction if a service is absent, rather than at the first load or save. The locator
// itself must not be null.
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
    // Each record can match one kept record at most, which is what the flags track. With records
    // {A, B} and kept {A, A, C}, the first A pairs with the stored one, the second finds no
    // partner and is appended, and so is C: {A, B, A, C}.
    std::vector<Record> merged = records;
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

// The encryption service is passed in rather than looked up, while the other three are fetched
// from the locator once, here.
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
    // Clears what an earlier Load left behind, so that its records or its block on saving do not
    // carry over to this one.
    _keptIngredients.clear();
    _keptBushes.clear();
    _savesEnabled = true;

    SaveLoadResult result = Read(_profilePath);
    // The file may hold good progress, so it must not be overwritten. Save returns false until
    // another Load lifts the block, and the result carries no profile.
    if (result.Status == SaveLoadStatus::Unreadable) {
        _savesEnabled = false;
        common::Log::warning("Save file " + _profilePath + " is not damaged but may not be read (" +
                             result.Error + "); it is left as it is and this run saves nothing.");
    }
    // The file is moved aside first, because the next save writes to this same path. The status
    // stays Rejected even if the copy then loads; Profile and RestoredFromCopy tell that case
    // apart.
    if (result.Status == SaveLoadStatus::Rejected) {
        Reject(_profilePath, result, "loading its earlier copy " + CopyPath());
        RestoreFromCopy(result);
    }
    // Runs for a restored profile too, so the kept records come from the file whose profile is in
    // use.
    if (result.Profile != nullptr) {
        KeepUnknownRecords(*result.Profile);
    }
    return result;
}

SaveLoadResult SaveFileStore::Read(const std::string& path) {
    SaveLoadResult result;
    FileReadResult read = _fileService->ReadFile(path);
    if (read.Status == FileReadStatus::Missing) {
        return result;
    }
    if (read.Status == FileReadStatus::Unreadable) {
        result.Status = SaveLoadStatus::Unreadable;
        result.Error = read.ErrorMessage;
        return result;
    }
    // From here on each early return means a rejection, and each one sets RejectedBy, which Reject
    // dereferences. Only the end of the method changes the status to Loaded.
    result.Status = SaveLoadStatus::Rejected;
    if (read.Status == FileReadStatus::Failed) {
        result.RejectedBy = read.ErrorLayer;
        result.Error = read.ErrorMessage;
        return result;
    }
    if (read.Data.empty()) {
        result.RejectedBy = SaveLayer::Base64;
        result.Error = "the container holds an empty text";
        return result;
    }
    std::string json;
    try {
        json = _encryptionService->Decrypt(read.Data);
    } catch (const SaveFormatError& error) {
        result.RejectedBy = error.Layer();
        result.Error = error.what();
        return result;
    }
    MendedProfile mended;
    try {
        // Parsing decides whether the text is a profile at all; values the mender changes do not
        // reject the file but are listed in Changes.
        mended = SaveProfileMender::Mend(_jsonService->FromJson<data::PlayerProfileEntity>(json));
    } catch (const JsonError& error) {
        result.RejectedBy = SaveLayer::Json;
        result.Error = error.what();
        return result;
    }
    const std::string mendedLine = "Save file " + path + " mended: ";
    for (const std::string& change : mended.Changes) {
        std::string line = mendedLine;
        line.append(change).append(".");
        common::Log::warning(line);
    }
    result.Status = SaveLoadStatus::Loaded;
    result.Profile = std::make_shared<data::PlayerProfileEntity>(std::move(mended.Profile));
    // Changes is moved out only now, after the loop above has logged it.
    result.Mended = std::move(mended.Changes);
    return result;
}

// The copy passes through the same Read as the main file. Only the profile, its mends and the flag
// are taken over, so Error and RejectedBy in the result still describe the main file.
void SaveFileStore::RestoreFromCopy(SaveLoadResult& result) {
    SaveLoadResult copy = Read(CopyPath());
    if (copy.Status == SaveLoadStatus::Loaded) {
        common::Log::warning("Save file " + _profilePath + " replaced by its earlier copy " + CopyPath() +
                             ": the last progress is lost, the earlier one loaded.");
        result.Profile = std::move(copy.Profile);
        result.Mended = std::move(copy.Mended);
        result.RestoredFromCopy = true;
        return;
    }
    if (copy.Status == SaveLoadStatus::Rejected) {
        // Kept too: the next save writes a new copy over this name.
        Reject(CopyPath(), copy, "starting from the default profile");
        return;
    }
    // Missing and Unreadable are what remains here; in neither case is the copy moved aside.
    common::Log::warning("Save file " + _profilePath + " has no earlier copy that can be read (" +
                         (copy.Status == SaveLoadStatus::Missing ? std::string("none") : copy.Error) +
                         "); starting from the default profile.");
}

// Must see the profile as it was read: once rebuilt from live data, it no longer holds records the
// content does not know.
void SaveFileStore::KeepUnknownRecords(const data::PlayerProfileEntity& profile) {
    _keptIngredients = _serializeService->UnknownIngredients(profile.IngredientsData());
    _keptBushes = _serializeService->UnknownBushes(profile.BushesMetaData());
}

bool SaveFileStore::Save(const data::IPlayerProfileEntity& profile) {
    if (!_savesEnabled) {
        return false;
    }
    std::string json;
    // With nothing kept, the profile is serialised directly. Otherwise a merged copy is built for
    // writing, and the caller's profile stays unchanged.
    if (_keptIngredients.empty() && _keptBushes.empty()) {
        json = _jsonService->ToJson<data::IPlayerProfileEntity>(profile);
    } else {
        const data::PlayerProfileEntity merged(
            profile.EntityID(), profile.GoldData(), WithKept(profile.IngredientsData(), _keptIngredients),
            WithKept(profile.BushesMetaData(), _keptBushes), profile.Recipes(), profile.AdsTrackingConsent(),
            profile.PrivacyPolicyConsent(), profile.TutorialPassedSteps(), profile.MusicOn(),
            profile.SoundOn(), profile.RewardedGoldDelay());
        json = _jsonService->ToJson<data::IPlayerProfileEntity>(merged);
    }
    // Encrypted once, so both files hold the same text. An exception from serialising or
    // encrypting reaches the caller before either file is touched.
    const std::string encrypted = _encryptionService->Encrypt(json);
    // When the main file cannot be written, the copy is left alone and still holds an earlier
    // save.
    if (!_fileService->SaveDataToFile(encrypted, _profilePath)) {
        return false;
    }
    // Written after the save itself, so a kill between the two leaves a good save and an older copy.
    _fileService->SaveDataToFile(encrypted, CopyPath());
    // True speaks for the main file only; a failed copy is logged by the file service and does not
    // change the result.
    return true;
}

// The suffix is precise to the second: the Unix epoch gives ".bad-19700101000000". Two files moved
// aside under one name within a second are told apart by the number MoveAside appends.
std::string SaveFileStore::BackupSuffix(std::chrono::system_clock::time_point now) {
    const auto milliseconds = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch());
    return ".bad-" +
           common::DateTime::FromUnixTimeMilliseconds(milliseconds.count()).Format("yyyyMMddHHmmss");
}

// Needs rejected.RejectedBy to be set. A failed move does not stop the load; it only changes the
// wording of the one warning that reports the rejection, its cause and the next step.
void SaveFileStore::Reject(const std::string& path, SaveLoadResult& rejected, const std::string& then) {
    std::string kept;
    try {
        const std::string backup = _fileService->MoveAside(path, BackupSuffix(_clock()));
        // Only the main file's backup is reported to the caller; the copy's new name appears in
        // the log alone.
        if (path == _profilePath) {
            rejected.Backup = backup;
        }
        kept = "kept it as " + backup;
    } catch (const std::exception& backupError) {
        kept = "could not keep it (" + std::string(backupError.what()) + ")";
    }
    common::Log::warning("Save file " + path + " rejected by the " + ToString(*rejected.RejectedBy) +
                         " layer: " + rejected.Error + "; " + kept + "; " + then + ".");
}

} // namespace ov::businesslogic
