/*
 * Moves a tween along a timeline of one or more loops and fires its completion and rewind
 * callbacks. Advance uses up the delay, turns a time step into a target position and hands it to
 * MoveTo, which Restart, Rewind, Complete and Kill also use for their jumps. MoveTo fixes the
 * durations on first use, maps the move to local time within a loop and calls the subclass's
 * Render, leaving moves that cross a loop boundary to MoveAcrossLoops. Delay and loops must
 * therefore be set before the first move.
 */
#include "engine/tween/Tween.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace engine {

Tween& Tween::SetDelay(double seconds) {
    RequireNotStarted();
    _delay = std::max(0.0, seconds);
    return *this;
}

Tween& Tween::SetUpdate(bool independentOfTimeScale) {
    _independentUpdate = independentOfTimeScale;
    return *this;
}

Tween& Tween::SetAutoKill(bool autoKill) {
    _autoKill = autoKill;
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    RequireNotStarted();
    // Zero loops would give a full duration of 0 however long one iteration is.
    if (loops == 0) {
        throw std::invalid_argument("A tween needs at least one loop");
    }
    _loops = loops;
    _loopType = type;
    return *this;
}

Tween& Tween::OnComplete(Callback callback) {
    _onComplete = std::move(callback);
    return *this;
}

Tween& Tween::OnRewind(Callback callback) {
    _onRewind = std::move(callback);
    return *this;
}

Tween& Tween::OnComplete(const ov::base::Receiver& owner, Callback callback) {
    // An empty callback stays empty instead of being wrapped, so the check in RunGuarded still
    // skips it.
    return OnComplete(callback ? Callback(ov::base::OwnerBound(owner, std::move(callback))) : Callback());
}

Tween& Tween::OnRewind(const ov::base::Receiver& owner, Callback callback) {
    return OnRewind(callback ? Callback(ov::base::OwnerBound(owner, std::move(callback))) : Callback());
}

Tween& Tween::SetLink(GameObject& object) {
    // The weak reference tells whether the object still exists; the raw pointer serves for
    // identity and marks that a link was set at all.
    _link = object.weak_from_this();
    _linkObject = &object;
    return *this;
}

Tween& Tween::SetTarget(const void* target) {
    _target = target;
    return *this;
}

void Tween::Play() {
    if (!_killed) {
        _playing = true;
    }
}

void Tween::Pause() {
    _playing = false;
}

void Tween::PlayForward() {
    _backwards = false;
    Play();
}

void Tween::PlayBackwards() {
    _backwards = true;
    Play();
}

void Tween::Restart() {
    if (_killed || !IsLinkAlive()) {
        return;
    }
    // Setting the flag first makes MoveTo believe the start was already reported, which keeps
    // OnRewind silent.
    _rewound = true;
    MoveTo(0.0, false);
    // MoveTo clears this only when the position is below the full duration, which a zero-length
    // tween never is, so it is cleared here for OnComplete to fire again.
    _completeFired = false;
    _delayElapsed = 0.0;
    PlayForward();
}

void Tween::Rewind() {
    if (_killed || !IsLinkAlive()) {
        return;
    }
    MoveTo(0.0, false);
    _delayElapsed = 0.0;
    _playing = false;
}

void Tween::Complete() {
    // An endless tween has no end to jump to, so the call leaves it untouched.
    if (_killed || !IsLinkAlive() || std::isinf(FullDuration())) {
        return;
    }
    MoveTo(FullDuration(), true);
    _backwards = false;
    _playing = false;
    if (_autoKill && !_nested) {
        _killed = true;
    }
}

void Tween::Kill(bool complete) {
    if (_killed) {
        return;
    }
    if (complete && IsLinkAlive()) {
        double full = FullDuration();
        if (std::isinf(full)) {
            // Endless loops end with the loop they are in.
            double d = IterationDuration();
            // With d = 0.5 and a position of 1.2 this goes to ceil(2.4) * 0.5 = 1.5. The max
            // covers position 0, where ceil gives 0 and the first loop would not be shown
            // finished. The division is sound because FullDuration is infinite here only when d is
            // above 0.
            MoveTo(std::max(d, std::ceil(_position / d) * d), true);
            // MoveTo cannot fire OnComplete here, as no position reaches an infinite duration. The
            // flag is set before the call so that a callback which kills the tween again does not
            // run twice.
            if (!_completeFired) {
                _completeFired = true;
                RunGuarded(_onComplete);
            }
        } else {
            MoveTo(full, true);
        }
    }
    _killed = true;
    _playing = false;
}

bool Tween::IsComplete() const {
    // The flag keeps a zero-length tween that has not moved yet from counting as complete, since
    // its position 0 already equals its duration.
    return _completeFired && _position >= FullDuration();
}

double Tween::FullDuration() const {
    double d = IterationDuration();
    // Checked before the loop count, so an endless tween of zero length ends at once instead of
    // being infinite.
    if (d <= 0.0) {
        return 0.0;
    }
    return _loops < 0 ? std::numeric_limits<double>::infinity() : d * _loops;
}

bool Tween::IsLinkAlive() const {
    // Asked for every tween every frame: expired() only reads the count, where lock() would take a
    // reference with an atomic exchange and give it back.
    return _linkObject == nullptr || (!_link.expired() && !_linkObject->IsDestroyed());
}

bool Tween::IsLinkedTo(const GameObject& object) const {
    return _linkObject == &object;
}

