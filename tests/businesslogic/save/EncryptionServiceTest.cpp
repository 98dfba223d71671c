/*
 * Checks EncryptionService against OpenSSL directly, so that its output format is tested and not
 * just its own round trip. That format is Base64 text over a 16-byte initialisation vector
 * followed by AES-CBC blocks, and the key length picks the AES variant. DecryptWith opens service
 * output with a chosen cipher, while EncryptWith and Reencoded build input that the service has to
 * refuse. Configuration and argument mistakes are expected as std::invalid_argument, whereas
 * unusable save text is expected as SaveFormatError with the layer that noticed it.
 */
#include "businesslogic/save/EncryptionService.h"

#include "businesslogic/save/Base64.h"
#include "businesslogic/save/SaveFormatError.h"

#include "SaveTestSupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <openssl/evp.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace ov::businesslogic {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

const std::string KEY_16 = "0123456789abcdef";
const std::string KEY_24 = "0123456789abcdefghijklmn";
const std::string KEY_32 = "0123456789abcdefghijklmnopqrstuv";

// Decrypts the service's output with an explicitly chosen EVP cipher; nullopt when it does not decrypt.
std::optional<std::string> DecryptWith(const EVP_CIPHER* cipher, const std::string& key,
                                       const std::string& base64) {
    // The text must decode to at least 16 bytes, because the first 16 are read as the vector and
    // the rest is counted as size minus 16. The key must be as long as the cipher needs, since EVP
    // takes it as a bare pointer.
    const std::vector<std::uint8_t> bytes = Base64::Decode(base64);
    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                            &EVP_CIPHER_CTX_free);
    // EVP_DecryptUpdate may write up to one block more than its input. The input is 16 bytes
    // shorter than this buffer, so the room is just enough.
    std::string plain(bytes.size(), '\0');
    int written = 0;
    int last = 0;
    auto* out = reinterpret_cast<unsigned char*>(plain.data());
    if (EVP_DecryptInit_ex(context.get(), cipher, nullptr, reinterpret_cast<const unsigned char*>(key.data()),
                           bytes.data()) != 1 ||
        EVP_DecryptUpdate(context.get(), out, &written, bytes.data() + 16,
                          static_cast<int>(bytes.size() - 16)) != 1 ||
        EVP_DecryptFinal_ex(context.get(), out + written, &last) != 1) {
        // A wrong key usually ends up here through the final call, which checks the padding of the
        // last block.
        return std::nullopt;
    }
    plain.resize(static_cast<std::size_t>(written) + static_cast<std::size_t>(last));
    return plain;
}

struct KeyCase {
    std::string name;
    std::string key;
    const EVP_CIPHER* (*expected)();
    // A cipher of another key size, which must not recover the text.
    const EVP_CIPHER* (*other)();
};

// Readable parameter in test names and failure messages.
void PrintTo(const KeyCase& c, std::ostream* os) {
    *os << c.name;
}

class EncryptionKeyTest : public ::testing::TestWithParam<KeyCase> {};

TEST_P(EncryptionKeyTest, KeyLengthSelectsTheAesVariant) {
    const KeyCase& c = GetParam();
    EncryptionService service(nullptr, c.key);
    const std::string text = R"({"_entityID":7,"_goldData":120})";
    const std::string encrypted = service.Encrypt(text);

    EXPECT_EQ(DecryptWith(c.expected(), c.key, encrypted), text);
    // The same key bytes under a different key size do not decrypt to the text.
    std::string otherKey = c.key;
    // Cuts the key, or extends it with 'k', to the size EVP will read: the 16-byte key grows to
    // 32, while the 24-byte and 32-byte keys shrink to 16.
    otherKey.resize(static_cast<std::size_t>(EVP_CIPHER_key_length(c.other())), 'k');
    // An empty optional also differs from the text, so a padding failure and garbage output both
    // pass.
    EXPECT_NE(DecryptWith(c.other(), otherKey, encrypted), text);
    EXPECT_EQ(service.Decrypt(encrypted), text);
}

