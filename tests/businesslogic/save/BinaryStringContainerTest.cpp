/*
 * Pins the byte layout that BinaryStringContainer puts around a text and checks how its reader
 * refuses altered copies. One test compares a whole container byte for byte, a second varies the
 * text length to cover the growing length prefix, and a third applies one damage per case to a
 * good container. The damage cases use fixed offsets into that layout, so a layout change has to
 * be carried through to them. A refusal counts only when it comes from the Container layer with
 * the expected reason.
 */
#include "businesslogic/save/BinaryStringContainer.h"

#include "businesslogic/save/SaveFormatError.h"

#include "SaveTestSupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace ov::businesslogic {
namespace {

using ::testing::HasSubstr;

// Builds binary text from integers. Appending one char at a time keeps zero bytes, at which a
// string made from a plain C literal would stop.
std::string Bytes(std::initializer_list<int> values) {
    std::string out;
    for (int value : values) {
        out.push_back(static_cast<char>(value));
    }
    return out;
}

TEST(BinaryStringContainerTest, ThreeCharacterTextGivesTheTwentySevenBytes) {
    // Offsets: 0 header record, 1 root id, 5 header id of -1, 9 major version, 13 minor version,
    // 17 string record, 18 object id, 22 length, then the text and the end record. The ids and
    // versions take four bytes each, lowest byte first.
    const std::string expected = Bytes({0x00, 1, 0, 0,    0, 0xFF, 0xFF, 0xFF, 0xFF, 1,   0,   0,   0,   0,
                                        0,    0, 0, 0x06, 1, 0,    0,    0,    3,    'a', 'b', 'c', 0x0B});
    const std::string container = BinaryStringContainer::Write("abc");
    EXPECT_EQ(container.size(), 27u);
    EXPECT_EQ(container, expected);
    EXPECT_EQ(BinaryStringContainer::Read(container), "abc");
}

struct LengthCase {
    std::size_t length;
    std::string prefix;
};

// Readable parameter in test names and failure messages.
void PrintTo(const LengthCase& c, std::ostream* os) {
    *os << "length=" << c.length << " prefix=\"" << c.prefix << "\"";
}

class ContainerLengthPrefixTest : public ::testing::TestWithParam<LengthCase> {};

TEST_P(ContainerLengthPrefixTest, LengthIsSevenBitVariableLengthAndRoundTrips) {
    const LengthCase& c = GetParam();
    const std::string text(c.length, 'Q');
    const std::string container = BinaryStringContainer::Write(text);
    // The 5 is the string record byte plus its four-byte object id, and the last 1 is the end
    // record. A mismatch stops the test here, since substr throws when the container is shorter
    // than 22 bytes.
    ASSERT_EQ(container.size(), BinaryStringContainer::HEADER_SIZE + 5 + c.prefix.size() + c.length + 1);
    EXPECT_EQ(container.substr(22, c.prefix.size()), c.prefix);
    EXPECT_EQ(BinaryStringContainer::Read(container), text);
}

// The lengths include both sides of the points where the prefix grows by a byte. For 300 the low
// seven bits are 44, stored as 0xAC with the continuation bit, and the remaining 2 follows as
// 0x02.
INSTANTIATE_TEST_SUITE_P(Lengths, ContainerLengthPrefixTest,
                         ::testing::Values(LengthCase{0, Bytes({0x00})}, LengthCase{127, Bytes({0x7F})},
                                           LengthCase{128, Bytes({0x80, 0x01})},
                                           LengthCase{300, Bytes({0xAC, 0x02})},
                                           LengthCase{16383, Bytes({0xFF, 0x7F})},
                                           LengthCase{16384, Bytes({0x80, 0x80, 0x01})}));

struct DamageCase {
    std::string name;
    // Takes the good container by value and returns the altered one.
    std::function<std::string(std::string)> damage;
    std::string message;
};

// Readable parameter in test names and failure messages.
void PrintTo(const DamageCase& c, std::ostream* os) {
    *os << c.name;
}

class DamagedContainerTest : public ::testing::TestWithParam<DamageCase> {};

TEST_P(DamagedContainerTest, IsRejectedByTheContainerLayerWithItsReason) {
    const std::string good = BinaryStringContainer::Write(std::string(200, 'x'));
    const DamageCase& c = GetParam();
    try {
        BinaryStringContainer::Read(c.damage(good));
        FAIL() << "accepted a damaged container";
    } catch (const SaveFormatError& error) {
        EXPECT_EQ(error.Layer(), SaveLayer::Container);
        EXPECT_THAT(error.what(), HasSubstr(c.message));
    }
}

std::string SetByte(std::string bytes, std::size_t at, int value) {
    bytes[at] = static_cast<char>(value);
    return bytes;
}

// The 200-character text has the prefix C8 01 at offsets 22 and 23, so the good container is 225
// bytes long. LengthBeyondData changes the second prefix byte to 5, which announces 72 + 5 * 128 =
// 712 characters.
INSTANTIATE_TEST_SUITE_P(
    Damages, DamagedContainerTest,
    ::testing::Values(
        DamageCase{"Empty", [](std::string) { return std::string(); },
                   "ends before the serialization header"},
        DamageCase{"CutInHeader", [](std::string b) { return b.substr(0, 10); },
                   "ends inside the major version"},
        DamageCase{"CutInString", [](std::string b) { return b.substr(0, 100); }, "cut short"},
        DamageCase{"CutBeforeMessageEnd", [](std::string b) { return b.substr(0, b.size() - 1); },
                   "ends before the message end"},
        DamageCase{"WrongHeaderRecord", [](std::string b) { return SetByte(b, 0, 0x01); },
                   "expected the serialization header"},
        DamageCase{"WrongRootId", [](std::string b) { return SetByte(b, 1, 2); }, "root object id"},
        DamageCase{"HeadersPresent", [](std::string b) { return SetByte(b, 5, 0); }, "header id"},
        DamageCase{"WrongMajorVersion", [](std::string b) { return SetByte(b, 9, 2); }, "major version"},
        DamageCase{"WrongMinorVersion", [](std::string b) { return SetByte(b, 13, 1); }, "minor version"},
        DamageCase{"WrongRecordType", [](std::string b) { return SetByte(b, 17, 0x05); },
                   "expected the object string"},
        DamageCase{"WrongObjectId", [](std::string b) { return SetByte(b, 18, 7); }, "object id"},
        DamageCase{"WrongEndRecord", [](std::string b) { return SetByte(b, b.size() - 1, 0x0C); },
                   "expected the message end"},
        DamageCase{"LengthBeyondData", [](std::string b) { return SetByte(b, 23, 0x05); }, "cut short"},
        DamageCase{"LengthPrefixOverFiveBytes",
                   [](std::string b) {
                       // The fifth byte still has its continuation bit set, so the length cannot
                       // end within the five-byte limit.
                       return b.substr(0, 22) + Bytes({0x80, 0x80, 0x80, 0x80, 0x80, 0x01});
                   },
                   "longer than 5 bytes"},
        DamageCase{"LengthBeyondInt32",
                   [](std::string b) {
                       // Five bytes are within the width limit, yet they decode to 2^32 - 1, so
                       // this case reaches the range check instead.
                       return b.substr(0, 22) + Bytes({0xFF, 0xFF, 0xFF, 0xFF, 0x0F});
                   },
                   "beyond 2^31 - 1"},
        DamageCase{"TrailingBytes", [](std::string b) { return b + "zz"; },
                   "2 bytes follow the message end"}),
    testing::CaseName());

} // namespace
} // namespace ov::businesslogic
