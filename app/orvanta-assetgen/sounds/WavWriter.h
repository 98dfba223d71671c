#pragma once

#include "sounds/Synth.h"

#include <filesystem>

namespace ov::assetgen {

// 16-bit mono PCM WAV at SAMPLE_RATE.
class WavWriter {
public:
    // Throws std::runtime_error when the file cannot be written.
    static void Write(const std::filesystem::path& path, const Samples& samples);
};

} // namespace ov::assetgen
