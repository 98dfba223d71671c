#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// A file that lines are appended to, kept below a size: when a line would take it past maxBytes, the oldest
// lines are dropped so that the newest keepBytes stay. It is opened with the save's no-follow rule and
// without blocking: a link, FIFO or device under its name is refused, never written through or waited on.
class CappedAppendFile {
public:
    CappedAppendFile(std::filesystem::path path, std::size_t maxBytes, std::size_t keepBytes);
    ~CappedAppendFile();
    CappedAppendFile(const CappedAppendFile&) = delete;
    CappedAppendFile& operator=(const CappedAppendFile&) = delete;

    // Opens the file for appending, creating it; why not, when it cannot be.
    std::optional<std::string> Open();
    bool IsOpen() const { return _fd >= 0; }
    // Appends the line and a newline; false when it was not written whole.
    bool AppendLine(std::string_view line);

    const std::filesystem::path& Path() const { return _path; }

private:
    void Close();
    // Replaces the file by its newest whole lines of at most _keepBytes, then opens it again.
    bool Trim();

    std::filesystem::path _path;
    std::size_t _maxBytes;
    std::size_t _keepBytes;
    int _fd = -1;
    std::uintmax_t _size = 0;
};

} // namespace engine
