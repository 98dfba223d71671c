#pragma once

#include "common/log/ILogProvider.h"
#include "common/log/Log.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/EngineTestSupport.h"
#include "util/floatrange/FloatRange.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ov::main::test {

// The game's log lines, warnings marked, for checking the texts the audio code writes.
class LogLines : public common::ILogProvider {
public:
    void log(const std::optional<std::string>& message) override { lines.push_back(message.value_or("")); }
    void warning(const std::optional<std::string>& message) override {
        lines.push_back("warning: " + message.value_or(""));
    }
    bool Has(const std::string& line) const {
        for (const auto& l : lines) {
            if (l == line) {
                return true;
            }
        }
        return false;
    }
    std::vector<std::string> lines;
};

// A headless engine with a silent audio device: plays keep time by the frame clock (1/60 s per frame).
class AudioScene : public engine::test::EngineFixture {
protected:
    AudioScene() {
        engine->AddSystem(
            std::make_unique<engine::AudioSystem>(*engine, engine::AudioDevice::OpenSilent("tests")));
        common::Log::Init(log);
    }
    ~AudioScene() override { common::Log::Init(nullptr); }

    engine::AudioMixer& Mixer() { return engine->GetSystem<engine::AudioSystem>()->Mixer(); }

    // Frames until the condition holds, at most limit.
    int FramesUntil(const std::function<bool()>& condition, int limit = 600) {
        int count = 0;
        while (!condition() && count < limit) {
            Frame();
            ++count;
        }
        return count;
    }

    static std::shared_ptr<const engine::AudioClip> Clip(double seconds, const std::string& name) {
        const int rate = 44100;
        std::vector<std::int16_t> samples(static_cast<std::size_t>(seconds * rate), 1000);
        return engine::AudioClip::FromPcm(name, std::move(samples), 1, rate);
    }

    std::shared_ptr<LogLines> log = std::make_shared<LogLines>();
};

} // namespace ov::main::test
