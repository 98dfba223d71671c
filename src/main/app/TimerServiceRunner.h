#pragma once

#include "businesslogic/service/TimerService.h"
#include "engine/core/Component.h"

#include <memory>

namespace ov::main {

// Walks the application's timers once per frame in game time, from the application object, so they run
// across scene loads.
class TimerServiceRunner : public engine::Component {
public:
    TimerServiceRunner();

    const std::shared_ptr<businesslogic::TimerService>& Service() const { return _service; }

    void Update() override;

private:
    std::shared_ptr<businesslogic::TimerService> _service;
};

} // namespace ov::main
