#pragma once

namespace engine {

// Keeps the audio libraries' own diagnostics off the console: on a machine without a sound device ALSA and
// OpenAL Soft each print lines before the game's one clear warning. Sets ALSOFT_LOGLEVEL=0 unless the user
// chose a level, and gives ALSA a handler that drops its messages. Runs once; call before the first OpenAL
// call, which reads the variable.
class AudioLibraryNoise {
public:
    static void Silence();
};

} // namespace engine
