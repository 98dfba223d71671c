#pragma once

#include "businesslogic/i18n/II18nService.h"
#include "engine/ui/Text.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace ov::main {

// The fixed texts of a window (its title, its headings), each filled from its key when the window gets its
// text source.
struct WindowTexts {
    std::vector<std::pair<engine::Text*, std::string>> labels;

    void Add(engine::Text& text, std::string key) { labels.emplace_back(&text, std::move(key)); }
    void Fill(const std::shared_ptr<businesslogic::II18nService>& texts) const {
        if (texts == nullptr) {
            return;
        }
        for (const auto& [text, key] : labels) {
            text->SetText(texts->GetLocalizedTextByKey(key));
        }
    }
};

} // namespace ov::main
