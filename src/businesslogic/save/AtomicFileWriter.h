#pragma once

#include <filesystem>
#include <string_view>

namespace ov::businesslogic {

enum class FileDurability {
    // fsync the file before the rename and the folder after it: a crash leaves the old or the new file.
    Synced,
    // Same rename, no fsync: for benchmarks and tools that measure the rest of the work.
    Unsynced,
};

// Replaces a file so that no reader ever sees a partial one: the bytes go to a temporary file beside
// it, which is then renamed over the target.
class AtomicFileWriter {
public:
    // Throws std::system_error naming the step and the path; the temporary file is removed on failure.
    static void Write(const std::filesystem::path& path, std::string_view bytes, FileDurability durability);

    // The temporary file a write goes through (the target with ".tmp" appended).
    static std::filesystem::path TemporaryPathFor(const std::filesystem::path& path);
};

} // namespace ov::businesslogic
