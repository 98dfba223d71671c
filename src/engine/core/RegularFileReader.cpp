/*
 * Opens a path, checks through the open descriptor that it is a regular file within a size limit,
 * then loads its bytes or only reports why it may not be read. Both entry points go through
 * Inspect, whose result has the problem None on success. Checks and reads use one descriptor, so
 * within a call they concern the same file even if the name is replaced in between.
 */
#include "engine/core/RegularFileReader.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {
namespace {

using ov::common::FileBytes;
using ov::common::FileReadProblem;

// Owns the descriptor for one call, so each early return in the readers closes it.
class OpenFile {
public:
    explicit OpenFile(const std::filesystem::path& path)
        // O_NONBLOCK: opening a FIFO without a writer would otherwise wait for one for ever.
        : _fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC)) {}
    // A copy would close the same descriptor twice.
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile() {
        if (_fd >= 0) {
            ::close(_fd);
        }
    }

    int Get() const { return _fd; }

private:
    int _fd;
};

FileBytes Failure(FileReadProblem problem, const std::filesystem::path& path, const std::string& reason) {
    FileBytes result;
    result.Problem = problem;
    result.Reason = reason;
    result.Error = "Cannot read " + path.string() + ": " + reason;
    return result;
}

FileBytes OpenFailure(const std::filesystem::path& path, int error) {
    FileReadProblem problem = FileReadProblem::Failed;
    // ENOTDIR means a folder in the path is really a file, so the wanted file cannot exist either.
    if (error == ENOENT || error == ENOTDIR) {
        problem = FileReadProblem::Missing;
    } else if (error == EACCES || error == EPERM) {
        problem = FileReadProblem::Denied;
    }
    return Failure(problem, path, std::strerror(error));
}

// The checks made on the open file before its bytes; a result with Problem None when it may be read.
FileBytes Inspect(const OpenFile& file, const std::filesystem::path& path, std::size_t maxBytes,
                  struct stat& info) {
    if (file.Get() < 0) {
        return OpenFailure(path, errno);
    }
    if (::fstat(file.Get(), &info) != 0) {
        return Failure(FileReadProblem::Failed, path, std::strerror(errno));
    }
    // Opening a folder read-only succeeds on POSIX, so it has to be caught here.
    if (S_ISDIR(info.st_mode)) {
        return Failure(FileReadProblem::NotRegular, path, "it is a folder");
    }
    if (!S_ISREG(info.st_mode)) {
        return Failure(FileReadProblem::NotRegular, path, "it is not a regular file");
    }
    if (static_cast<std::uintmax_t>(info.st_size) > maxBytes) {
        return Failure(FileReadProblem::TooLarge, path,
                       "it is larger than " + std::to_string(maxBytes) + " bytes");
    }
    return FileBytes{};
}

} // namespace

FileBytes ReadRegularFile(const std::filesystem::path& path, std::size_t maxBytes) {
    const OpenFile file(path);
    struct stat info {};
    FileBytes result = Inspect(file, path, maxBytes, info);
    if (!result.Read()) {
        return result;
    }
    // One byte past the limit, so a file that grew since fstat is still refused rather than cut.
    result.Bytes.resize(static_cast<std::size_t>(info.st_size) + 1);
    std::size_t filled = 0;
    for (;;) {
        // A full buffer does not mean the end of the file. With a limit of 10 and a size of 4 the
        // buffer starts at 5 bytes; if the file keeps growing it becomes 10, then 11, and once 11
        // bytes are in, the file is refused.
        if (filled == result.Bytes.size()) {
            if (filled > maxBytes) {
                return Failure(FileReadProblem::TooLarge, path,
                               "it is larger than " + std::to_string(maxBytes) + " bytes");
            }
            result.Bytes.resize(std::min(maxBytes + 1, filled * 2));
        }
        const ssize_t count = ::read(file.Get(), result.Bytes.data() + filled, result.Bytes.size() - filled);
        if (count < 0) {
            if (errno == EINTR) {
                continue;
            }
            return Failure(FileReadProblem::Failed, path, std::strerror(errno));
        }
        // There is free space in the buffer by now, so zero means end of file and not an empty
        // request.
        if (count == 0) {
            break;
        }
        filled += static_cast<std::size_t>(count);
    }
    result.Bytes.resize(filled);
    return result;
}

std::optional<std::string> RegularFileProblem(const std::filesystem::path& path) {
    const OpenFile file(path);
    struct stat info {};
    // The largest size_t as the limit switches the size check off.
    FileBytes result = Inspect(file, path, static_cast<std::size_t>(-1), info);
    if (result.Read()) {
        return std::nullopt;
    }
    return result.Error;
}

} // namespace engine
