#include "engine/audio/AudioDevice.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioLibraryNoise.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/OpenAlExtensions.h"
#include "engine/core/EngineLog.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace engine {

namespace {

// OpenAL Soft names the output of its null backend like this; it plays nothing.
constexpr const char* NULL_OUTPUT_NAME = "No Output";

ALCenum ToAlType(LoopbackSampleType type) {
    return type == LoopbackSampleType::INT16 ? ALC_SHORT_SOFT : ALC_FLOAT_SOFT;
}

std::size_t SampleBytes(LoopbackSampleType type) {
    return type == LoopbackSampleType::INT16 ? sizeof(std::int16_t) : sizeof(float);
}

template <typename Fn> Fn DeviceProc(ALCdevice* device, const char* name) {
    return reinterpret_cast<Fn>(alcGetProcAddress(device, name));
}

} // namespace

// Owns the OpenAL handles. A factory that gives up just returns, and the destructor then closes
// whatever had been opened.
struct AudioDevice::Native {
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    LPALCRENDERSAMPLESSOFT renderSamples = nullptr;
    LPALCDEVICEPAUSESOFT pauseDevice = nullptr;
    LPALCDEVICERESUMESOFT resumeDevice = nullptr;

    // The order matters: a context must not be current when it is destroyed, and it must be gone
    // before its device can close.
    ~Native() {
        if (context != nullptr) {
            if (alcGetCurrentContext() == context) {
                alcMakeContextCurrent(nullptr);
            }
            alcDestroyContext(context);
        }
        if (device != nullptr) {
            alcCloseDevice(device);
        }
    }

    // Creates the context and makes it current; false (with the device closed) when that fails.
    bool CreateContext(const ALCint* attributes) {
        context = alcCreateContext(device, attributes);
        if (context == nullptr || alcMakeContextCurrent(context) == ALC_FALSE) {
            // A context that was created but could not be made current stays in the field for the
            // destructor to destroy.
            return false;
        }
        return true;
    }
};

// The mixer gets its callback before _sources is constructed. That works because the mixer's
// constructor does not call it; the first call comes with a later group or level change.
AudioDevice::AudioDevice(AudioDeviceKind kind, std::unique_ptr<Native> native, int rate,
                         LoopbackSampleType sampleType)
    : _kind(kind), _native(std::move(native)), _rate(rate), _sampleType(sampleType),
      _mixer([this] { RefreshGains(); }) {}

// Sources can outlive the device, so each is cut loose here while the context still exists. They
// go before the buffers because OpenAL refuses to delete a buffer that is attached to a source.
// The context and the device close afterwards, when _native is destroyed.
AudioDevice::~AudioDevice() {
    const bool current = MakeCurrent();
    for (const auto& weak : _sources) {
        if (auto source = weak.lock()) {
            source->Detach();
        }
    }
    if (current) {
        for (const auto& [clip, buffer] : _buffers) {
            alDeleteBuffers(1, &buffer.id);
        }
    }
}

std::shared_ptr<AudioDevice> AudioDevice::OpenDefault() {
    AudioLibraryNoise::Silence();
    auto native = std::make_unique<Native>();
    native->device = alcOpenDevice(nullptr);
    if (native->device == nullptr) {
        return OpenSilent("no audio output device could be opened");
    }
    // With the extension the query names the actual output; the plain specifier may name only the
    // driver.
    const ALCenum nameQuery = alcIsExtensionPresent(native->device, "ALC_ENUMERATE_ALL_EXT") == ALC_TRUE
                                  ? ALC_ALL_DEVICES_SPECIFIER
                                  : ALC_DEVICE_SPECIFIER;
    const ALCchar* name = alcGetString(native->device, nameQuery);
    const std::string deviceName = name != nullptr ? name : "";
    // The null backend opens like a real device, so only its name tells it apart. Returning here
    // also closes it.
    if (deviceName == NULL_OUTPUT_NAME) {
        return OpenSilent("OpenAL has only its null output");
    }
    if (!native->CreateContext(nullptr)) {
        return OpenSilent("no OpenAL context could be created on " + deviceName);
    }
    // Optional: if either function is missing, Suspend pauses the sources one by one instead.
    if (alcIsExtensionPresent(native->device, "ALC_SOFT_pause_device") == ALC_TRUE) {
        native->pauseDevice = DeviceProc<LPALCDEVICEPAUSESOFT>(native->device, "alcDevicePauseSOFT");
        native->resumeDevice = DeviceProc<LPALCDEVICERESUMESOFT>(native->device, "alcDeviceResumeSOFT");
    }
    ALCint rate = 0;
    // No rate was requested, so the one OpenAL chose is read back.
    alcGetIntegerv(native->device, ALC_FREQUENCY, 1, &rate);
    EngineLog::Info("Audio output: {} at {} Hz", deviceName, rate);
    // The constructor is private, so std::make_shared cannot reach it. Shared ownership is
    // required, because CreateSource hands out weak_from_this().
    return std::shared_ptr<AudioDevice>(
        new AudioDevice(AudioDeviceKind::PLAYBACK, std::move(native), rate, LoopbackSampleType::FLOAT32));
}

