#pragma once

#include <filesystem>
#include <string>

namespace engine {

// A hash of every file below the content's root, with its path relative to it, as 16 hex digits: a replay
// on other content may part from its recording. Unreadable entries count as absent.
std::string ContentHash(const std::filesystem::path& root);

} // namespace engine
