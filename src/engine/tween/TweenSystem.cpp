/*
 * Owns the list of registered tweens and advances the playing ones once per frame by scaled or
 * unscaled time. Step walks the list by index, and _stepping holds back Compact, so callbacks may
 * add or kill tweens during the walk without shifting entries. Killing only marks a tween; Compact
 * later removes it, along with tweens a sequence has adopted. Destroying an object kills its
 * linked tweens without completing them.
 */
#include "engine/tween/TweenSystem.h"

#include "engine/core/Engine.h"
#include "engine/core/EngineLog.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <exception>

namespace engine {

void TweenSystem::AfterUpdate(Engine& engine) {
    Step(engine.time().DeltaTime(), engine.time().UnscaledDeltaTime());
}

void TweenSystem::OnObjectDestroyed(Engine& /*engine*/, GameObject& object) {
    for (const auto& tween : _tweens) {
        tween->KillLinkedTo(object);
    }
}

void TweenSystem::Shutdown(Engine& /*engine*/) {
    _tweens.clear();
}

void TweenSystem::Step(double scaledSeconds, double unscaledSeconds) {
    _stepping = true;
    // Fixed before the loop, so tweens that callbacks append wait for the next step. Entries are
    // fetched by index because an append may reallocate the vector.
    const std::size_t count = _tweens.size();
    for (std::size_t i = 0; i < count; ++i) {
        Tween* tween = _tweens[i].get();
        // A tween may have been registered on its own first and adopted by a sequence later, so
        // nested ones can still be in the list.
        if (!tween->IsPlaying() || tween->IsNested()) {
            continue;
        }
        if (!tween->IsLinkAlive()) {
            tween->Kill(false);
            continue;
        }
        // A failing setter ends its tween instead of failing every frame.
        try {
            tween->Advance(tween->IsIndependentUpdate() ? unscaledSeconds : scaledSeconds);
        } catch (const std::exception& e) {
            EngineLog::Error("Exception in tween step: {}", e.what());
            tween->Kill(false);
        } catch (...) {
            EngineLog::Error("Exception in tween step: unknown exception");
            tween->Kill(false);
        }
    }
    _stepping = false;
    Compact();
}

void TweenSystem::Add(std::shared_ptr<Tween> tween) {
    if (tween && tween->IsActive() && !tween->IsNested()) {
        _tweens.push_back(std::move(tween));
    }
}

template <typename Match> int TweenSystem::KillWhere(Match match, bool complete) {
    // Completion callbacks may start or kill tweens; work on a snapshot.
    auto snapshot = _tweens;
    int killed = 0;
    for (const auto& tween : snapshot) {
        // Checked at each tween's turn, so one that an earlier completion callback killed or put
        // into a sequence is neither killed again nor counted.
        if (tween->IsActive() && !tween->IsNested() && match(*tween)) {
            tween->Kill(complete);
            ++killed;
        }
    }
    Compact();
    return killed;
}

int TweenSystem::Kill(const void* target, bool complete) {
    // Tweens without a target hold a null key, so without the null test Kill(nullptr) would match
    // all of them.
    return KillWhere([target](const Tween& t) { return target != nullptr && t.Target() == target; },
                     complete);
}

int TweenSystem::Kill(const GameObject& object, bool complete) {
    return KillWhere([&object](const Tween& t) { return t.IsLinkedTo(object); }, complete);
}

int TweenSystem::KillAll(bool complete) {
    return KillWhere([](const Tween&) { return true; }, complete);
}

std::size_t TweenSystem::ActiveCount() const {
    return static_cast<std::size_t>(std::count_if(
        _tweens.begin(), _tweens.end(), [](const auto& t) { return t->IsActive() && !t->IsNested(); }));
}

void TweenSystem::Compact() {
    // Removal waits for the end of a step, which walks the list by index.
    if (_stepping) {
        return;
    }
    std::erase_if(_tweens, [](const auto& t) { return !t->IsActive() || t->IsNested(); });
}

} // namespace engine
