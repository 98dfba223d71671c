#pragma once

#include "common/file/IFileSystem.h"

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace engine {

// Every file the game or a tool takes from the data folder or the command line is read through here: it
// is opened without blocking and looked at before a byte is read, so a FIFO, a device or a huge file
// under an expected name is refused instead of hanging the run or filling its memory.
ov::common::FileBytes ReadRegularFile(const std::filesystem::path& path, std::size_t maxBytes);

// For a file read piece by piece under limits of its own (a session's lines): why it may not be read at
// all ("Cannot read <path>: <reason>"), or none.
std::optional<std::string> RegularFileProblem(const std::filesystem::path& path);

} // namespace engine
