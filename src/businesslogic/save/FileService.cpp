/*
 * Stores one string per file inside a binary string container and sorts each read into a status,
 * so that a caller can tell an absent file from one it may not read and from a damaged one. Paths
 * go through Resolve before the file system gets them. ReadFile does the reading, and
 * ReadDataFromFile wraps it, reducing the result to a string or nothing. A failed write comes back
 * as false, while a failed move reaches the caller as an exception.
 */
#include "businesslogic/save/FileService.h"

#include "businesslogic/save/BinaryStringContainer.h"
#include "common/log/Log.h"

#include <exception>
#include <stdexcept>
#include <utility>

namespace ov::businesslogic {
// The locator must not be null: the debug service is fetched from it in the initialiser list,
// before the checks in the body run. It is fetched once, so a later SetLocator does not change
// which one is used.
FileService::FileService(std::shared_ptr<common::ILocator> locator,
                         std::shared_ptr<common::IFileSystem> fileSystem, std::filesystem::path dataFolder,
                         FileDurability durability)
    : _locator(locator), _debugService(locator->Get<IDebugService>()), _fileSystem(std::move(fileSystem)),
      _dataFolder(std::move(dataFolder)), _durability(durability) {
    // A lenient locator answers a missing entry with null; fail here rather than on the first save.
    if (_debugService == nullptr) {
        throw std::invalid_argument("FileService needs an IDebugService in its locator");
    }
    if (_fileSystem == nullptr) {
        throw std::invalid_argument("FileService needs a file system");
    }
}

bool FileService::SaveDataToFile(const std::string& data, const std::string& savePath) {
    _debugService->Log("Saving path = " + savePath);
    try {
        // The container is built inside the try as well, so a failure there is reported the same
        // way as a failed write.
        _fileSystem->WriteAtomically(Resolve(savePath), BinaryStringContainer::Write(data), _durability);
        return true;
    } catch (const std::exception& error) {
        common::Log::warning(std::string(error.what()));
        return false;
    }
}

std::optional<std::string> FileService::ReadDataFromFile(const std::string& filePath) {
    FileReadResult result = ReadFile(filePath);
    // A missing file gives nothing without a warning; the other two statuses bring a message to
    // log.
    if (result.Status == FileReadStatus::Failed || result.Status == FileReadStatus::Unreadable) {
        common::Log::warning(result.ErrorMessage);
    }
    if (result.Status != FileReadStatus::Read) {
        return std::nullopt;
    }
    // Data is a member of a local, which a plain return would copy, hence the explicit move.
    return std::move(result.Data);
}

// An absolute p1 replaces p0 instead of being appended: on POSIX, "saves" and "/tmp/a" give
// "/tmp/a".
std::string FileService::CombinePath(const std::string& p0, const std::string& p1) const {
    return (std::filesystem::path(p0) / p1).string();
}

FileReadResult FileService::ReadFile(const std::string& filePath) {
    _debugService->Log("Loading path = " + filePath);
    FileReadResult result;
    common::FileBytes file = _fileSystem->ReadRegularFile(Resolve(filePath), MAX_SAVE_BYTES);
    switch (file.Problem) {
    case common::FileReadProblem::None:
        break;
    case common::FileReadProblem::Missing:
        result.Status = FileReadStatus::Missing;
        return result;
    case common::FileReadProblem::Denied:
        result.Status = FileReadStatus::Unreadable;
        result.ErrorMessage = std::move(file.Error);
        return result;
    // These three leave ErrorLayer at its File default, since the container was not looked at yet.
    case common::FileReadProblem::NotRegular:
    case common::FileReadProblem::TooLarge:
    case common::FileReadProblem::Failed:
        result.Status = FileReadStatus::Failed;
        result.ErrorMessage = std::move(file.Error);
        return result;
    }
    // Failed is set first and replaced only once the container has been read, so the handler has
    // just the layer and message to fill in.
    result.Status = FileReadStatus::Failed;
    try {
        result.Data = BinaryStringContainer::Read(file.Bytes);
        result.Status = FileReadStatus::Read;
    } catch (const SaveFormatError& error) {
        result.ErrorLayer = error.Layer();
        result.ErrorMessage = error.what();
    }
    return result;
}

std::string FileService::MoveAside(const std::string& filePath, const std::string& suffix) {
    return _fileSystem->MoveAside(Resolve(filePath), suffix);
}

std::filesystem::path FileService::Resolve(const std::string& path) const {
    const std::filesystem::path given(path);
    return given.is_absolute() ? given : _dataFolder / given;
}

} // namespace ov::businesslogic
