#pragma once

#include <string_view>

namespace ov::util {

// Numeric identities of content items derived from their text identities.
class HashUtil {
public:
    // The first four bytes of the MD5 digest of the UTF-8 text, read as a little-endian signed int.
    static int GetStringHash(std::string_view input);

    // A decimal 32-bit integer with an optional sign and surrounding white space. On failure (null
    // included) result is 0 and the answer false.
    static bool TryParse(std::string_view input, int& result);
    static bool TryParse(const char* input, int& result);
};

} // namespace ov::util
