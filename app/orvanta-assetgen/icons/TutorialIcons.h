#pragma once

#include "icons/IconBank.h"

#include <vector>

namespace ov::assetgen {

// The tutorial's pictures: Pip, the blueberry who guides a new player, the pointing hand and the speech
// bubble.
class TutorialIcons {
public:
    static std::vector<GeneratedIcon> All();

    static constexpr int CHARACTER_SIZE = 400;
    static constexpr int BUBBLE_WIDTH = 900;
    static constexpr int BUBBLE_HEIGHT = 420;

    // A round blueberry with a leaf on its crown, big eyes, rosy cheeks and a wave.
    static IconCanvas Pip();
    // A gloved hand pointing up, or down; the fingertip is at 42 % of the width on the top (bottom) edge.
    static IconCanvas Hand(bool down);
    static constexpr int BANNER_WIDTH = 980;
    static constexpr int BANNER_HEIGHT = 200;
    // The rounded cream card of a short message.
    static IconCanvas Banner();
    // A cream bubble with a tail at its lower left, towards the character under it.
    static IconCanvas Bubble();
};

} // namespace ov::assetgen
