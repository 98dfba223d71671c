#pragma once

#include <functional>
#include <memory>

namespace engine {
class MainThreadQueue;
}

namespace ov::main {

class LocalAnalyticsPlatform;

// Start-up's analytics step: without a platform instance nothing more happens; otherwise its crash
// reporter starts and its readiness is checked on a later turn of the main thread, after which
// `onComplete` runs when it is available. Either way the status is logged.
class AnalyticsPlatformStarter {
public:
    static void InitAnalyticsPlatform(engine::MainThreadQueue& mainThread,
                                      std::shared_ptr<LocalAnalyticsPlatform> platform,
                                      std::function<void()> onComplete);
};

} // namespace ov::main
