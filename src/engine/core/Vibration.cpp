#include "engine/core/Vibration.h"

#ifdef __EMSCRIPTEN__
#include <emscripten/html5.h>
#endif

namespace engine {

void Vibrate([[maybe_unused]] int milliseconds) {
#ifdef __EMSCRIPTEN__
    // Reports "not supported" where the browser has no navigator.vibrate; a buzz is never worth a message.
    emscripten_vibrate(milliseconds);
#endif
}

} // namespace engine
