/*
 * Translates a window's title and its rows from the text service, and reports the rows by name.
 * The row labels are borrowed pointers that must stay valid as long as the view uses them.
 */
#include "main/gallery/GalleryListView.h"

#include "engine/ui/Text.h"

#include <utility>

namespace ov::main {

GalleryListView::GalleryListView(engine::Text& title, std::string titleKey, std::vector<Line> lines)
    : _title(title), _titleKey(std::move(titleKey)), _lines(std::move(lines)) {}

void GalleryListView::SetDataSource(std::shared_ptr<businesslogic::II18nService> dataSource) {
    FullScreenView::SetDataSource(std::move(dataSource));
    // Without a service the labels keep their earlier text.
    if (_i18nService == nullptr) {
        return;
    }
    _title.SetText(_i18nService->GetLocalizedTextByKey(_titleKey));
    for (const Line& line : _lines) {
        line.text->SetText(_i18nService->GetLocalizedTextByKey(line.key));
    }
}

std::vector<WindowEntry> GalleryListView::Entries() const {
    std::vector<WindowEntry> entries;
    for (const Line& line : _lines) {
        entries.push_back({line.name, true});
    }
    return entries;
}

} // namespace ov::main
