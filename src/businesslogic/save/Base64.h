#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace ov::businesslogic {

// Standard Base64 (RFC 4648 alphabet, "=" padding, no line breaks).
class Base64 {
public:
    static std::string Encode(const std::vector<std::uint8_t>& bytes);
    // Strict: anything but canonical, padded Base64 throws SaveFormatError of the Base64 layer.
    static std::vector<std::uint8_t> Decode(std::string_view text);
};

} // namespace ov::businesslogic
