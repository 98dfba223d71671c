#pragma once

#include <string>
#include <string_view>

namespace ov::businesslogic {

// An MS-NRBF stream whose root object is one string: the serialization header, one object-string
// record and the message end. This is the outermost layer of the save file.
class BinaryStringContainer {
public:
    static constexpr std::size_t HEADER_SIZE = 17;
    // A length prefix is a 7-bit variable-length integer of at most 5 bytes.
    static constexpr std::size_t MAX_LENGTH_PREFIX = 5;

    static std::string Write(std::string_view text);
    // Strict: every header value, record type and the length are checked; throws SaveFormatError of
    // the container layer naming what is wrong.
    static std::string Read(std::string_view bytes);
};

} // namespace ov::businesslogic
