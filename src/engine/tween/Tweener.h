#pragma once

#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

#include <cmath>
#include <functional>

namespace engine {

// A tween of one value over a duration, shaped by an ease. Its start value is read when it first moves,
// so a tweener placed late in a sequence starts from what the earlier steps left.
class Tweener : public Tween {
public:
    Tweener(double duration, Ease ease)
        : _duration(duration > 0.0 ? duration : 0.0), _ease(ease), _easeFunction(Easing::Function(ease)) {}

    Tweener& SetEase(Ease ease) {
        _ease = ease;
        _easeFunction = Easing::Function(ease);
        return *this;
    }
    Ease GetEase() const { return _ease; }
    double IterationDuration() const override { return _duration; }

protected:
    // Eased progress at local time `to`; a zero-length tweener is at its end going forward.
    float Progress(double to, bool forward) const {
        double t = _duration > 0.0 ? to / _duration : (forward ? 1.0 : 0.0);
        return _easeFunction(static_cast<float>(t));
    }

private:
    double _duration;
    Ease _ease;
    EaseFunction _easeFunction;
};

// Drives any value with a linear blend (float, glm vectors) through a getter and a setter.
template <typename T> class ValueTweener : public Tweener {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(const T&)>;

    ValueTweener(Getter getter, Setter setter, T end, double duration, Ease ease)
        : Tweener(duration, ease), _getter(std::move(getter)), _setter(std::move(setter)), _end(end) {}

protected:
    void Render(double /*from*/, double to, bool forward) override {
        if (!_captured) {
            _start = _getter();
            _captured = true;
        }
        float e = Progress(to, forward);
        _setter(_start + (_end - _start) * e);
    }

private:
    Getter _getter;
    Setter _setter;
    T _start{};
    T _end;
    bool _captured = false;
};

// Shakes a value around where it was and settles back there: `vibrato` swings that fade out, the
// backswing scaled by `elasticity` (0 swings only towards the punch, 1 as far to the other side).
template <typename T> class PunchTweener : public Tweener {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(const T&)>;

    PunchTweener(Getter getter, Setter setter, T punch, double duration, int vibrato, float elasticity,
                 Ease ease)
        : Tweener(duration, ease), _getter(std::move(getter)), _setter(std::move(setter)), _punch(punch),
          _vibrato(vibrato > 0 ? vibrato : 1), _elasticity(elasticity < 0.0f   ? 0.0f
                                                           : elasticity > 1.0f ? 1.0f
                                                                               : elasticity) {}

    static float Shape(float t, int vibrato, float elasticity) {
        float swing = std::sin(2.0f * 3.14159265358979f * static_cast<float>(vibrato) * t);
        if (swing < 0.0f) {
            swing *= elasticity;
        }
        return swing * (1.0f - t);
    }

protected:
    void Render(double /*from*/, double to, bool forward) override {
        if (!_captured) {
            _base = _getter();
            _captured = true;
        }
        float t = Progress(to, forward);
        _setter(_base + _punch * Shape(t, _vibrato, _elasticity));
    }

private:
    Getter _getter;
    Setter _setter;
    T _punch;
    T _base{};
    int _vibrato;
    float _elasticity;
    bool _captured = false;
};

} // namespace engine