void Tween::KillLinkedTo(const GameObject& object) {
    if (IsLinkedTo(object)) {
        Kill(false);
    }
}

void Tween::Advance(double seconds) {
    // A nested tween ignores the frame clock, because its sequence drives it.
    if (_killed || !_playing || _nested) {
        return;
    }
    if (!_backwards) {
        if (_delayElapsed < _delay) {
            // Only the rest of the delay is taken from the step: with a delay of 0.5, 0.4 elapsed
            // and a step of 0.3, 0.1 goes to the delay and 0.2 moves the tween.
            double used = std::min(seconds, _delay - _delayElapsed);
            _delayElapsed += used;
            seconds -= used;
            if (_delayElapsed < _delay) {
                return;
            }
        }
        MoveTo(std::min(_position + seconds, Full()), true);
        // The state is read again because callbacks run inside MoveTo. An OnComplete that calls
        // PlayBackwards, for example, leaves the tween playing and spares it from auto-kill.
        if (!_killed && !_backwards && _position >= Full()) {
            _playing = false;
            if (_autoKill) {
                _killed = true;
            }
        }
    } else {
        MoveTo(std::max(_position - seconds, 0.0), false);
        // Reaching the start only stops the tween; auto-kill is not applied, so it can be played
        // forward again.
        if (!_killed && _backwards && _position <= 0.0) {
            _playing = false;
        }
    }
}

void Tween::RequireNotStarted() const {
    if (_started) {
        throw std::logic_error("A tween cannot be reshaped once it has started");
    }
}

void Tween::RunGuarded(const Callback& callback) const {
    if (callback) {
        Engine::Guard(OwnerName(), callback);
    }
}

std::string Tween::OwnerName() const {
    // Locking keeps the object alive while its name is read.
    auto object = _link.lock();
    return object ? "tween of " + object->Name() : "tween";
}

std::pair<long long, double> Tween::Split(double position) const {
    const double d = _iteration;
    double loop = std::floor(position / d);
    double local = position - loop * d;
    // With d = 2, position 4 becomes loop 1 at local 2, not loop 2 at local 0, so a tween of two
    // loops finishes showing its end. Position 0 stays in loop 0. Needs d above 0, which MoveTo
    // ensures.
    if (loop > 0.0 && local <= 0.0) {
        loop -= 1.0;
        local = d;
    }
    return std::make_pair(static_cast<long long>(loop), std::min(local, d));
}

void Tween::MoveTo(double position, bool forward) {
    if (!_started) {
        // Later steps use these cached values, which is why SetLoops is refused from here on.
        _iteration = IterationDuration();
        _full = FullDuration();
        _started = true;
    }
    const double full = _full;
    const double d = _iteration;
    position = std::clamp(position, 0.0, full);
    const double old = _position;
    _position = position;

    if (d <= 0.0) {
        // With no length, only the direction tells Render which end to show.
        Render(0.0, 0.0, forward);
    } else if ((old > _loopStart || _loop == 0) && old <= _loopStart + d &&
               (position > _loopStart || _loop == 0) && position <= _loopStart + d) {
        // Both ends inside the loop the tween is in: no boundary to cross.
        const bool reversed = _loopType == LoopType::YOYO && _loop % 2 == 1;
        const double from = old - _loopStart;
        const double to = std::min(position - _loopStart, d);
        Render(reversed ? d - from : from, reversed ? d - to : to, reversed ? !forward : forward);
    } else {
        MoveAcrossLoops(old, position, forward);
    }

    if (forward) {
        // Any forward move arms OnRewind again, just as moving back below the end arms OnComplete.
        _rewound = false;
        if (_position >= full && !_completeFired) {
            _completeFired = true;
            RunGuarded(_onComplete);
        }
    } else {
        if (_position < full) {
            _completeFired = false;
        }
        if (_position <= 0.0 && !_rewound) {
            _rewound = true;
            RunGuarded(_onRewind);
        }
    }
}

// Walks loop by loop so that Render never sees a move spanning two of them. With d = 1 and
// RESTART, 0.8 to 2.3 renders 0.8 to 1, back to 0, 0 to 1, back to 0, then 0 to 0.3.
void Tween::MoveAcrossLoops(double old, double position, bool forward) {
    const double d = _iteration;
    const bool yoyo = _loopType == LoopType::YOYO;
    auto mapped = [&](long long loop, double local) { return yoyo && (loop % 2 == 1) ? d - local : local; };
    auto direction = [&](long long loop, bool fwd) { return yoyo && (loop % 2 == 1) ? !fwd : fwd; };

    auto [loop, local] = Split(old);
    auto [toLoop, toLocal] = Split(position);
    _loop = toLoop;
    _loopStart = static_cast<double>(toLoop) * d;
    if (forward) {
        while (loop < toLoop) {
            Render(mapped(loop, local), mapped(loop, d), direction(loop, true));
            // A restarting loop must jump back to its start before the next one runs. A yoyo loop
            // needs no jump, since the next one begins where it ended.
            if (!yoyo) {
                Render(d, 0.0, false);
            }
            ++loop;
            local = 0.0;
        }
    } else {
        while (loop > toLoop) {
            Render(mapped(loop, local), mapped(loop, 0.0), direction(loop, false));
            if (!yoyo) {
                Render(0.0, d, true);
            }
            --loop;
            local = d;
        }
    }
    Render(mapped(loop, local), mapped(loop, toLocal), direction(loop, forward));
}

} // namespace engine
