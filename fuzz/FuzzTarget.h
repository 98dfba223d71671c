#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// The entry point every fuzz target defines: libFuzzer calls it in the fuzz build, the replay driver in the
// normal build. It returns 0; a fault is a crash, a sanitizer report or an exception that gets out.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);
// Optional: set-up before the first input, called by both drivers when a target defines it.
extern "C" __attribute__((weak)) int LLVMFuzzerInitialize(int* argc, char*** argv);

namespace ov::fuzz {

inline std::string InputText(const std::uint8_t* data, std::size_t size) {
    return std::string(reinterpret_cast<const char*>(data), size);
}

// A property of the code that failed on this input: the fuzzer keeps the input as a crash.
[[noreturn]] void Violated(const std::string& what);

} // namespace ov::fuzz
