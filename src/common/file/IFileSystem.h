#pragma once

#include <cstddef>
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

// A content file or text table of the game is a few kilobytes; a larger one is refused unread.
inline constexpr std::size_t MAX_CONTENT_FILE_BYTES = std::size_t{16} * 1024 * 1024;

// Why reading a whole file gave no bytes.
enum class FileReadProblem {
    None,
    Missing,
    // A folder, FIFO, socket or device: refused before anything is read, so a read never blocks.
    NotRegular,
    // Larger than the reader's limit: refused before anything is read.
    TooLarge,
    // The file is there but this process may not open it (a permission, not damage).
    Denied,
    Failed,
};

struct FileBytes {
    FileReadProblem Problem = FileReadProblem::None;
    std::string Bytes;
    // When it failed: why ("it is a folder"), and "Cannot read <path>: <why>" for a log line or a message.
    std::string Reason;
    std::string Error;

    bool Read() const { return Problem == FileReadProblem::None; }
};

// The file operations of the logic that need the platform's own calls. The engine implements them
// (engine::PosixFileSystem), so the logic stays free of them and another platform can bring its storage.
class IFileSystem {
public:
    virtual ~IFileSystem() = default;

    // Replaces a file so that no reader ever sees a partial one: the bytes go to a temporary file beside
    // it (TemporaryPathFor, or that name with "-2", "-3", ... when something that cannot be removed, such
    // as a folder, holds it), which is then renamed over the target. Throws std::system_error naming the
    // step and the path; the temporary file is removed on failure.
    virtual void WriteAtomically(const std::filesystem::path& path, std::string_view bytes,
                                 FileDurability durability) = 0;
    // Moves the file to `path` + suffix, or + suffix-2, -3, ... when that name is taken, never replacing
    // a file; returns the new name. Throws std::system_error.
    virtual std::string MoveAside(const std::filesystem::path& path, const std::string& suffix) = 0;

    // The whole content of a regular file of at most maxBytes. A file that is no regular file or is larger
    // is refused without reading it, so a FIFO or a device under a file's name cannot hang or flood the run.
    virtual FileBytes ReadRegularFile(const std::filesystem::path& path, std::size_t maxBytes) = 0;

    // The temporary file a write goes through (the target with ".tmp" appended).
    static std::filesystem::path TemporaryPathFor(const std::filesystem::path& path) {
        std::filesystem::path temporary = path;
        temporary += ".tmp";
        return temporary;
    }
};

} // namespace ov::common
