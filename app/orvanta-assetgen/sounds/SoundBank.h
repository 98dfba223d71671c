#pragma once

#include "sounds/Synth.h"

#include <string>
#include <vector>

namespace ov::assetgen {

struct GeneratedSound {
    // File name without folder, e.g. "ripe_pick_0.wav".
    std::string file;
    Samples samples;
};

// Every sound of the game, synthesised. Variants of one effect share a recipe with small changes of pitch,
// timing and noise, so the random clip choice never repeats itself exactly.
class SoundBank {
public:
    static constexpr int RIPE_VARIANTS = 4;
    static constexpr int FLOWER_VARIANTS = 3;
    static constexpr int ROTTEN_VARIANTS = 3;
    static constexpr int CLICK_VARIANTS = 3;

    static constexpr double RIPE_SECONDS = 0.6;
    static constexpr double FLOWER_SECONDS = 0.12;
    static constexpr double ROTTEN_SECONDS = 0.4;
    static constexpr double COUNTDOWN_SECONDS = 0.15;
    static constexpr double GO_SECONDS = 0.9;
    static constexpr double FANFARE_SECONDS = 2.0;
    static constexpr double CLICK_SECONDS = 0.06;
    static constexpr double CARD_OPEN_SECONDS = 0.3;
    static constexpr double WINDOW_CLOSE_SECONDS = 0.22;
    // Four bars of 4/4 at 96 beats a minute.
    static constexpr double MUSIC_BPM = 96.0;
    static constexpr int MUSIC_BARS = 4;
    // The level's tune runs quicker than the garden's: berries do not wait.
    static constexpr double LEVEL_MUSIC_BPM = 124.0;
    static constexpr int LEVEL_MUSIC_BARS = 4;

    static std::vector<GeneratedSound> All();

    static Samples RipePick(int variant);
    static Samples FlowerTick(int variant);
    static Samples RottenSquelch(int variant);
    // The bush card opening: a soft rising pair of notes.
    static Samples CardOpen();
    static Samples CountdownTick();
    static Samples GoSting();
    static Samples ResultFanfare();
    static Samples ButtonClick(int variant);
    static Samples WindowClose();
    static Samples MusicLoop();
    static Samples LevelMusicLoop();
};

} // namespace ov::assetgen
