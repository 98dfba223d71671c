#pragma once

#include <string>

namespace ov::animation {

// One animation of a queue: started once by Play, finished some time later.
class IAnimationProvider {
public:
    virtual ~IAnimationProvider() = default;

    virtual bool IsStarted() const = 0;
    virtual bool IsFinished() const = 0;
    virtual void Play() = 0;
    virtual const std::string& Name() const = 0;
    // Seconds.
    virtual float Duration() const = 0;
};

} // namespace ov::animation
