/*
 * Splits one text into named files and hands them out by name. Parse fills a shared map line by
 * line; File and the function from Source look names up in it and return copies, or nullopt for an
 * unknown name.
 */
#include "ContentFolderImage.h"

#include <utility>

namespace ov::fuzz {

ContentFolderImage ContentFolderImage::Parse(std::string_view image) {
    ContentFolderImage folder;
    std::string* current = nullptr;
    std::size_t lineStart = 0;
    while (lineStart < image.size()) {
        const std::size_t newline = image.find('\n', lineStart);
        // The line keeps its newline, so file contents are preserved byte for byte, even without a
        // final newline.
        const std::size_t lineEnd = newline == std::string_view::npos ? image.size() : newline + 1;
        const std::string_view line = image.substr(lineStart, lineEnd - lineStart);
        if (line.substr(0, FILE_MARK.size()) == FILE_MARK) {
            std::string_view name = line.substr(FILE_MARK.size());
            while (!name.empty() && (name.back() == '\n' || name.back() == '\r')) {
                name.remove_suffix(1);
            }
            // Map nodes don't move, so the pointer stays valid as more files are added.
            current = &((*folder._files)[std::string(name)] = std::string());
        } else if (current != nullptr) {
            current->append(line);
        }
        lineStart = lineEnd;
    }
    return folder;
}

std::optional<std::string> ContentFolderImage::File(const std::string& name) const {
    const auto found = _files->find(name);
    if (found == _files->end()) {
        return std::nullopt;
    }
    return found->second;
}

main::ContentFileSource ContentFolderImage::Source() const {
    // Sharing the map lets the returned function outlive the image.
    return [files = _files](const std::string& name) -> std::optional<std::string> {
        const auto found = files->find(name);
        if (found == files->end()) {
            return std::nullopt;
        }
        return found->second;
    };
}

} // namespace ov::fuzz
