#include "engine/platform/BackendFactory.h"

#include "engine/platform/NullBackend.h"
#include "engine/platform/gl/OffscreenBackend.h"
#include "engine/platform/gl/WindowBackend.h"

#include <algorithm>

namespace engine {

std::unique_ptr<IBackend> CreateBackend(const std::string& kind, const BackendOptions& options) {
    if (kind == "null") {
        return std::make_unique<NullBackend>();
    }
    GlContextOptions gl;
    gl.title = options.title;
    gl.width = options.windowSize.x;
    gl.height = options.windowSize.y;
    if (kind == "window") {
        return std::make_unique<WindowBackend>(gl);
    }
    if (kind == "offscreen") {
        return std::make_unique<OffscreenBackend>(gl);
    }
    throw BackendUnavailable("unknown backend '" + kind + "'");
}

std::vector<std::string> AvailableBackends() {
    return {"window", "offscreen", "null"};
}

bool IsBackendAvailable(const std::string& kind) {
    const auto kinds = AvailableBackends();
    return std::find(kinds.begin(), kinds.end(), kind) != kinds.end();
}

} // namespace engine
