#pragma once

#include "icons/IconCanvas.h"

#include <string>
#include <vector>

namespace ov::assetgen {

struct GeneratedIcon {
    // Path below the generated assets' root, e.g. "icons/ui/menu.png"; the picture key the game uses.
    std::string file;
    IconCanvas canvas;
};

// Every icon of the game, drawn from shapes in one style: a soft outline, balls lit from the top left, and
// for the buttons a cream badge with a plum glyph. An "off" state differs by a stroke across the glyph, not
// only by colour.
class IconBank {
public:
    static constexpr int ICON_SIZE = 160;

    static std::vector<GeneratedIcon> All();

    // The berries by the name of their picture ("blueberry" for icons/berries/blueberry.png).
    static std::vector<std::string> BerryNames();
    static IconCanvas Berry(const std::string& name);
    // The storage's picture of a berry not owned yet: the same drawing, greyed and lighter.
    static IconCanvas InactiveBerry(const std::string& name);

    static IconCanvas Menu();
    static IconCanvas Sound(bool on);
    static IconCanvas Music(bool on);
    static IconCanvas Exit();
    // The language switch: a globe in the badge's upper half, the language's code is written below it.
    static IconCanvas Language();
    // An "i" on the badge: the about window.
    static IconCanvas About();
    // The result panel's card and its wide button face.
    static IconCanvas Card();
    static IconCanvas ButtonFace();
    // The close badge of the windows: a cross on the cream badge.
    static IconCanvas Close();
    // The loading window's spinner: a ring of berries growing and darkening around it, so a turn reads.
    static IconCanvas Spinner();
    // A window's card in the result card's style, at the proportions of the window that shows it.
    static IconCanvas Panel(int width, int height);

    // The game's icon (icons/app/orvanta.png on the desktop, the page's icons in the browser): a blueberry on
    // a leafy tile, drawn at any size.
    static IconCanvas AppIcon(int size = APP_ICON_SIZE);

    static constexpr int APP_ICON_SIZE = 256;
    static constexpr int CARD_SIZE = 512;
    static constexpr int BUTTON_WIDTH = 700;
    static constexpr int BUTTON_HEIGHT = 170;
    // A modal or warning card (920 x 840 reference pixels) and a full-screen window (1000 x 1600).
    static constexpr int CARD_PANEL_WIDTH = 460;
    static constexpr int CARD_PANEL_HEIGHT = 420;
    static constexpr int SCREEN_PANEL_WIDTH = 500;
    static constexpr int SCREEN_PANEL_HEIGHT = 800;
};

} // namespace ov::assetgen
