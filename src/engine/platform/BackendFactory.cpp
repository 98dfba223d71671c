/*
 * Turns a backend's name into a backend object, from the set that this build was compiled with.
 * The list of names and the branches that construct them sit under the same platform switch, so a
 * kind added to one belongs in the other too.
 */
#include "engine/platform/BackendFactory.h"

#include "engine/platform/NullBackend.h"
#ifdef __EMSCRIPTEN__
#include "engine/platform/web/BrowserBackend.h"
#else
#include "engine/platform/gl/OffscreenBackend.h"
#include "engine/platform/gl/WindowBackend.h"
#endif

#include <algorithm>

namespace engine {

std::unique_ptr<IBackend> CreateBackend(const std::string& kind, const BackendOptions& options) {
    if (kind == "null") {
        // The null backend takes no GL options, so it is made before they are filled in. A dpi of
        // 0 or less becomes 160 here, while the GL backends receive it unchanged.
        return std::make_unique<NullBackend>(options.windowSize, options.dpi > 0.0f ? options.dpi : 160.0f);
    }
    GlContextOptions gl;
    gl.title = options.title;
    gl.width = options.windowSize.x;
    gl.height = options.windowSize.y;
    gl.fullscreen = options.fullscreen;
    gl.iconPath = options.iconPath;
    gl.dpi = options.dpi;
#ifdef __EMSCRIPTEN__
    // In a browser the page's canvas is the window; there is no offscreen GL.
    if (kind == "window") {
        return std::make_unique<BrowserBackend>(gl);
    }
#else
    if (kind == "window") {
        return std::make_unique<WindowBackend>(gl);
    }
    if (kind == "offscreen") {
        return std::make_unique<OffscreenBackend>(gl);
    }
#endif
    // Also reached by "offscreen" in a browser build.
    throw BackendUnavailable("unknown backend '" + kind + "'");
}

std::vector<std::string> AvailableBackends() {
#ifdef __EMSCRIPTEN__
    return {"window", "null"};
#else
    return {"window", "offscreen", "null"};
#endif
}

bool IsBackendAvailable(const std::string& kind) {
    const auto kinds = AvailableBackends();
    return std::find(kinds.begin(), kinds.end(), kind) != kinds.end();
}

} // namespace engine
