#include "engine/core/PersistentDataFolder.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace engine {

void PersistDataFolder() {
#ifdef __EMSCRIPTEN__
    // The page's script mounts the folder and queues the copy (web/pre.js); a page without it keeps memory
    // only.
    EM_ASM({
        if (Module["orvantaPersist"]) {
            Module["orvantaPersist"]();
        }
    });
#endif
}

} // namespace engine
