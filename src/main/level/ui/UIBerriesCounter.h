#pragma once

#include "businesslogic/emitter/ICounterService.h"
#include "common/locator/ILocator.h"
#include "data/entity/IHaveIcon.h"
#include "engine/core/Component.h"

#include <memory>

namespace engine {
class Image;
class Text;
} // namespace engine

namespace ov::main {

class PictureLibrary;

// The running number of validly picked berries beside the berry's icon; the quota is kept, not shown.
class UIBerriesCounter : public engine::Component {
public:
    UIBerriesCounter(engine::Text& collectedCountText, engine::Image& berryIcon,
                     std::shared_ptr<PictureLibrary> pictures);

    // Takes the level's counter and shows the icon's picture.
    void Init(const common::ILocator& locator, const data::IHaveIcon& icon);
    void UpdateCounterUI();

    int TotalCount() const { return _totalCount; }

private:
    engine::Text* _collectedCountText;
    engine::Image* _berryIcon;
    std::shared_ptr<PictureLibrary> _pictures;
    std::shared_ptr<businesslogic::ICounterService> _counterService;
    int _totalCount = 0;
};

} // namespace ov::main
