#pragma once

#include "base/event/Receiver.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>

namespace engine {

class GameObject;

enum class LoopType { RESTART, YOYO };

// A timed change: a single tweener or a sequence of them. A tween plays as soon as it is created;
// the TweenSystem advances it every frame. Its position runs from 0 to its full duration (all loops);
// playing backwards runs it back to 0. A tween linked to a GameObject dies silently with it.
class Tween : public std::enable_shared_from_this<Tween> {
public:
    using Callback = std::function<void()>;

    virtual ~Tween() = default;

    // Waits this long (forward only, once) before the first move; inside a sequence it shifts the start.
    Tween& SetDelay(double seconds);
    // True: advanced by unscaled time, so it runs while the game is paused.
    Tween& SetUpdate(bool independentOfTimeScale);
    // On by default: a finished tween is killed. Off keeps it for playing backwards.
    Tween& SetAutoKill(bool autoKill);
    // loops < 0 repeats for ever (not allowed inside a sequence).
    Tween& SetLoops(int loops, LoopType type = LoopType::RESTART);
    Tween& OnComplete(Callback callback);
    Tween& OnRewind(Callback callback);
    // Owner-bound: the callback is skipped once the owner (a component, any receiver) is destroyed.
    Tween& OnComplete(const ov::base::Receiver& owner, Callback callback);
    Tween& OnRewind(const ov::base::Receiver& owner, Callback callback);
    Tween& SetLink(GameObject& object);
    // A key for killing every tween of one target (a transform, a colour target).
    Tween& SetTarget(const void* target);

    void Play();
    void Pause();
    void PlayForward();
    // Runs back to the start and fires OnRewind there.
    void PlayBackwards();
    // Back to the start without OnRewind, then plays forward again (the delay too).
    void Restart();
    // Back to the start, paused; fires OnRewind.
    void Rewind();
    // Jumps to the end and fires OnComplete; then auto-kill applies.
    void Complete();
    // With complete, jumps to the end and fires OnComplete first; otherwise stops silently where it is.
    void Kill(bool complete = false);

    bool IsActive() const { return !_killed; }
    bool IsPlaying() const { return _playing && !_killed; }
    bool IsBackwards() const { return _backwards; }
    bool IsComplete() const;
    bool IsNested() const { return _nested; }
    bool IsIndependentUpdate() const { return _independentUpdate; }
    bool AutoKill() const { return _autoKill; }
    double Delay() const { return _delay; }
    int Loops() const { return _loops; }
    // One loop's length; FullDuration covers every loop (infinite for endless loops).
    virtual double IterationDuration() const = 0;
    double FullDuration() const;
    double Position() const { return _position; }
    const void* Target() const { return _target; }

    bool IsLinkAlive() const;
    bool IsLinkedTo(const GameObject& object) const;
    // Kills this tween (and nested ones) silently when linked to the object.
    virtual void KillLinkedTo(const GameObject& object);

    // Moves the tween by this many seconds of its clock; the TweenSystem calls it every frame.
    void Advance(double seconds);

protected:
    // Shows the state at local time `to` within one loop, coming from `from`.
    virtual void Render(double from, double to, bool forward) = 0;
    void RequireNotStarted() const;
    void RunGuarded(const Callback& callback) const;

private:
    friend class Sequence;

    // Loop-aware move to a position, firing OnComplete at the end and OnRewind at the start.
    void MoveTo(double position, bool forward);
    // The general move, for steps that cross the loop the tween is in.
    void MoveAcrossLoops(double old, double position, bool forward);
    // The loop a position belongs to: one on a boundary belongs to the end of the loop before it.
    std::pair<long long, double> Split(double position) const;
    double Full() const { return _started ? _full : FullDuration(); }
    std::string OwnerName() const;

    double _delay = 0.0;
    double _delayElapsed = 0.0;
    double _position = 0.0;
    int _loops = 1;
    LoopType _loopType = LoopType::RESTART;
    bool _independentUpdate = false;
    bool _autoKill = true;
    bool _playing = true;
    bool _backwards = false;
    bool _killed = false;
    bool _nested = false;
    bool _started = false;
    bool _completeFired = false;
    bool _rewound = true;
    // Fixed once the tween has started (reshaping it is refused from then on), so a step needs no virtual
    // call; and the loop the position is in, so a step inside it skips the loop arithmetic.
    double _iteration = 0.0;
    double _full = 0.0;
    long long _loop = 0;
    double _loopStart = 0.0;
    Callback _onComplete;
    Callback _onRewind;
    std::weak_ptr<GameObject> _link;
    const GameObject* _linkObject = nullptr;
    const void* _target = nullptr;
};

} // namespace engine
