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
    // A gloved hand pointing up; the fingertip is at 42 % of the width on the top edge.
    static IconCanvas Hand();
    // A cream bubble with a tail at its lower left, towards the character under it.
    static IconCanvas Bubble();
};

} // namespace ov::assetgen
