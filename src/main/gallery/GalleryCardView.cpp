/*
 * Fills a modal card from the text service and lets its button close it. The constructor insists
 * on all three text widgets, so that SetDataSource can use them unchecked.
 */
#include "main/gallery/GalleryCardView.h"

#include "engine/ui/Text.h"

#include <stdexcept>
#include <utility>

namespace ov::main {

GalleryCardView::GalleryCardView(Parts parts, Texts texts)
    : ModalWindowView(parts), _texts(std::move(texts)) {
    if (_texts.title == nullptr || _texts.message == nullptr || _texts.buttonLabel == nullptr) {
        throw std::invalid_argument("GalleryCardView: every text must be given");
    }
}

void GalleryCardView::SetDataSource(std::shared_ptr<businesslogic::II18nService> dataSource) {
    ModalWindowView::SetDataSource(std::move(dataSource));
    // Without a service the texts and the click action stay as they are.
    if (_i18nService == nullptr) {
        return;
    }
    _texts.title->SetText(_i18nService->GetLocalizedTextByKey(_texts.titleKey));
    _texts.message->SetText(_i18nService->GetLocalizedTextByKey(_texts.messageKey));
    _texts.buttonLabel->SetText(_i18nService->GetLocalizedTextByKey(_texts.buttonKey));
    SetOnClick(common::Action<>::From(*this, [this] { Hide(); }));
    UpdateView();
}

} // namespace ov::main
