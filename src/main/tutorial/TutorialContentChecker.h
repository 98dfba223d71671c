#pragma once

#include "data/structure/I18nData.h"
#include "main/content/ContentReport.h"
#include "main/content/GameContent.h"
#include "main/tutorial/TutorialViewSettings.h"

#include <optional>
#include <string>

namespace ov::main {

// What the tutorial's steps name of the rest of the game: view templates of the tutorial's view settings,
// tags that a scene gives its objects, and texts of the text table.
class TutorialContentChecker {
public:
    // `texts` is none when the text table could not be read (the table's own problem is reported then).
    static void Check(const GameContent& content, const TutorialViewSettings& views,
                      const std::optional<data::I18nData>& texts, const std::string& textFile,
                      ContentReport& report);
};

} // namespace ov::main
