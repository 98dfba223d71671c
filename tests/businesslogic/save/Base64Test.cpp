/*
 * Checks Base64 encoding and decoding against fixed texts in both directions, then checks that the
 * decoder is strict. Valid pairs share one parameterized test, and a long buffer covers output
 * size and line breaks. Malformed texts must end in a SaveFormatError that names the Base64 layer.
 */
#include "businesslogic/save/Base64.h"

#include "businesslogic/save/SaveFormatError.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ov::businesslogic {
namespace {

std::vector<std::uint8_t> BytesOf(const std::string& text) {
    return {text.begin(), text.end()};
}

struct Vector {
    std::string plain;
    std::string encoded;
};

// Readable parameter in test names and failure messages.
void PrintTo(const Vector& c, std::ostream* os) {
    *os << "plain=\"" << c.plain << "\""
        << " encoded=\"" << c.encoded << "\"";
}

class Base64VectorTest : public ::testing::TestWithParam<Vector> {};

TEST_P(Base64VectorTest, EncodesAndDecodesTheStandardVectors) {
    const Vector& v = GetParam();
    EXPECT_EQ(Base64::Encode(BytesOf(v.plain)), v.encoded);
    EXPECT_EQ(Base64::Decode(v.encoded), BytesOf(v.plain));
}

// The last pair reaches the two symbols that are neither letters nor digits: FB FF splits into 62,
// 63 and 60, which gives "+/8" and one pad.
INSTANTIATE_TEST_SUITE_P(Rfc4648, Base64VectorTest,
                         ::testing::Values(Vector{"", ""}, Vector{"f", "Zg=="}, Vector{"fo", "Zm8="},
                                           Vector{"foo", "Zm9v"}, Vector{"foob", "Zm9vYg=="},
                                           Vector{"fooba", "Zm9vYmE="}, Vector{"foobar", "Zm9vYmFy"},
                                           Vector{"\xFB\xFF", "+/8="}));

TEST(Base64Test, LongInputHasNoLineBreaks) {
    const std::string encoded = Base64::Encode(std::vector<std::uint8_t>(1000, 0xAB));
    // 1000 bytes make 334 groups of up to three, and 334 * 4 = 1336 characters.
    EXPECT_EQ(encoded.size(), 1336u);
    EXPECT_EQ(encoded.find('\n'), std::string::npos);
    EXPECT_EQ(Base64::Decode(encoded), std::vector<std::uint8_t>(1000, 0xAB));
}

class Base64RejectTest : public ::testing::TestWithParam<std::string> {};

TEST_P(Base64RejectTest, InvalidTextIsRejectedByTheBase64Layer) {
    try {
        Base64::Decode(GetParam());
        FAIL() << "accepted \"" << GetParam() << "\"";
    } catch (const SaveFormatError& error) {
        EXPECT_EQ(error.Layer(), SaveLayer::Base64);
    }
}

// "Zh==" has a correct length and alphabet but sets bits that padding leaves unused: h is 33,
// binary 100001, and only its top two bits belong to the byte.
INSTANTIATE_TEST_SUITE_P(Invalid, Base64RejectTest,
                         ::testing::Values("Zm9", "Zm9vY", "Zm9v\nYmFy", " Zm9v", "Zm9v Zg==", "Zm!v", "Zg=a",
                                           "Z===", "====", "Zm=v", "Zh==", "Zm9=", "Zm9vYmFy===="));

} // namespace
} // namespace ov::businesslogic
