#pragma once

#include "engine/platform/IBackend.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine {

struct BackendOptions {
    glm::ivec2 windowSize{540, 960}; // window points; offscreen and null pixels
    float dpi = 0.0f;                // the screen's density in place of the display's, when above 0
    std::string title = "Orvanta";
    bool fullscreen = false;
    std::string iconPath;
};

class BackendUnavailable : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// kind is "window", "offscreen" or "null". Throws BackendUnavailable for a kind this build lacks.
std::unique_ptr<IBackend> CreateBackend(const std::string& kind, const BackendOptions& options = {});
bool IsBackendAvailable(const std::string& kind);
std::vector<std::string> AvailableBackends();

} // namespace engine
