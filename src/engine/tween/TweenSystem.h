#pragma once

#include "engine/core/EngineSystem.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

#include <memory>
#include <vector>

namespace engine {

// Runs the tweens once per frame after Update and the routines, each on game time or unscaled time.
// Tweens created during a step start moving on the next one. The defaults apply to tweens created later.
class TweenSystem : public IEngineSystem {
public:
    void AfterUpdate(Engine& engine) override;
    void OnObjectDestroyed(Engine& engine, GameObject& object) override;
    void Shutdown(Engine& engine) override;

    void Step(double scaledSeconds, double unscaledSeconds);
    void Add(std::shared_ptr<Tween> tween);

    // Kills every running tween with this target key; returns how many.
    int Kill(const void* target, bool complete = false);
    // Kills every running tween linked to the object.
    int Kill(const GameObject& object, bool complete = false);
    int KillAll(bool complete = false);
    // Running top-level tweens (a sequence counts once).
    std::size_t ActiveCount() const;

    // Out of the box: OUT_QUAD, on game time, auto-kill on.
    Ease DefaultEase() const { return _defaultEase; }
    void SetDefaultEase(Ease ease) { _defaultEase = ease; }
    bool DefaultIndependentUpdate() const { return _defaultIndependentUpdate; }
    void SetDefaultIndependentUpdate(bool independent) { _defaultIndependentUpdate = independent; }
    bool DefaultAutoKill() const { return _defaultAutoKill; }
    void SetDefaultAutoKill(bool autoKill) { _defaultAutoKill = autoKill; }

private:
    template <typename Match> int KillWhere(Match match, bool complete);
    void Compact();

    std::vector<std::shared_ptr<Tween>> _tweens;
    bool _stepping = false;
    Ease _defaultEase = Ease::OUT_QUAD;
    bool _defaultIndependentUpdate = false;
    bool _defaultAutoKill = true;
};

} // namespace engine
