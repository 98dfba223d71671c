/*
 * Stores strings as container files and reads them back, with relative paths resolved against one
 * data folder. Saving wraps the text and hands the bytes to the file system's atomic write;
 * loading checks the path, reads the whole file and unwraps it. ReadFile reports the outcome as a
 * status, and ReadDataFromFile reduces that to text or nothing, so a caller that must tell a
 * missing file from a damaged one needs ReadFile. MoveAside catches nothing, so what the file
 * system throws reaches its caller.
 */
#include "businesslogic/save/FileService.h"

#include "businesslogic/save/BinaryStringContainer.h"
#include "common/log/Log.h"

#include <cerrno>
#include <cstring>
#include <exception>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <system_error>
#include <utility>

namespace ov::businesslogic {
namespace {

// Access errors get the status Unreadable instead of Failed, because they say nothing about the
// file's content.
bool IsPermissionError(int error) {
    return error == EACCES || error == EPERM;
}

} // namespace

// The locator must not be null: the initializer list already uses it to fetch the debug service.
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
    // An over-long text and a failed write both throw; either becomes a warning and a false
    // result.
    try {
        _fileSystem->WriteAtomically(Resolve(savePath), BinaryStringContainer::Write(data), _durability);
        return true;
    } catch (const std::exception& error) {
        common::Log::warning(std::string(error.what()));
        return false;
    }
}

std::optional<std::string> FileService::ReadDataFromFile(const std::string& filePath) {
    FileReadResult result = ReadFile(filePath);
    // A missing file also yields nullopt, but without a warning.
    if (result.Status == FileReadStatus::Failed || result.Status == FileReadStatus::Unreadable) {
        common::Log::warning(result.ErrorMessage);
    }
    if (result.Status != FileReadStatus::Read) {
        return std::nullopt;
    }
    return std::move(result.Data);
}

std::string FileService::CombinePath(const std::string& p0, const std::string& p1) const {
    // An absolute p1 replaces p0 instead of being appended to it.
    return (std::filesystem::path(p0) / p1).string();
}

FileReadResult FileService::ReadFile(const std::string& filePath) {
    _debugService->Log("Loading path = " + filePath);
    FileReadResult result;
    const std::filesystem::path path = Resolve(filePath);
    std::error_code status;
    // The error_code overload does not throw on a file system error, so a permission problem can
    // be returned as a status.
    const bool exists = std::filesystem::exists(path, status);
    if (IsPermissionError(status.value())) {
        result.Status = FileReadStatus::Unreadable;
        result.ErrorMessage = "Cannot read " + path.string() + ": " + status.message();
        return result;
    }
    // Missing requires a check that succeeded and found nothing. Other errors go on to the next
    // test with the status Failed.
    if (!exists && !status) {
        result.Status = FileReadStatus::Missing;
        return result;
    }
    // The default from here on; later steps change it only for a permission error or a successful
    // read.
    result.Status = FileReadStatus::Failed;
    // Tested before opening, because on some platforms a directory opens as a stream and fails
    // only when read.
    if (!std::filesystem::is_regular_file(path, status)) {
        result.ErrorMessage = "Cannot read " + path.string() + ": it is not a regular file";
        return result;
    }
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        // Copied at once, since later calls may change errno.
        const int error = errno;
        if (IsPermissionError(error)) {
            result.Status = FileReadStatus::Unreadable;
        }
        result.ErrorMessage = "Cannot open " + path.string() + ": " + std::strerror(error);
        return result;
    }
    std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (file.bad()) {
        result.ErrorMessage = "Cannot read " + path.string();
        return result;
    }
    try {
        result.Data = BinaryStringContainer::Read(bytes);
        result.Status = FileReadStatus::Read;
    } catch (const SaveFormatError& error) {
        // The status stays Failed and Data stays unset; the layer tells the caller which part of
        // the format refused the file.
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
