#pragma once

#include "engine/tween/Tween.h"

#include <memory>
#include <vector>

namespace engine {

// Tweens, pauses and callbacks laid out on one timeline. Added tweens are owned and driven by the
// sequence; build it before it first moves. Callbacks fire when the timeline passes them going forward.
class Sequence : public Tween {
public:
    // After everything added so far.
    Sequence& Append(std::shared_ptr<Tween> tween);
    // At a time from the sequence's start, in parallel with whatever runs then.
    Sequence& Insert(double atSeconds, std::shared_ptr<Tween> tween);
    // At the start of the last tween, callback or interval added.
    Sequence& Join(std::shared_ptr<Tween> tween);
    Sequence& AppendInterval(double seconds);
    Sequence& AppendCallback(Callback callback);
    Sequence& InsertCallback(double atSeconds, Callback callback);
    // Owner-bound: skipped once the owner (a component, any receiver) is destroyed.
    Sequence& AppendCallback(const ov::base::Receiver& owner, Callback callback);
    Sequence& InsertCallback(double atSeconds, const ov::base::Receiver& owner, Callback callback);

    double IterationDuration() const override { return _duration; }
    void KillLinkedTo(const GameObject& object) override;

protected:
    void Render(double from, double to, bool forward) override;

private:
    struct Item {
        double start = 0.0;
        std::shared_ptr<Tween> tween;
        Callback callback;
    };

    void Place(double start, std::shared_ptr<Tween> tween, Callback callback);
    void Adopt(Tween* tween) const;

    std::vector<Item> _items; // by start time, ties in the order added
    double _duration = 0.0;
    double _lastStart = 0.0;
    bool _startPassed = false;
};

} // namespace engine
