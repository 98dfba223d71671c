/*
 * Turns text into an int in two separate ways: a repeatable hash from the first four bytes of an
 * MD5 digest, and a strict decimal parse. The hash throws when the digest cannot be made; the
 * parse reports failure by returning false with a result of 0.
 */
#include "util/hash/HashUtil.h"

#include <openssl/evp.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>
#include <stdexcept>

namespace ov::util {
namespace {

// The white space that a number's text may be surrounded by: tab to carriage return, and space.
bool IsWhiteSpace(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

} // namespace

int HashUtil::GetStringHash(std::string_view input) {
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int length = 0;
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    // EVP calls return 1 on success, and the chain stops at the first failure. The length test
    // guarantees the four bytes read below.
    if (context == nullptr || EVP_DigestInit_ex(context.get(), EVP_md5(), nullptr) != 1 ||
        EVP_DigestUpdate(context.get(), input.data(), input.size()) != 1 ||
        EVP_DigestFinal_ex(context.get(), digest.data(), &length) != 1 || length < 4) {
        throw std::runtime_error("HashUtil::GetStringHash: MD5 is not available");
    }
    // Put together by shifts, lowest byte first, so the result does not depend on the machine's
    // byte order. Bytes 01 00 00 80 give 0x80000001.
    const std::uint32_t bits =
        static_cast<std::uint32_t>(digest[0]) | static_cast<std::uint32_t>(digest[1]) << 8 |
        static_cast<std::uint32_t>(digest[2]) << 16 | static_cast<std::uint32_t>(digest[3]) << 24;
    std::int32_t value = 0;
    // Copies the bits unchanged, so a set top bit makes the hash negative: 0x80000001 becomes
    // -2147483647.
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

bool HashUtil::TryParse(std::string_view input, int& result) {
    // Cleared up front, so each failing return leaves 0. "  -42 " parses as -42, while "4 2" and
    // "1,000" fail.
    result = 0;
    std::size_t begin = 0;
    std::size_t end = input.size();
    while (begin < end && IsWhiteSpace(input[begin])) {
        ++begin;
    }
    while (end > begin && IsWhiteSpace(input[end - 1])) {
        --end;
    }
    bool negative = false;
    if (begin < end && (input[begin] == '+' || input[begin] == '-')) {
        negative = input[begin] == '-';
        ++begin;
    }
    // Reached with no digits left: empty text, only white space, or a lone sign.
    if (begin == end) {
        return false;
    }
    // Accumulated as a magnitude so the most negative value still fits.
    const std::int64_t limit = negative ? -static_cast<std::int64_t>(std::numeric_limits<int>::min())
                                        : std::numeric_limits<int>::max();
    std::int64_t magnitude = 0;
    for (std::size_t i = begin; i < end; ++i) {
        const char c = input[i];
        if (c < '0' || c > '9') {
            return false;
        }
        magnitude = magnitude * 10 + (c - '0');
        // Testing after each digit keeps the magnitude small enough that the next step cannot
        // overflow 64 bits, however long the text. "2147483648" fails here, but "-2147483648"
        // passes.
        if (magnitude > limit) {
            return false;
        }
    }
    result = static_cast<int>(negative ? -magnitude : magnitude);
    return true;
}

bool HashUtil::TryParse(const char* input, int& result) {
    // A string_view must not be built from a null pointer, so null counts as a failed parse.
    if (input == nullptr) {
        result = 0;
        return false;
    }
    return TryParse(std::string_view(input), result);
}

} // namespace ov::util