INSTANTIATE_TEST_SUITE_P(Keys, EncryptionKeyTest,
                         ::testing::Values(KeyCase{"Aes128", KEY_16, &EVP_aes_128_cbc, &EVP_aes_256_cbc},
                                           KeyCase{"Aes192", KEY_24, &EVP_aes_192_cbc, &EVP_aes_128_cbc},
                                           KeyCase{"Aes256", KEY_32, &EVP_aes_256_cbc, &EVP_aes_128_cbc}),
                         testing::CaseName());

// Parameter is a key of 0, 15, 17, 18 or 33 bytes; 15, 17 and 33 lie one byte beside an accepted
// size.
class BadKeyTest : public ::testing::TestWithParam<std::string> {};

TEST_P(BadKeyTest, KeyOfAnotherLengthIsAConfigurationErrorThatHidesTheKey) {
    try {
        EncryptionService service(nullptr, GetParam());
        FAIL() << "accepted a key of " << GetParam().size() << " bytes";
    } catch (const std::invalid_argument& error) {
        EXPECT_THAT(error.what(), HasSubstr("16, 24 or 32 bytes"));
        EXPECT_THAT(error.what(), HasSubstr(std::to_string(GetParam().size()) + " bytes long"));
        // Every string contains the empty string, so the check below would fail for the empty key.
        if (!GetParam().empty()) {
            EXPECT_THAT(error.what(), Not(HasSubstr(GetParam())));
        }
    }
}

// "ééééééééé" is 9 characters but 18 UTF-8 bytes: the byte count decides.
INSTANTIATE_TEST_SUITE_P(
    Keys, BadKeyTest,
    ::testing::Values("", "short-key-15chr", "0123456789abcdefg",
                      "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9",
                      std::string(33, 'k')));

TEST(EncryptionServiceTest, EverySaveDrawsAFreshInitialisationVector) {
    EncryptionService service(nullptr, KEY_16);
    const std::vector<std::uint8_t> first = Base64::Decode(service.Encrypt("same profile"));
    const std::vector<std::uint8_t> second = Base64::Decode(service.Encrypt("same profile"));
    // The 12 bytes of text pad to one 16-byte block behind the 16-byte vector. This must hold
    // before the first 16 bytes are taken below.
    ASSERT_EQ(first.size(), 32u);
    EXPECT_NE(std::vector<std::uint8_t>(first.begin(), first.begin() + 16),
              std::vector<std::uint8_t>(second.begin(), second.begin() + 16));
}

TEST(EncryptionServiceTest, RoundTripKeepsUtf8AndPadsWholeBlocks) {
    EncryptionService service(nullptr, KEY_32);
    for (const std::string& text : {std::string("x"), std::string(15, 'a'), std::string(16, 'b'),
                                    std::string("Brombeere \xE2\x80\x93 \xC3\xBC")}) {
        const std::vector<std::uint8_t> bytes = Base64::Decode(service.Encrypt(text));
        // Padding adds at least one byte, so a text that fills its block gets a whole extra one:
        // 15 bytes give 32 in total and 16 bytes give 48. The last text has 13 characters but 16
        // bytes, so it also gives 48.
        EXPECT_EQ(bytes.size(), 16 + (text.size() / 16 + 1) * 16) << text;
        EXPECT_EQ(service.Decrypt(Base64::Encode(bytes)), text);
    }
}

TEST(EncryptionServiceTest, EmptyTextsAreArgumentErrors) {
    EncryptionService service(nullptr, KEY_16);
    // The inner catch checks the message and then rethrows, because EXPECT_THROW by itself looks
    // only at the type.
    EXPECT_THROW(
        {
            try {
                service.Encrypt("");
            } catch (const std::invalid_argument& error) {
                EXPECT_STREQ(error.what(), "EncryptionUtil.Encrypt plainText is null or empty string.");
                throw;
            }
        },
        std::invalid_argument);
    EXPECT_THROW(
        {
            try {
                service.Decrypt("");
            } catch (const std::invalid_argument& error) {
                EXPECT_STREQ(error.what(), "EncryptionUtil.Decrypt cipherText is null or empty string.");
                throw;
            }
        },
        std::invalid_argument);
}

TEST(EncryptionServiceTest, LeadingByteOrderMarkIsSkipped) {
    EncryptionService service(nullptr, KEY_16);
    // The round trip shows that the bytes EF BB BF are gone at the end, but not which of the two
    // calls drops them.
    EXPECT_EQ(service.Decrypt(service.Encrypt("\xEF\xBB\xBF{}")), "{}");
}

