#pragma once

#include "data/structure/I18nData.h"
#include "main/content/ContentReport.h"
#include "main/content/GameContent.h"

#include <filesystem>
#include <optional>
#include <string>

namespace ov::main {

// What the game expects of its content beyond what loads: unique identities, berries only among the
// berries, chains that end, products with items, pacing bands that cover a whole level, a usable save
// key, and a text for every key the content shows.
class ContentChecker {
public:
    // The locale whose table the game loads.
    static constexpr const char* LOCALE = "en";

    // Loads assets/content and the text table of LOCALE under `assetsRoot`, then checks them; `loaded`, when
    // given, receives the content as read.
    static ContentReport CheckFolder(const std::filesystem::path& assetsRoot, GameContent* loaded = nullptr);

    // The text table of LOCALE that the content's text database names, with the file it came from; none
    // (and a problem in the report) when it cannot be read.
    static std::optional<data::I18nData> LoadTextTable(const std::filesystem::path& assetsRoot,
                                                       const GameContent& content, std::string& textFile,
                                                       ContentReport& report);

    // `texts` is the table of LOCALE read from `textFile`; none when it could not be read.
    static void Check(const GameContent& content, const std::optional<data::I18nData>& texts,
                      const std::string& textFile, ContentReport& report);
};

} // namespace ov::main
