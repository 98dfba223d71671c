/*
 * Wraps one string in a fixed binary envelope and unwraps it again. Write emits the header values,
 * the length prefix, the text and the end marker in that order. Read walks the same sequence with
 * a Reader whose cursor only moves forward, and throws at the first mismatch. The two share their
 * constants and must change together, or existing files stop loading. The text is treated as plain
 * bytes and may contain anything, zero bytes included.
 */
#include "businesslogic/save/BinaryStringContainer.h"

#include "businesslogic/save/SaveFormatError.h"

#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>

namespace ov::businesslogic {
namespace {

constexpr std::uint8_t SERIALIZED_STREAM_HEADER = 0x00;
constexpr std::uint8_t BINARY_OBJECT_STRING = 0x06;
constexpr std::uint8_t MESSAGE_END = 0x0B;
// Used twice in the stream, in the header and in the string record; Read requires this value in
// both places.
constexpr std::int32_t ROOT_ID = 1;
constexpr std::int32_t NO_HEADERS = -1;
constexpr std::int32_t MAJOR_VERSION = 1;
constexpr std::int32_t MINOR_VERSION = 0;

// Writes the low byte first whatever the machine's byte order: 1 becomes 01 00 00 00 and -1
// becomes FF FF FF FF.
void PutInt32(std::string& out, std::int32_t value) {
    const auto bits = static_cast<std::uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8) {
        out.push_back(static_cast<char>((bits >> shift) & 0xFF));
    }
}

[[noreturn]] void Refuse(const std::string& why) {
    throw SaveFormatError(SaveLayer::Container, "Invalid save container: " + why);
}

// A cursor over the input that checks the remaining size before it reads, so a truncated stream
// ends in a SaveFormatError and not in a read past the end. It does not copy the bytes, so they
// must outlive it.
class Reader {
public:
    explicit Reader(std::string_view bytes) : _bytes(bytes) {}

    std::size_t Offset() const { return _offset; }
    // Cannot wrap around, because no method moves _offset past the end.
    std::size_t Remaining() const { return _bytes.size() - _offset; }

    std::uint8_t Byte(const char* what) {
        if (Remaining() < 1) {
            Refuse(std::string("the stream ends before the ") + what + " at offset " +
                   std::to_string(_offset));
        }
        return static_cast<std::uint8_t>(_bytes[_offset++]);
    }

    std::int32_t Int32(const char* what) {
        if (Remaining() < 4) {
            Refuse(std::string("the stream ends inside the ") + what + " at offset " +
                   std::to_string(_offset));
        }
        std::uint32_t bits = 0;
        for (int i = 0; i < 4; ++i) {
            // The inner cast matters where char is signed: without it the byte 0xFF would widen to
            // 0xFFFFFFFF and overwrite the higher bytes too.
            bits |= static_cast<std::uint32_t>(static_cast<std::uint8_t>(_bytes[_offset++])) << (8 * i);
        }
        return static_cast<std::int32_t>(bits);
    }

    void Expect(std::int32_t expected, const char* what) {
        // Kept before the read moves the cursor, so that the message names where the value starts.
        const std::size_t at = _offset;
        const std::int32_t value = Int32(what);
        if (value != expected) {
            Refuse(std::string("the ") + what + " at offset " + std::to_string(at) + " is " +
                   std::to_string(value) + ", expected " + std::to_string(expected));
        }
    }

    void ExpectRecord(std::uint8_t expected, const char* what) {
        const std::size_t at = _offset;
        const std::uint8_t type = Byte(what);
        if (type != expected) {
            Refuse(std::string("record type ") + std::to_string(type) + " at offset " + std::to_string(at) +
                   ", expected the " + what + " (" + std::to_string(expected) + ")");
        }
    }

    // Collects seven bits per byte, lowest group first, until a byte has its top bit clear. AC 02
    // gives 0x2C + (2 << 7) = 44 + 256 = 300.
    std::size_t LengthPrefix() {
        const std::size_t at = _offset;
        // Five groups carry 35 bits, so a 32-bit value would lose the top ones before the range
        // check below could see them.
        std::uint64_t length = 0;
        for (std::size_t i = 0; i < BinaryStringContainer::MAX_LENGTH_PREFIX; ++i) {
            const std::uint8_t part = Byte("string length");
            length |= static_cast<std::uint64_t>(part & 0x7F) << (7 * i);
            if ((part & 0x80) == 0) {
                if (length > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())) {
                    Refuse("the string length at offset " + std::to_string(at) + " is beyond 2^31 - 1");
                }
                return static_cast<std::size_t>(length);
            }
        }
        // Reached only when the fifth byte still announces another one.
        Refuse("the string length at offset " + std::to_string(at) + " is longer than 5 bytes");
    }

    // The result is a view into the input; Read copies it into a string of its own before
    // returning.
    std::string_view Take(std::size_t count) {
        if (Remaining() < count) {
            Refuse("the string of " + std::to_string(count) + " bytes at offset " + std::to_string(_offset) +
                   " is cut short (" + std::to_string(Remaining()) + " bytes left)");
        }
        const std::string_view part = _bytes.substr(_offset, count);
        _offset += count;
        return part;
    }

private:
    std::string_view _bytes;
    std::size_t _offset = 0;
};

} // namespace

std::string BinaryStringContainer::Write(std::string_view text) {
    // The same limit LengthPrefix enforces, so a length accepted here is also accepted on reading.
    if (text.size() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())) {
        throw std::length_error("A container string is at most 2^31 - 1 bytes long");
    }
    std::string out;
    // An upper bound that avoids regrowth: header, record type, object id, longest prefix, text
    // and end marker.
    out.reserve(HEADER_SIZE + 1 + 4 + MAX_LENGTH_PREFIX + text.size() + 1);
    out.push_back(static_cast<char>(SERIALIZED_STREAM_HEADER));
    PutInt32(out, ROOT_ID);
    PutInt32(out, NO_HEADERS);
    PutInt32(out, MAJOR_VERSION);
    PutInt32(out, MINOR_VERSION);
    out.push_back(static_cast<char>(BINARY_OBJECT_STRING));
    PutInt32(out, ROOT_ID);
    std::size_t length = text.size();
    // The body runs at least once, so an empty text still gets its length byte 00. A length of 128
    // gives 80 01: the low seven bits are zero, and the set top bit says that more follows.
    do {
        std::uint8_t part = length & 0x7F;
        length >>= 7;
        if (length != 0) {
            part |= 0x80;
        }
        out.push_back(static_cast<char>(part));
    } while (length != 0);
    out.append(text);
    out.push_back(static_cast<char>(MESSAGE_END));
    return out;
}

std::string BinaryStringContainer::Read(std::string_view bytes) {
    Reader reader(bytes);
    reader.ExpectRecord(SERIALIZED_STREAM_HEADER, "serialization header");
    reader.Expect(ROOT_ID, "root object id");
    reader.Expect(NO_HEADERS, "header id");
    reader.Expect(MAJOR_VERSION, "major version");
    reader.Expect(MINOR_VERSION, "minor version");
    reader.ExpectRecord(BINARY_OBJECT_STRING, "object string");
    reader.Expect(ROOT_ID, "object id");
    const std::size_t length = reader.LengthPrefix();
    std::string text(reader.Take(length));
    reader.ExpectRecord(MESSAGE_END, "message end");
    if (reader.Remaining() != 0) {
        Refuse(std::to_string(reader.Remaining()) + " bytes follow the message end");
    }
    return text;
}

} // namespace ov::businesslogic
