#pragma once

#include "businesslogic/debug/IDebugService.h"
#include "businesslogic/save/IFileService.h"
#include "common/file/IFileSystem.h"
#include "common/locator/ILocator.h"

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>

namespace ov::businesslogic {

using common::FileDurability;

// Keeps save containers in the application's data folder. Absolute paths are used as given; relative
// ones are taken inside the data folder.
class FileService : public IFileService {
public:
    // Far above the few kilobytes of a large garden; a larger file is refused unread.
    static constexpr std::size_t MAX_SAVE_BYTES = std::size_t{16} * 1024 * 1024;

    // Looks up IDebugService at once; the files are written and moved through fileSystem.
    FileService(std::shared_ptr<common::ILocator> locator, std::shared_ptr<common::IFileSystem> fileSystem,
                std::filesystem::path dataFolder, FileDurability durability = FileDurability::Synced);

    bool SaveDataToFile(const std::string& data, const std::string& savePath) override;
    std::optional<std::string> ReadDataFromFile(const std::string& filePath) override;
    std::string CombinePath(const std::string& p0, const std::string& p1) const override;
    FileReadResult ReadFile(const std::string& filePath) override;
    std::string MoveAside(const std::string& filePath, const std::string& suffix) override;

    const std::filesystem::path& DataFolder() const { return _dataFolder; }

    std::shared_ptr<common::ILocator> GetLocator() const override { return _locator.lock(); }
    void SetLocator(std::shared_ptr<common::ILocator> locator) override { _locator = locator; }

private:
    std::filesystem::path Resolve(const std::string& path) const;

    std::weak_ptr<common::ILocator> _locator;
    std::shared_ptr<IDebugService> _debugService;
    std::shared_ptr<common::IFileSystem> _fileSystem;
    std::filesystem::path _dataFolder;
    FileDurability _durability;
};

} // namespace ov::businesslogic
