#pragma once

#include "icons/IconBank.h"

#include <string>
#include <vector>

namespace ov::assetgen {

// The pictures of the garden's economy: every ingredient (with its greyed variant for the storage), recipe
// and bush seedling of the content, and the lock, stock marks and entry tiles of its windows.
class EconomyIcons {
public:
    static std::vector<GeneratedIcon> All();

    // The shop's bush seedlings by the name of their picture ("blueberrybush" for
    // icons/seedlings/blueberrybush.png): the young bush in its pot.
    static std::vector<std::string> BushNames();
    static IconCanvas Seedling(const std::string& name);
    // A closed padlock: the lock of a recipe or product not yet available.
    static IconCanvas Lock();
    // The marks of an ingredient line: in stock (a tick) or short (a cross), so the state reads without
    // colour.
    static IconCanvas Mark(bool inStock);
    // A recipe entry's tile: a thick green border when every ingredient is in stock, a thin grey
    // one otherwise (its ingredient icons are greyed as well).
    static IconCanvas EntryTile(bool ready);
    static constexpr int TILE_WIDTH = 430;
    static constexpr int TILE_HEIGHT = 100;
    // A plain list entry's tile, in the windows' coral.
    static IconCanvas PlainTile();
    // The bottom bar's buttons: a storage jar, a market stall and a recipe book on a cream tile.
    static IconCanvas BarButton(const std::string& name);
    // The greyed variant of any icon.
    static IconCanvas Inactive(IconCanvas canvas);
};

} // namespace ov::assetgen
