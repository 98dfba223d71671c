#pragma once

#include "common/file/IFileSystem.h"

namespace engine {

// The game logic's file operations on POSIX calls: the data folder of desktop builds.
class PosixFileSystem : public ov::common::IFileSystem {
public:
    void WriteAtomically(const std::filesystem::path& path, std::string_view bytes,
                         ov::common::FileDurability durability) override;
    std::string MoveAside(const std::filesystem::path& path, const std::string& suffix) override;
    ov::common::FileBytes ReadRegularFile(const std::filesystem::path& path, std::size_t maxBytes) override;
};

} // namespace engine
