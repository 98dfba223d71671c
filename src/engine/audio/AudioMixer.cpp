/*
 * Keeps a tree of named groups and turns their decibel levels into linear gains. Each group stores
 * its parent's name, and a gain is found by walking those names up to Master, whose parent is
 * empty. Changes end by calling the owner's callback.
 */
#include "engine/audio/AudioMixer.h"

#include <cmath>
#include <stdexcept>

namespace engine {

AudioMixer::AudioMixer(std::function<void()> onChanged) : _onChanged(std::move(onChanged)) {
    _groups.emplace(MASTER, Group{});
}

void AudioMixer::AddGroup(const std::string& name, const std::string& parent) {
    if (name.empty() || parent.empty()) {
        throw std::invalid_argument("Mixer group names must not be empty");
    }
    if (name == MASTER) {
        throw std::invalid_argument("Mixer group Master has no parent");
    }
    // Walks up from the new parent before anything is changed, so a rejected move leaves the tree
    // intact. Gain relies on this, as a cycle would make its loop endless.
    for (std::string at = parent; !at.empty(); at = Parent(at)) {
        if (at == name) {
            std::string message = "Mixer group " + name;
            message += " cannot be placed under ";
            message += parent;
            message += ": that makes a cycle";
            throw std::invalid_argument(message);
        }
    }
    if (!HasGroup(parent)) {
        _groups.emplace(parent, Group{MASTER, MAX_LEVEL});
    }
    // An existing group is not overwritten: it keeps its level and only its parent changes.
    auto [it, created] = _groups.emplace(name, Group{parent, MAX_LEVEL});
    if (!created) {
        it->second.parent = parent;
    }
    Changed();
}

bool AudioMixer::HasGroup(const std::string& name) const {
    return _groups.count(name) != 0;
}

std::string AudioMixer::Parent(const std::string& name) const {
    auto it = _groups.find(name);
    return it == _groups.end() ? std::string() : it->second.parent;
}

void AudioMixer::SetLevel(const std::string& name, float decibels) {
    if (!HasGroup(name)) {
        AddGroup(name);
    }
    _groups[name].level = decibels;
    Changed();
}

float AudioMixer::GetLevel(const std::string& name) const {
    auto it = _groups.find(name);
    return it == _groups.end() ? MAX_LEVEL : it->second.level;
}

float AudioMixer::Gain(const std::string& name) const {
    float gain = 1.0f;
    auto it = _groups.find(name);
    if (it == _groups.end()) {
        it = _groups.find(MASTER);
    }
    // Ends after Master, because no group has an empty name. A group at -20 dB under Master at -20
    // dB gives 0.1 * 0.1 = 0.01.
    while (it != _groups.end()) {
        gain *= DecibelsToGain(it->second.level);
        it = _groups.find(it->second.parent);
    }
    return gain;
}

float AudioMixer::DecibelsToGain(float decibels) {
    // -20 dB gives 0.1. The floor is cut to exact silence, where the formula would still leave
    // 0.0001.
    return decibels <= MIN_LEVEL ? 0.0f : std::pow(10.0f, decibels / 20.0f);
}

void AudioMixer::Changed() const {
    if (_onChanged) {
        _onChanged();
    }
}

} // namespace engine
