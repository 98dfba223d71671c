/*
 * Boils a folder down to 16 hex digits that change when a file's relative path or bytes change, so
 * a replay can tell whether it runs on the content it was recorded with. File paths are collected
 * and sorted, then names and contents are mixed into one running hash.
 */
#include "engine/automation/ContentHash.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <vector>

namespace engine {
namespace {

// FNV-1a, 64 bits: not for security, only to tell content apart.
constexpr std::uint64_t FNV_OFFSET = 14695981039346656037ULL;
constexpr std::uint64_t FNV_PRIME = 1099511628211ULL;

void Mix(std::uint64_t& hash, const char* bytes, std::size_t size) {
    for (std::size_t i = 0; i < size; ++i) {
        // Without the cast a signed char above 127 would be sign-extended and change the upper
        // bits too.
        hash = (hash ^ static_cast<std::uint8_t>(bytes[i])) * FNV_PRIME;
    }
}

} // namespace

std::string ContentHash(const std::filesystem::path& root) {
    std::vector<std::filesystem::path> files;
    std::error_code error;
    for (auto it = std::filesystem::recursive_directory_iterator(root, error);
         !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
        if (it->is_regular_file(error)) {
            files.push_back(it->path());
        }
    }
    // Directory order differs between file systems; the hash must not.
    std::sort(files.begin(), files.end());
    std::uint64_t hash = FNV_OFFSET;
    std::vector<char> chunk(std::size_t{1} << 16);
    for (const std::filesystem::path& path : files) {
        const std::string name = path.lexically_relative(root).generic_string();
        // The extra byte is the name's closing zero: file "ab" holding "c" differs from "a"
        // holding "bc".
        Mix(hash, name.c_str(), name.size() + 1);
        std::ifstream file(path, std::ios::binary);
        // The last, shorter chunk makes read fail, yet gcount still tells how much arrived.
        while (file.read(chunk.data(), static_cast<std::streamsize>(chunk.size())) || file.gcount() > 0) {
            Mix(hash, chunk.data(), static_cast<std::size_t>(file.gcount()));
        }
        Mix(hash, "", 1);
    }
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
    return text;
}

} // namespace engine
