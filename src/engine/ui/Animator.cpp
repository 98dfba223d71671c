/*
 * Keeps handlers in one flat list in registration order and finds them by comparing trigger names.
 * Ids come from a counter that only goes up, so removing by id takes out a single registration
 * even when a trigger has several.
 */
#include "engine/ui/Animator.h"

#include "engine/core/Engine.h"
#include "engine/core/EngineLog.h"

#include <algorithm>

namespace engine {

Animator::HandlerId Animator::AddTriggerHandler(const std::string& trigger, Handler handler) {
    HandlerId id = _nextId++;
    _handlers.push_back({id, trigger, std::move(handler)});
    return id;
}

bool Animator::RemoveTriggerHandler(HandlerId id) {
    return std::erase_if(_handlers, [id](const Entry& e) { return e.id == id; }) > 0;
}

void Animator::RemoveTriggerHandlers(const std::string& trigger) {
    std::erase_if(_handlers, [&](const Entry& e) { return e.trigger == trigger; });
}

bool Animator::HasTrigger(const std::string& trigger) const {
    return std::any_of(_handlers.begin(), _handlers.end(),
                       [&](const Entry& e) { return e.trigger == trigger; });
}

void Animator::SetTrigger(const std::string& trigger) {
    // Handlers are copied out before the first one runs, so a handler may add or remove handlers
    // without upsetting this loop. One removed by an earlier handler in the same firing still
    // runs.
    std::vector<Handler> toRun;
    for (const Entry& entry : _handlers) {
        if (entry.trigger == trigger) {
            toRun.push_back(entry.handler);
        }
    }
    if (toRun.empty()) {
        // Names stay in the warned list, so a trigger that gains handlers and loses them again is
        // not reported twice.
        if (std::find(_warned.begin(), _warned.end(), trigger) == _warned.end()) {
            _warned.push_back(trigger);
            EngineLog::Warning("Animator of '{}' has no trigger '{}'", gameObject().Name(), trigger);
        }
        return;
    }
    for (const Handler& handler : toRun) {
        handler();
    }
}

} // namespace engine
