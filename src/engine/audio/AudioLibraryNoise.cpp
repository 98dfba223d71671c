#include "engine/audio/AudioLibraryNoise.h"

#ifdef ORVANTA_HAS_ALSA
#include <alsa/asoundlib.h>
#endif

#include <cstdlib>
#include <mutex>

namespace engine {

namespace {

#ifdef ORVANTA_HAS_ALSA
// ALSA reports every failed probe of a missing device; the game says once that it runs silent.
void DropAlsaMessage(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/,
                     const char* /*format*/, ...) {}
#endif

} // namespace

void AudioLibraryNoise::Silence() {
    static std::once_flag once;
    std::call_once(once, [] {
        // The last argument 0 keeps a level the user set for debugging.
        ::setenv("ALSOFT_LOGLEVEL", "0", 0);
#ifdef ORVANTA_HAS_ALSA
        snd_lib_error_set_handler(&DropAlsaMessage);
#endif
    });
}

} // namespace engine