std::shared_ptr<AudioDevice> AudioDevice::OpenLoopback(LoopbackSampleType type, int rate) {
    AudioLibraryNoise::Silence();
    if (alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback") != ALC_TRUE) {
        return OpenSilent("OpenAL has no loopback device");
    }
    // These functions are looked up on the null device since no device is open yet.
    auto open = DeviceProc<LPALCLOOPBACKOPENDEVICESOFT>(nullptr, "alcLoopbackOpenDeviceSOFT");
    auto supported = DeviceProc<LPALCISRENDERFORMATSUPPORTEDSOFT>(nullptr, "alcIsRenderFormatSupportedSOFT");
    auto native = std::make_unique<Native>();
    native->renderSamples = DeviceProc<LPALCRENDERSAMPLESSOFT>(nullptr, "alcRenderSamplesSOFT");
    native->device = open != nullptr ? open(nullptr) : nullptr;
    // All three are needed. If the device opened but a function is missing, native closes it on
    // return.
    if (native->device == nullptr || supported == nullptr || native->renderSamples == nullptr) {
        return OpenSilent("the OpenAL loopback device could not be opened");
    }
    if (supported(native->device, rate, ALC_STEREO_SOFT, ToAlType(type)) != ALC_TRUE) {
        return OpenSilent(fmt::format("the OpenAL loopback device cannot render stereo at {} Hz", rate));
    }
    // Pairs of attribute and value, ended by the single 0.
    const ALCint attributes[] = {
        ALC_FORMAT_CHANNELS_SOFT,
        ALC_STEREO_SOFT,
        ALC_FORMAT_TYPE_SOFT,
        ToAlType(type),
        ALC_FREQUENCY,
        rate,
        0,
    };
    if (!native->CreateContext(attributes)) {
        return OpenSilent("no OpenAL context could be created on the loopback device");
    }
    return std::shared_ptr<AudioDevice>(
        new AudioDevice(AudioDeviceKind::LOOPBACK, std::move(native), rate, type));
}

// Leaves _native null, which the other methods take as the sign that there is no OpenAL to call.
std::shared_ptr<AudioDevice> AudioDevice::OpenSilent(const std::string& reason) {
    EngineLog::Warning("Audio is unavailable, the game runs silent: {}", reason);
    return std::shared_ptr<AudioDevice>(
        new AudioDevice(AudioDeviceKind::SILENT, nullptr, LOOPBACK_RATE, LoopbackSampleType::FLOAT32));
}

// A missing group is created under Master, which also refreshes the gains of the existing sources.
// The caller must keep the returned pointer, because the device itself holds only a weak one.
std::shared_ptr<AudioSource> AudioDevice::CreateSource(std::string name, const std::string& mixerGroup) {
    const std::string group = mixerGroup.empty() ? AudioMixer::MASTER : mixerGroup;
    if (!_mixer.HasGroup(group)) {
        _mixer.AddGroup(group);
    }
    auto source =
        std::make_shared<AudioSource>(AudioSource::Private{}, weak_from_this(), std::move(name), group);
    source->ApplyGain();
    // Keep the list from growing with sources that were dropped without a frame in between.
    std::erase_if(_sources, [](const std::weak_ptr<AudioSource>& weak) { return weak.expired(); });
    _sources.push_back(source);
    return source;
}

void AudioDevice::Update(double deltaSeconds) {
    std::erase_if(_sources, [](const std::weak_ptr<AudioSource>& weak) { return weak.expired(); });
    CollectBuffers();
    // Nothing is polled while suspended, so simulated plays stand still and no completion is
    // reported. Buffers were still collected above.
    if (_suspended) {
        return;
    }
    // Poll reads OpenAL states without choosing a context itself, so it depends on this call.
    MakeCurrent();
    // Strong references keep the ended sources alive even if a callback drops their last holder.
    // Callbacks may also create sources, which changes _sources, so they run only after the loop
    // over it.
    std::vector<std::shared_ptr<AudioSource>> ended;
    for (const auto& weak : _sources) {
        if (auto source = weak.lock(); source && source->Poll(deltaSeconds)) {
            ended.push_back(std::move(source));
        }
    }
    // States are all read first, so a callback that starts or stops other sources does not skew this frame.
    for (const auto& source : ended) {
        // A copy, since the callback may replace or clear itself through SetOnComplete while it is
        // running.
        auto onComplete = source->_onComplete;
        if (!onComplete) {
            continue;
        }
        // An exception is logged here so that the remaining callbacks still run.
        try {
            onComplete();
        } catch (const std::exception& e) {
            EngineLog::Error("Audio source {}: completion callback failed: {}", source->Name(), e.what());
        } catch (...) {
            EngineLog::Error("Audio source {}: completion callback failed", source->Name());
        }
    }
}

