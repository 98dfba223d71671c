#pragma once

#include "main/windows/FullScreenView.h"

#include <string>
#include <vector>

namespace engine {
class Text;
}

namespace ov::main {

// The gallery's full-screen window: a titled list of texts from the text table in a scroll view.
class GalleryListView : public FullScreenView {
public:
    struct Line {
        // The row's object name, for scripts.
        std::string name;
        std::string key;
        engine::Text* text = nullptr;
    };

    GalleryListView(engine::Text& title, std::string titleKey, std::vector<Line> lines);

    // Translates the title and every line.
    void SetDataSource(std::shared_ptr<businesslogic::II18nService> dataSource) override;
    std::vector<WindowEntry> Entries() const override;

private:
    engine::Text& _title;
    std::string _titleKey;
    std::vector<Line> _lines;
};

} // namespace ov::main
