/*
 * Owns one shared timer service and advances it on each Update by the frame's DeltaTime, narrowed
 * to float.
 */
#include "main/app/TimerServiceRunner.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace ov::main {

TimerServiceRunner::TimerServiceRunner() : _service(std::make_shared<businesslogic::TimerService>()) {}

void TimerServiceRunner::Update() {
    _service->Update(static_cast<float>(gameObject().engine().time().DeltaTime()));
}

} // namespace ov::main
