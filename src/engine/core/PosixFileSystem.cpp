#include "engine/core/PosixFileSystem.h"

#include "engine/core/EngineLog.h"
#include "engine/core/PersistentDataFolder.h"
#include "engine/core/RegularFileReader.h"

#include <cerrno>
#include <filesystem>
#include <mutex>
#include <set>
#include <string>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

namespace engine {
namespace {

using ov::common::FileDurability;

[[noreturn]] void Fail(const std::string& step, const std::filesystem::path& path, int error) {
    throw std::system_error(error, std::generic_category(), "Cannot " + step + " " + path.string());
}

class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : _fd(fd) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    FileDescriptor(FileDescriptor&& other) noexcept : _fd(other._fd) { other._fd = -1; }
    FileDescriptor& operator=(FileDescriptor&&) = delete;
    ~FileDescriptor() {
        if (_fd >= 0) {
            ::close(_fd);
        }
    }

    int Get() const { return _fd; }
    // Closing reports errors of delayed writes, so it is checked rather than left to the destructor.
    int Close() {
        const int result = ::close(_fd);
        _fd = -1;
        return result;
    }

private:
    int _fd;
};

void WriteAll(int fd, std::string_view bytes, const std::filesystem::path& path) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            Fail("write", path, errno);
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
}

void SyncFolder(const std::filesystem::path& path) {
    std::filesystem::path folder = path.parent_path();
    if (folder.empty()) {
        folder = ".";
    }
    FileDescriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.Get() < 0) {
        Fail("open the folder", folder, errno);
    }
    if (::fsync(dir.Get()) != 0) {
        Fail("sync the folder", folder, errno);
    }
}

// Temporary names tried after the usual one when something that unlink cannot remove (a folder) holds it.
constexpr int SPARE_TEMPORARY_NAMES = 8;

// Warned once per temporary name in a run: every save would meet it again.
void WarnOfBlockedTemporary(const std::filesystem::path& blocked, const std::filesystem::path& used) {
    static std::mutex mutex;
    static std::set<std::string> warned;
    const std::lock_guard lock(mutex);
    if (warned.insert(blocked.string()).second) {
        EngineLog::Warning("{} is in the way of saves and cannot be removed; saving through {} instead",
                           blocked.string(), used.string());
    }
}

// Opens a new temporary file for the target; the path it opened is left in `temporary`.
FileDescriptor CreateTemporary(const std::filesystem::path& path, std::filesystem::path& temporary) {
    const std::filesystem::path usual = ov::common::IFileSystem::TemporaryPathFor(path);
    for (int attempt = 1;; ++attempt) {
        // Appended piece by piece: GCC 12 sees a false overlap in a chain of string additions.
        std::string name = usual.string();
        if (attempt > 1) {
            name.push_back('-');
            name.append(std::to_string(attempt));
        }
        temporary = name;
        // A stale temporary file goes first; unlink removes a symbolic link itself, never its target. The
        // file is then made new (O_EXCL) and never through a link (O_NOFOLLOW), so a link planted under
        // the temporary name cannot make the save overwrite another file.
        ::unlink(temporary.c_str());
        FileDescriptor file(
            ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644));
        if (file.Get() >= 0) {
            if (attempt > 1) {
                WarnOfBlockedTemporary(usual, temporary);
            }
            return file;
        }
        // Still there after the unlink: a folder, or a name this process may not remove.
        if (errno != EEXIST || attempt > SPARE_TEMPORARY_NAMES) {
            Fail("create", temporary, errno);
        }
    }
}

void WriteTemporary(const std::filesystem::path& path, std::filesystem::path& temporary,
                    std::string_view bytes, FileDurability durability) {
    FileDescriptor file = CreateTemporary(path, temporary);
    WriteAll(file.Get(), bytes, temporary);
    if (durability == FileDurability::Synced && ::fsync(file.Get()) != 0) {
        Fail("sync", temporary, errno);
    }
    if (file.Close() != 0) {
        Fail("close", temporary, errno);
    }
}

} // namespace

void PosixFileSystem::WriteAtomically(const std::filesystem::path& path, std::string_view bytes,
                                      FileDurability durability) {
    std::filesystem::path temporary = TemporaryPathFor(path);
    try {
        WriteTemporary(path, temporary, bytes, durability);
        if (::rename(temporary.c_str(), path.c_str()) != 0) {
            Fail("rename " + temporary.string() + " to", path, errno);
        }
    } catch (...) {
        ::unlink(temporary.c_str());
        throw;
    }
    if (durability == FileDurability::Synced) {
        SyncFolder(path);
        PersistDataFolder();
    }
}

std::string PosixFileSystem::MoveAside(const std::filesystem::path& path, const std::string& suffix) {
    for (int attempt = 1;; ++attempt) {
        std::string candidate = path.string() + suffix;
        if (attempt > 1) {
            candidate += '-';
            candidate += std::to_string(attempt);
        }
        // link() fails on an existing name, so an earlier backup is never replaced, even by a race.
        if (::link(path.c_str(), candidate.c_str()) == 0) {
            if (::unlink(path.c_str()) != 0) {
                throw std::system_error(errno, std::generic_category(), "Cannot remove " + path.string());
            }
            PersistDataFolder();
            return candidate;
        }
        if (errno == EEXIST) {
            continue;
        }
        // Storage without hard links: a plain rename to a name that is still free.
        if (errno == EPERM || errno == ENOTSUP || errno == EXDEV || errno == ENOSYS) {
            if (std::filesystem::exists(candidate)) {
                continue;
            }
            std::filesystem::rename(path, candidate);
            PersistDataFolder();
            return candidate;
        }
        throw std::system_error(errno, std::generic_category(),
                                "Cannot keep " + path.string() + " as " + candidate);
    }
}

ov::common::FileBytes PosixFileSystem::ReadRegularFile(const std::filesystem::path& path,
                                                       std::size_t maxBytes) {
    return engine::ReadRegularFile(path, maxBytes);
}

} // namespace engine
