#pragma once

#include "businesslogic/save/SaveFormatError.h"
#include "common/locator/IService.h"

#include <optional>
#include <string>

namespace ov::businesslogic {

// Unreadable: the file is there but this process may not read it (a permission, not damage).
enum class FileReadStatus { Missing, Read, Failed, Unreadable };

// What reading a save container gave: its string, no file at all, or the layer that refused it.
struct FileReadResult {
    FileReadStatus Status = FileReadStatus::Missing;
    std::string Data;
    SaveLayer ErrorLayer = SaveLayer::File;
    std::string ErrorMessage;
};

class IFileService : public common::IService {
public:
    // Replaces the file with a container holding `data`; a failure is logged and reported as false.
    virtual bool SaveDataToFile(const std::string& data, const std::string& savePath) = 0;
    // The container's string; no file, or one that cannot be read or decoded, gives nothing (logged).
    virtual std::optional<std::string> ReadDataFromFile(const std::string& filePath) = 0;
    // Joins two path parts with the platform's separator.
    virtual std::string CombinePath(const std::string& p0, const std::string& p1) const = 0;
    // Like ReadDataFromFile, but hands the failure back instead of logging it.
    virtual FileReadResult ReadFile(const std::string& filePath) = 0;
    // Renames the file to filePath + suffix, or with "-2", "-3", ... appended while that name is taken;
    // an existing file is never replaced. Returns the new path; throws std::system_error.
    virtual std::string MoveAside(const std::string& filePath, const std::string& suffix) = 0;
};

} // namespace ov::businesslogic
