/*
 * Shows the version and the translated texts of the about window. The constructor takes the keys
 * from the text components, Awake writes the version, and SetDataSource looks the keys up and
 * overwrites the texts.
 */
#include "main/about/AboutWindowView.h"

#include "engine/core/ApplicationServices.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

#include <stdexcept>
#include <utility>

namespace ov::main {

AboutWindowView::AboutWindowView(Parts parts) : _parts(parts) {
    // This must come before the reads below, which dereference the pointers.
    if (_parts.version == nullptr || _parts.aboutInfo == nullptr || _parts.credentials == nullptr) {
        throw std::invalid_argument(
            "AboutWindowView: the version, about and credentials texts must be given");
    }
    _aboutInfoKey = _parts.aboutInfo->GetText();
    _credentialsKey = _parts.credentials->GetText();
}

void AboutWindowView::Awake() {
    _parts.version->SetText(gameObject().engine().application().Version() + " v");
}

void AboutWindowView::SetDataSource(std::shared_ptr<businesslogic::II18nService> dataSource) {
    FullScreenView::SetDataSource(std::move(dataSource));
    // Without a service the texts keep whatever they show now.
    if (_i18nService == nullptr) {
        return;
    }
    texts.Fill(_i18nService);
    _parts.aboutInfo->SetText(_i18nService->GetLocalizedTextByKey(_aboutInfoKey));
    _parts.credentials->SetText(_i18nService->GetLocalizedTextByKey(_credentialsKey));
}

} // namespace ov::main