struct UndecryptableCase {
    std::string name;
    // Receives a valid encrypted text to alter; cases that build their own text ignore it.
    std::function<std::string(const std::string& good)> make;
    SaveLayer layer;
};

// Readable parameter in test names and failure messages.
void PrintTo(const UndecryptableCase& c, std::ostream* os) {
    *os << c.name;
}

class UndecryptableTest : public ::testing::TestWithParam<UndecryptableCase> {};

TEST_P(UndecryptableTest, IsRejectedByItsLayer) {
    EncryptionService service(nullptr, KEY_16);
    // 40 bytes pad to 48, so with the vector the good text decodes to 64 bytes.
    const std::string good = service.Encrypt(std::string(40, 'p'));
    try {
        const std::string plain = service.Decrypt(GetParam().make(good));
        FAIL() << "decrypted to " << plain.size() << " bytes";
    } catch (const SaveFormatError& error) {
        EXPECT_EQ(error.Layer(), GetParam().layer);
    }
}

// Cuts the decoded bytes and encodes them again, so the result is still valid Base64 and the
// refusal has to come from the cipher layer. A keep above the current size would append zeros
// instead.
std::string Reencoded(const std::string& base64, std::size_t keep) {
    std::vector<std::uint8_t> bytes = Base64::Decode(base64);
    bytes.resize(keep);
    return Base64::Encode(bytes);
}

std::string EncryptWith(const std::string& key, std::uint8_t ivSeed, const std::string& text) {
    // Room for the vector, the text and up to one block of padding. The fill value matters only in
    // the first 16 bytes, which serve as the vector; the rest is overwritten or cut off.
    std::vector<std::uint8_t> buffer(16 + text.size() + 16, ivSeed);
    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                            &EVP_CIPHER_CTX_free);
    int written = 0;
    int last = 0;
    EVP_EncryptInit_ex(context.get(), EVP_aes_128_cbc(), nullptr,
                       reinterpret_cast<const unsigned char*>(key.data()), buffer.data());
    EVP_EncryptUpdate(context.get(), buffer.data() + 16, &written,
                      reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
    EVP_EncryptFinal_ex(context.get(), buffer.data() + 16 + written, &last);
    buffer.resize(16 + static_cast<std::size_t>(written + last));
    return Base64::Encode(buffer);
}

// A wrong key now and then still yields valid padding by chance; pick, deterministically, a vector for
// which it does not, so the case always exercises the padding check.
std::string UnderAnotherKeyWithBadPadding() {
    for (int seed = 0; seed < 256; ++seed) {
        std::string candidate = EncryptWith("fedcba9876543210", static_cast<std::uint8_t>(seed), "payload");
        if (!DecryptWith(EVP_aes_128_cbc(), KEY_16, candidate)) {
            return candidate;
        }
    }
    // Reached only if all 256 seeds give valid padding. Decrypt answers an empty text with
    // std::invalid_argument, which the test does not catch, so the case would fail instead of
    // passing unnoticed.
    return {};
}

// Keeping 10 bytes breaks the vector itself, 16 leaves no cipher text behind it, and 40 leaves 24
// bytes, which is one and a half blocks.
INSTANTIATE_TEST_SUITE_P(
    Damages, UndecryptableTest,
    ::testing::Values(
        UndecryptableCase{"NotBase64", [](const std::string&) { return std::string("not base64!"); },
                          SaveLayer::Base64},
        UndecryptableCase{"OnlyPartOfTheVector", [](const std::string& g) { return Reencoded(g, 10); },
                          SaveLayer::Cipher},
        UndecryptableCase{"VectorWithoutCipherText", [](const std::string& g) { return Reencoded(g, 16); },
                          SaveLayer::Cipher},
        UndecryptableCase{"PartialBlock", [](const std::string& g) { return Reencoded(g, 40); },
                          SaveLayer::Cipher},
        UndecryptableCase{"WrongKey", [](const std::string&) { return UnderAnotherKeyWithBadPadding(); },
                          SaveLayer::Cipher}),
    testing::CaseName());

} // namespace
} // namespace ov::businesslogic
