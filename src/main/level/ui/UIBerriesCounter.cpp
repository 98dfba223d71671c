/*
 * Shows the collected number as plain text beside the berry's picture. Init must run before
 * UpdateCounterUI, since it fetches the counter service that the update reads.
 */
#include "main/level/ui/UIBerriesCounter.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "main/content/SpriteReference.h"
#include "main/menu/PictureLibrary.h"

#include <string>
#include <utility>

namespace ov::main {

UIBerriesCounter::UIBerriesCounter(engine::Text& collectedCountText, engine::Image& berryIcon,
                                   std::shared_ptr<PictureLibrary> pictures)
    : _collectedCountText(&collectedCountText), _berryIcon(&berryIcon), _pictures(std::move(pictures)) {}

void UIBerriesCounter::Init(const common::ILocator& locator, const data::IHaveIcon& icon) {
    _counterService = locator.Get<businesslogic::ICounterService>();
    // Read once: a later change of the service's total does not reach TotalCount().
    _totalCount = _counterService->TotalCount();
    const auto picture = icon.GetIcon<SpriteReference>();
    // Without a sprite reference or a library the image gets a null texture.
    _berryIcon->SetTexture(picture == nullptr || _pictures == nullptr ? nullptr
                                                                      : _pictures->Load(picture->key));
    UpdateCounterUI();
}

void UIBerriesCounter::UpdateCounterUI() {
    _collectedCountText->SetText(std::to_string(_counterService->CollectedCount()));
}

} // namespace ov::main
