#pragma once

#include "icons/IconCanvas.h"

#include <string>
#include <vector>

namespace ov::assetgen {

struct GeneratedIcon;

// The garden's pictures: a card picture per bush (a leafy bush with its berries), the berries' progress
// marks, the coin of the gold display and the bottom bar's face.
class GardenIcons {
public:
    static constexpr int BAR_WIDTH = 540;
    static constexpr int BAR_HEIGHT = 115;
    static constexpr int CARD_WIDTH = 620;
    static constexpr int CARD_HEIGHT = 440;

    // The bushes by the name of their card picture ("blueberrybush" for icons/bushes/blueberrybush.png).
    static std::vector<std::string> BushNames();
    static IconCanvas Bush(const std::string& name);
    static IconCanvas Coin();
    static IconCanvas Bar();
    // The bush card's face: a cream card with a coral rim and a soft shadow.
    static IconCanvas Card();

    static void AddTo(std::vector<GeneratedIcon>& icons);
};

} // namespace ov::assetgen
