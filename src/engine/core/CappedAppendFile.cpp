/*
 * Appends lines to a file through one descriptor and keeps its size under a limit. Open checks the
 * file and takes its size; after that the size is counted in memory, so other writers would go
 * unnoticed. Trim rewrites the file with its newest lines and calls Open, which trims again if the
 * file is still too large: keepBytes must therefore not exceed maxBytes, or the two could call
 * each other without end.
 */
#include "engine/core/CappedAppendFile.h"

#include "engine/core/PosixFileSystem.h"

#include <cerrno>
#include <cstring>
#include <exception>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {
namespace {

bool AppendAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            return false;
        }
        // A write may take only part: 4 of 10 bytes leaves 6 for the next round.
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

} // namespace

CappedAppendFile::CappedAppendFile(std::filesystem::path path, std::size_t maxBytes, std::size_t keepBytes)
    : _path(std::move(path)), _maxBytes(maxBytes), _keepBytes(keepBytes) {}

CappedAppendFile::~CappedAppendFile() {
    Close();
}

void CappedAppendFile::Close() {
    if (_fd >= 0) {
        ::close(_fd);
        _fd = -1;
    }
}

std::optional<std::string> CappedAppendFile::Open() {
    Close();
    const int fd =
        ::open(_path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
    if (fd < 0) {
        return errno == ELOOP ? std::string("it is a symbolic link") : std::string(std::strerror(errno));
    }
    struct stat info {};
    // Asks the open descriptor, not the path, so the check covers the very file that will be
    // written.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return std::string("it is not a regular file");
    }
    _fd = fd;
    _size = static_cast<std::uintmax_t>(info.st_size);
    if (_size > _maxBytes && !Trim()) {
        return std::string("it could not be cut down to its newest lines");
    }
    return std::nullopt;
}

bool CappedAppendFile::AppendLine(std::string_view line) {
    if (_fd < 0) {
        return false;
    }
    // The 1 is the newline: at size 90 with a limit of 100, a line of 9 bytes still fits and one
    // of 10 trims first.
    if (_size + line.size() + 1 > _maxBytes && !Trim()) {
        return false;
    }
    std::string text(line);
    text.push_back('\n');
    if (!AppendAll(_fd, text)) {
        return false;
    }
    _size += text.size();
    return true;
}

bool CappedAppendFile::Trim() {
    const std::uintmax_t from = _size > _keepBytes ? _size - _keepBytes : 0;
    const int reader = ::open(_path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (reader < 0) {
        Close();
        return false;
    }
    std::string kept(static_cast<std::size_t>(_size - from), '\0');
    const ssize_t count = ::pread(reader, kept.data(), kept.size(), static_cast<off_t>(from));
    ::close(reader);
    kept.resize(count > 0 ? static_cast<std::size_t>(count) : 0);
    // The cut falls inside a line unless it falls at the start: the newest whole lines stay.
    if (from > 0) {
        // Without a newline the piece is the inside of one long line, so nothing is kept.
        const std::size_t lineEnd = kept.find('\n');
        kept.erase(0, lineEnd == std::string::npos ? kept.size() : lineEnd + 1);
    }
    // A descriptor stays with the file it was opened on, not with the path, hence the reopening
    // below. If the rewrite fails, the file stays closed and AppendLine returns false.
    Close();
    try {
        PosixFileSystem().WriteAtomically(_path, kept, ov::common::FileDurability::Synced);
    } catch (const std::exception&) {
        return false;
    }
    return !Open().has_value();
}

} // namespace engine
