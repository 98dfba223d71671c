#pragma once

#include <functional>
#include <string>
#include <unordered_map>

namespace engine {

// Named groups with levels in decibels, each under a parent up to "Master". A source's gain is its volume
// times the gains of its group chain; a level of MIN_LEVEL or lower silences the group and all below it.
class AudioMixer {
public:
    static constexpr const char* MASTER = "Master";
    static constexpr float MIN_LEVEL = -80.0f;
    static constexpr float MAX_LEVEL = 0.0f;

    // onChanged runs after every level or parent change, so playing sources pick it up at once.
    explicit AudioMixer(std::function<void()> onChanged = {});

    // Creates the group (and a missing parent under Master) or moves it under parent.
    // Throws std::invalid_argument for an empty name, for moving Master, or for a move that makes a cycle.
    void AddGroup(const std::string& name, const std::string& parent = MASTER);
    bool HasGroup(const std::string& name) const;
    // The parent's name; empty for Master and for groups that do not exist.
    std::string Parent(const std::string& name) const;

    // Creates a missing group under Master.
    void SetLevel(const std::string& name, float decibels);
    // A group that does not exist reads as 0 dB, the level it would be created with.
    float GetLevel(const std::string& name) const;
    // Linear gain of the whole chain from the group up to Master; an unknown group counts as Master.
    float Gain(const std::string& name) const;

    static float DecibelsToGain(float decibels);

private:
    struct Group {
        std::string parent;
        float level = MAX_LEVEL;
    };

    void Changed() const;

    std::unordered_map<std::string, Group> _groups;
    std::function<void()> _onChanged;
};

} // namespace engine
