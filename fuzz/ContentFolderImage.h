#pragma once

#include "main/content/JsonFields.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace ov::fuzz {

// A content folder held in one text, so a fuzzer can change file names and contents alike. A line
// "=== NAME" starts the file NAME (a path inside the content folder such as "berries.json" or
// "audio/sounds.json"); its text runs to the next such line. Text before the first one is ignored; a name
// given again replaces the earlier file.
class ContentFolderImage {
public:
    static constexpr std::string_view FILE_MARK = "=== ";

    static ContentFolderImage Parse(std::string_view image);

    std::optional<std::string> File(const std::string& name) const;
    // The files as the content loaders read a folder.
    main::ContentFileSource Source() const;

private:
    std::shared_ptr<std::map<std::string, std::string>> _files =
        std::make_shared<std::map<std::string, std::string>>();
};

} // namespace ov::fuzz
