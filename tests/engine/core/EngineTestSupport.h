#pragma once

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/EngineLog.h"
#include "engine/core/Time.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine::test {

// An engine on a clock that moves exactly 1/60 s per frame (integer division keeps 60 frames = 1 s).
class EngineFixture : public ::testing::Test {
protected:
    EngineFixture() {
        EngineLog::SetStderrEnabled(false);
        engine = std::make_unique<Engine>();
        engine->time().SetClock([this] { return frames * 1000000 / 60; });
    }
    ~EngineFixture() override { EngineLog::SetStderrEnabled(true); }

    void Frame() {
        ++frames;
        engine->RunOneFrame();
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            Frame();
        }
    }

    std::int64_t frames = 0;
    // Declared before the engine: components write to it while the engine tears down.
    std::vector<std::string> journal;
    std::unique_ptr<Engine> engine;
};

// Writes "<name>.<Callback>" into a shared journal for every callback.
class Recorder : public Component {
public:
    Recorder(std::vector<std::string>& journal, std::string name)
        : _journal(journal), _name(std::move(name)) {}

    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnApplicationQuit() override { Note("OnApplicationQuit"); }
    void OnApplicationPause(bool paused) override { Note(paused ? "Pause" : "Resume"); }

private:
    void Note(const char* callback) { _journal.push_back(_name + "." + callback); }
    std::vector<std::string>& _journal;
    std::string _name;
};

} // namespace engine::test