void AudioDevice::Suspend() {
    if (_suspended) {
        return;
    }
    _suspended = true;
    // A silent device needs only the flag, which makes Update return early. The check must precede
    // the next one, which is false without _native and would lead to a null access.
    if (!_native) {
        return;
    }
    // Pausing the whole device leaves the state of each OpenAL source untouched, so nothing has to
    // be remembered per source.
    if (!PausesSourcesToSuspend()) {
        _native->pauseDevice(_native->device);
        return;
    }
    for (const auto& weak : _sources) {
        if (auto source = weak.lock()) {
            source->HoldForSuspend();
        }
    }
}

void AudioDevice::Resume() {
    if (!_suspended) {
        return;
    }
    _suspended = false;
    if (!_native) {
        return;
    }
    if (!PausesSourcesToSuspend()) {
        _native->resumeDevice(_native->device);
        return;
    }
    // Restarts only the sources that Suspend held; those paused by their user stay paused.
    for (const auto& weak : _sources) {
        if (auto source = weak.lock()) {
            source->ReleaseFromSuspend();
        }
    }
}

void AudioDevice::RenderSamples(float* out, int frames) {
    Render(out, frames, LoopbackSampleType::FLOAT32);
}

void AudioDevice::RenderSamples(std::int16_t* out, int frames) {
    Render(out, frames, LoopbackSampleType::INT16);
}

// The order of the checks sets the rules: a playback device throws even for zero frames, and a
// silent device accepts either sample type.
void AudioDevice::Render(void* out, int frames, LoopbackSampleType type) {
    if (_kind == AudioDeviceKind::PLAYBACK) {
        throw std::logic_error("Only a loopback or silent audio device renders samples on demand");
    }
    if (frames <= 0) {
        return;
    }
    if (_kind == AudioDeviceKind::SILENT) {
        // 512 frames of INT16 clear 512 * 2 * 2 = 2048 bytes; FLOAT32 needs twice that.
        std::memset(out, 0, static_cast<std::size_t>(frames) * LOOPBACK_CHANNELS * SampleBytes(type));
        return;
    }
    if (type != _sampleType) {
        throw std::logic_error("The loopback audio device renders another sample type");
    }
    _native->renderSamples(_native->device, out, frames);
}

bool AudioDevice::MakeCurrent() const {
    if (!_native || _native->context == nullptr) {
        return false;
    }
    // Switches only when another context is current, so repeated calls cost little.
    return alcGetCurrentContext() == _native->context || alcMakeContextCurrent(_native->context) == ALC_TRUE;
}

// Looks the clip up by address. The weak pointer stored beside the id shows whether the entry
// still belongs to this clip, since a freed address can be used again.
unsigned int AudioDevice::BufferFor(const std::shared_ptr<const AudioClip>& clip) {
    if (!MakeCurrent()) {
        return 0;
    }
    if (auto it = _buffers.find(clip.get()); it != _buffers.end()) {
        if (!it->second.clip.expired()) {
            return it->second.id;
        }
        // Another clip now lives at the address of one that is gone.
        alDeleteBuffers(1, &it->second.id);
        _buffers.erase(it);
    }
    // Clears any earlier error, so the check below sees only the result of alGenBuffers.
    alGetError();
    ALuint id = 0;
    alGenBuffers(1, &id);
    if (alGetError() != AL_NO_ERROR) {
        EngineLog::Error("Audio clip {}: no OpenAL buffer could be made; it plays silent", clip->Name());
        return 0;
    }
    const auto& samples = clip->Samples();
    alBufferData(id, clip->Channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, samples.data(),
                 static_cast<ALsizei>(samples.size() * sizeof(std::int16_t)), clip->Rate());
    if (const ALenum error = alGetError(); error != AL_NO_ERROR) {
        EngineLog::Error(
            "Audio clip {}: its samples could not be uploaded (OpenAL error {:#x}); it plays silent",
            clip->Name(), error);
        // The failed buffer is not cached, so the next Play tries the upload again.
        alDeleteBuffers(1, &id);
        return 0;
    }
    // The entry holds the clip weakly, so the cache does not keep sample data alive after its
    // users let go.
    _buffers.emplace(clip.get(), Buffer{clip, id});
    return id;
}

// False without _native. OpenLoopback does not load the pause functions, so a loopback device
// holds its sources one by one.
bool AudioDevice::PausesSourcesToSuspend() const {
    return _native && (_native->pauseDevice == nullptr || _native->resumeDevice == nullptr ||
                       _kind == AudioDeviceKind::LOOPBACK);
}

// Runs on each mixer change, so playing sources follow a new level without waiting for Update.
void AudioDevice::RefreshGains() {
    for (const auto& weak : _sources) {
        if (auto source = weak.lock()) {
            source->ApplyGain();
        }
    }
}

// A source owns its clip for as long as the buffer is attached, so an expired clip means that no
// source still uses the buffer.
void AudioDevice::CollectBuffers() {
    if (!MakeCurrent()) {
        return;
    }
    for (auto it = _buffers.begin(); it != _buffers.end();) {
        if (it->second.clip.expired()) {
            alDeleteBuffers(1, &it->second.id);
            it = _buffers.erase(it);
        } else {
            ++it;
        }
    }
}

} // namespace engine
