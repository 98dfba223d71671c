/*
 * Checks a string hash and a strict parser of decimal integers, each against a table of cases.
 */
#include "util/hash/HashUtil.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ov::util {
namespace {

// The four bytes form a signed int, so results can be negative. For "abc", -1739587184 is
// 0x98500190, which means the digest begins with the bytes 90 01 50 98.
TEST(HashUtilTest, HashIsTheFirstFourDigestBytesLittleEndian) {
    struct Case {
        std::string input;
        int expected;
    };
    // The last input is a word in Cyrillic letters, hashed as its UTF-8 bytes.
    const std::vector<Case> cases = {
        {"abc", -1739587184},
        {"", -645128748},
        {"The quick brown fox jumps over the lazy dog", -1652748130},
        {"\xd1\x8f\xd0\xb3\xd0\xbe\xd0\xb4\xd0\xb0", -245559682},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.input);
        EXPECT_EQ(HashUtil::GetStringHash(c.input), c.expected);
    }
}

TEST(HashUtilTest, TryParseAcceptsDecimal32BitIntegers) {
    struct Case {
        const char* input;
        bool ok;
        int value;
    };
    // Outer whitespace and a single sign are accepted. The limits are tested from both sides:
    // 2147483647 parses and 2147483648 does not. The minimum is written as a subtraction because
    // 2147483648 does not fit an int literal.
    const std::vector<Case> cases = {
        {"2048", true, 2048},
        {"  -17\t", true, -17},
        {"+5", true, 5},
        {"\n0\r", true, 0},
        {"007", true, 7},
        {"2147483647", true, 2147483647},
        {"-2147483648", true, -2147483647 - 1},
        {"2147483648", false, 0},
        {"-2147483649", false, 0},
        {"99999999999999999999", false, 0},
        {"20a8", false, 0},
        {"1 2", false, 0},
        {"", false, 0},
        {"   ", false, 0},
        {"-", false, 0},
        {"+-1", false, 0},
        {"1.0", false, 0},
        {"0x10", false, 0},
        {nullptr, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.input == nullptr ? "null" : c.input);
        // Starts at a value that no case expects, so a failed parse must have written 0 itself.
        int result = 123;
        EXPECT_EQ(HashUtil::TryParse(c.input, result), c.ok);
        EXPECT_EQ(result, c.value);
    }
}

} // namespace
} // namespace ov::util
