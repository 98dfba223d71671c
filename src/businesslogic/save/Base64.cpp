/*
 * Converts bytes to Base64 text and back with OpenSSL's block functions, putting a strict check in
 * front of decoding. Decode first has ValidatedPadding reject malformed text and count the
 * padding, then decodes and cuts that many bytes off the end. Each rejection goes through Reject,
 * so callers see one exception type.
 */
#include "businesslogic/save/Base64.h"

#include "businesslogic/save/SaveFormatError.h"

#include <openssl/evp.h>

#include <cstddef>
#include <string>

namespace ov::businesslogic {
namespace {

// Gives the 6-bit value of a character, or -1 for one outside the alphabet, '=' included.
int SextetOf(char c) {
    if (c >= 'A' && c <= 'Z') {
        return c - 'A';
    }
    if (c >= 'a' && c <= 'z') {
        return c - 'a' + 26;
    }
    if (c >= '0' && c <= '9') {
        return c - '0' + 52;
    }
    if (c == '+') {
        return 62;
    }
    if (c == '/') {
        return 63;
    }
    return -1;
}

[[noreturn]] void Reject(const std::string& why) {
    throw SaveFormatError(SaveLayer::Base64, "Invalid Base64 text: " + why);
}

// EVP_DecodeBlock skips white space and accepts padding in odd places, so the text is checked first.
std::size_t ValidatedPadding(std::string_view text) {
    if (text.size() % 4 != 0) {
        Reject("its length " + std::to_string(text.size()) + " is not a multiple of 4");
    }
    std::size_t padding = 0;
    while (padding < 2 && padding < text.size() && text[text.size() - 1 - padding] == '=') {
        ++padding;
    }
    const std::size_t dataLength = text.size() - padding;
    // At most two '=' were counted as padding, so a further one falls in this range and is
    // refused: "A===" fails at offset 1.
    for (std::size_t i = 0; i < dataLength; ++i) {
        if (SextetOf(text[i]) < 0) {
            Reject("unexpected character at offset " + std::to_string(i));
        }
    }
    if (padding > 0) {
        // The bits the padding drops must be zero, or two texts would decode to the same bytes.
        const int last = SextetOf(text[dataLength - 1]);
        // With two padding characters the last sextet holds 2 data bits and its low 4 must be
        // zero; with one, the low 2 must be. "QQ==" passes since Q is 16, but "QR==" fails since R
        // is 17.
        const int unusedBits = padding == 2 ? 0x0F : 0x03;
        if ((last & unusedBits) != 0) {
            Reject("non-zero bits before the padding");
        }
    }
    return padding;
}

} // namespace

std::string Base64::Encode(const std::vector<std::uint8_t>& bytes) {
    // Four characters for each started group of 3 bytes: 4 bytes give 4 * ((4 + 2) / 3) = 8.
    std::string text(4 * ((bytes.size() + 2) / 3), '\0');
    if (bytes.empty()) {
        return text;
    }
    const int written = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), bytes.data(),
                                        static_cast<int>(bytes.size()));
    text.resize(static_cast<std::size_t>(written));
    return text;
}

std::vector<std::uint8_t> Base64::Decode(std::string_view text) {
    const std::size_t padding = ValidatedPadding(text);
    if (text.empty()) {
        return {};
    }
    // Sized for full groups: "QQ==" gets 3 bytes here, and removing its padding of 2 leaves 1.
    std::vector<std::uint8_t> bytes(3 * text.size() / 4);
    const int decoded = EVP_DecodeBlock(bytes.data(), reinterpret_cast<const unsigned char*>(text.data()),
                                        static_cast<int>(text.size()));
    if (decoded < 0) {
        Reject("the decoder refused it");
    }
    // EVP_DecodeBlock counts the bytes of the padding as data.
    bytes.resize(static_cast<std::size_t>(decoded) - padding);
    return bytes;
}

} // namespace ov::businesslogic
