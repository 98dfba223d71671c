#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace ov::common {

enum class FileDurability {
    // fsync the file before the rename and the folder after it: a crash leaves the old or the new file.
    Synced,
    // Same rename, no fsync: for benchmarks and tools that measure the rest of the work.
    Unsynced,
};

// The file operations of the logic that need the platform's own calls. The engine implements them
// (engine::PosixFileSystem), so the logic stays free of them and another platform can bring its storage.
class IFileSystem {
public:
    virtual ~IFileSystem() = default;

    // Replaces a file so that no reader ever sees a partial one: the bytes go to a temporary file beside
    // it (TemporaryPathFor), which is then renamed over the target. Throws std::system_error naming the
    // step and the path; the temporary file is removed on failure.
    virtual void WriteAtomically(const std::filesystem::path& path, std::string_view bytes,
                                 FileDurability durability) = 0;
    // Moves the file to `path` + suffix, or + suffix-2, -3, ... when that name is taken, never replacing
    // a file; returns the new name. Throws std::system_error.
    virtual std::string MoveAside(const std::filesystem::path& path, const std::string& suffix) = 0;

    // The temporary file a write goes through (the target with ".tmp" appended).
    static std::filesystem::path TemporaryPathFor(const std::filesystem::path& path) {
        std::filesystem::path temporary = path;
        temporary += ".tmp";
        return temporary;
    }
};

} // namespace ov::common
