/*
 * Lays child tweens and callbacks on one timeline and plays it by moving the children to their
 * local times. Calls that add a tween go through Adopt, which claims it, and Place, which files it
 * by start time and stretches _duration, while _lastStart remembers where Join counts from.
 * Tween::MoveTo later calls Render with a span inside one loop. Callbacks and children may kill or
 * move the sequence during a forward pass, so Render checks for that after running them. Building
 * has to be finished before the first move, because RequireNotStarted throws from then on.
 */
#include "engine/tween/Sequence.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace engine {

Sequence& Sequence::Append(std::shared_ptr<Tween> tween) {
    // Has to come first, because it rejects a null tween before Delay is read.
    Adopt(tween.get());
    // Taken before Place grows _duration, and without the tween's delay. With _duration 2 and a
    // tween of delay 0.5 and length 1, the tween starts at 2.5, _duration becomes 3.5 and a
    // following Join still counts from 2.
    _lastStart = _duration;
    double start = _duration + tween->Delay();
    Place(start, std::move(tween), nullptr);
    return *this;
}

Sequence& Sequence::Insert(double atSeconds, std::shared_ptr<Tween> tween) {
    Adopt(tween.get());
    _lastStart = std::max(0.0, atSeconds);
    double start = _lastStart + tween->Delay();
    Place(start, std::move(tween), nullptr);
    return *this;
}

Sequence& Sequence::Join(std::shared_ptr<Tween> tween) {
    Adopt(tween.get());
    double start = _lastStart + tween->Delay();
    Place(start, std::move(tween), nullptr);
    return *this;
}

Sequence& Sequence::AppendInterval(double seconds) {
    RequireNotStarted();
    _lastStart = _duration;
    _duration += std::max(0.0, seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(Callback callback) {
    RequireNotStarted();
    _lastStart = _duration;
    Place(_duration, nullptr, std::move(callback));
    return *this;
}

Sequence& Sequence::AppendCallback(const ov::base::Receiver& owner, Callback callback) {
    return AppendCallback(callback ? Callback(ov::base::OwnerBound(owner, std::move(callback))) : Callback());
}

Sequence& Sequence::InsertCallback(double atSeconds, const ov::base::Receiver& owner, Callback callback) {
    return InsertCallback(atSeconds,
                          callback ? Callback(ov::base::OwnerBound(owner, std::move(callback))) : Callback());
}

Sequence& Sequence::InsertCallback(double atSeconds, Callback callback) {
    RequireNotStarted();
    double start = std::max(0.0, atSeconds);
    _lastStart = start;
    Place(start, nullptr, std::move(callback));
    return *this;
}

void Sequence::KillLinkedTo(const GameObject& object) {
    Tween::KillLinkedTo(object);
    for (auto& item : _items) {
        if (item.tween) {
            item.tween->KillLinkedTo(object);
        }
    }
}

void Sequence::Adopt(Tween* tween) const {
    RequireNotStarted();
    if (!tween || tween == this || !tween->IsActive() || tween->_nested || tween->_started) {
        throw std::logic_error("A sequence takes only fresh tweens that belong to nothing else");
    }
    if (std::isinf(tween->FullDuration())) {
        throw std::logic_error("A tween in a sequence cannot loop for ever");
    }
    // From here Tween::Advance ignores the tween and TweenSystem drops it from its list, so it
    // does not also run on its own clock.
    tween->_nested = true;
}

void Sequence::Place(double start, std::shared_ptr<Tween> tween, Callback callback) {
    double end = start + (tween ? tween->FullDuration() : 0.0);
    _duration = std::max(_duration, end);
    auto at = std::upper_bound(_items.begin(), _items.end(), start,
                               [](double value, const Item& item) { return value < item.start; });
    _items.insert(at, Item{start, std::move(tween), std::move(callback)});
}

void Sequence::Render(double from, double to, bool forward) {
    if (forward) {
        // A callback at the very start fires once per pass from the start.
        const bool fromStart = from <= 0.0 && !_startPassed;
        _startPassed = true;
        const double position = _position;
        for (std::size_t i = 0; i < _items.size(); ++i) {
            if (_items[i].start > to) {
                break;
            }
            const Item& item = _items[i];
            if (item.callback) {
                // The span leaves out its start and includes its end, so touching steps do not
                // fire a callback twice. One at 1.0 fires in the step from 0.9 to 1.0 and not in
                // the step from 1.0 to 1.1. A callback at 0 can never satisfy from < start, hence
                // the second test.
                if ((from < item.start && item.start <= to) || (fromStart && item.start <= 0.0)) {
                    RunGuarded(item.callback);
                    // The callback may have killed or moved this sequence.
                    if (_killed || _position != position) {
                        return;
                    }
                }
                continue;
            }
            Tween& child = *item.tween;
            double full = child.FullDuration();
            if (item.start + full < from || !child.IsActive()) {
                continue;
            }
            if (!child.IsLinkAlive()) {
                child.Kill(false);
                continue;
            }
            child.MoveTo(std::clamp(to - item.start, 0.0, full), true);
            if (_killed || _position != position) {
                return;
            }
        }
    } else {
        // Goes from the last item to the first, so when two children drive the same value, the
        // earlier one writes last and its state is what remains.
        for (std::size_t i = _items.size(); i-- > 0;) {
            const Item& item = _items[i];
            if (item.callback || item.start > from) {
                continue;
            }
            Tween& child = *item.tween;
            double full = child.FullDuration();
            if (item.start + full < to || !child.IsActive()) {
                continue;
            }
            if (!child.IsLinkAlive()) {
                child.Kill(false);
                continue;
            }
            child.MoveTo(std::clamp(to - item.start, 0.0, full), false);
        }
        // Lets callbacks at time 0 fire again on the next forward pass. A restarting loop also
        // comes through here, because Tween::MoveTo winds it back with Render(d, 0.0, false).
        if (to <= 0.0) {
            _startPassed = false;
        }
    }
}

} // namespace engine
