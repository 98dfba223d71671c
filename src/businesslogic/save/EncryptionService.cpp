/*
 * Encrypts text into Base64 and decrypts it again, carrying a random initialisation vector in
 * front of the cipher text. Encrypt fills one buffer with the vector and the cipher text and
 * encodes it whole; Decrypt decodes, splits the bytes after the first 16 and reverses the cipher.
 * The key is checked once at construction, so both can pick the cipher from its length without a
 * null test. Empty input raises std::invalid_argument, while damaged data raises a SaveFormatError
 * whose layer tells whether the Base64 or the cipher step refused it.
 */
#include "businesslogic/save/EncryptionService.h"

#include "businesslogic/save/Base64.h"
#include "businesslogic/save/SaveFormatError.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <utility>

namespace ov::businesslogic {
namespace {

constexpr std::size_t AES_BLOCK = 16;

// Null marks an unsupported key length, which CheckedKey turns into an exception.
const EVP_CIPHER* CipherFor(std::size_t keyLength) {
    switch (keyLength) {
    case 16:
        return EVP_aes_128_cbc();
    case 24:
        return EVP_aes_192_cbc();
    case 32:
        return EVP_aes_256_cbc();
    default:
        return nullptr;
    }
}

// The string's bytes are the key as they stand, so bytes count and not characters: 16 characters
// with one two-byte letter among them make 17 bytes and are refused.
std::vector<std::uint8_t> CheckedKey(const std::string& securityKey) {
    std::vector<std::uint8_t> bytes(securityKey.begin(), securityKey.end());
    if (CipherFor(bytes.size()) == nullptr) {
        // The key itself is never printed.
        throw std::invalid_argument(
            "The save-file security key must be 16, 24 or 32 bytes of UTF-8, but it is " +
            std::to_string(bytes.size()) + " bytes long.");
    }
    return bytes;
}

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

// The unique_ptr frees the context on every way out, exceptions included.
CipherContext NewContext() {
    CipherContext context(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    if (!context) {
        throw std::runtime_error("EVP_CIPHER_CTX_new failed");
    }
    return context;
}

} // namespace

EncryptionService::EncryptionService(std::shared_ptr<common::ILocator> locator,
                                     const std::string& securityKey)
    : _locator(locator), KEY_BYTES(CheckedKey(securityKey)) {}

std::string EncryptionService::Encrypt(const std::string& plainText) {
    if (plainText.empty()) {
        throw std::invalid_argument("EncryptionUtil.Encrypt plainText is null or empty string.");
    }
    // Padding adds 1 to 16 bytes, so one spare block covers the worst case: 16 bytes of text fill
    // 16 + 16 + 16 = 48 bytes exactly.
    std::vector<std::uint8_t> buffer(IV_SIZE + plainText.size() + AES_BLOCK);
    // Drawn straight into the front of the output, where Decrypt looks for it. A new vector per
    // call makes equal texts encrypt to different results.
    if (RAND_bytes(buffer.data(), static_cast<int>(IV_SIZE)) != 1) {
        throw std::runtime_error("RAND_bytes could not draw an initialisation vector");
    }
    CipherContext context = NewContext();
    int written = 0;
    int finalWritten = 0;
    // The chain stops at the first failure. The last step needs the count from the update before
    // it, to put the final padded block right behind the earlier ones.
    const bool ok = EVP_EncryptInit_ex(context.get(), CipherFor(KEY_BYTES.size()), nullptr, KEY_BYTES.data(),
                                       buffer.data()) == 1 &&
                    EVP_EncryptUpdate(context.get(), buffer.data() + IV_SIZE, &written,
                                      reinterpret_cast<const unsigned char*>(plainText.data()),
                                      static_cast<int>(plainText.size())) == 1 &&
                    EVP_EncryptFinal_ex(context.get(), buffer.data() + IV_SIZE + written, &finalWritten) == 1;
    if (!ok) {
        throw std::runtime_error("AES encryption failed");
    }
    buffer.resize(IV_SIZE + static_cast<std::size_t>(written + finalWritten));
    return Base64::Encode(buffer);
}

std::string EncryptionService::Decrypt(const std::string& cipherText) {
    if (cipherText.empty()) {
        throw std::invalid_argument("EncryptionUtil.Decrypt cipherText is null or empty string.");
    }
    const std::vector<std::uint8_t> bytes = Base64::Decode(cipherText);
    // A short buffer leaves the rest of the vector zero; its cipher text is then empty and fails below.
    std::uint8_t iv[IV_SIZE] = {};
    const std::size_t ivLength = bytes.size() < IV_SIZE ? bytes.size() : IV_SIZE;
    std::copy(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(ivLength), iv);
    const std::uint8_t* body = bytes.data() + ivLength;
    const std::size_t bodyLength = bytes.size() - ivLength;
    // Padding is added even to text that fills its blocks, so Encrypt produces at least one whole
    // block and an empty or uneven body cannot come from it.
    if (bodyLength == 0 || bodyLength % AES_BLOCK != 0) {
        throw SaveFormatError(SaveLayer::Cipher, "Cipher text of " + std::to_string(bodyLength) +
                                                     " bytes is not a whole number of AES blocks");
    }

    // EVP_DecryptUpdate may need room for one block more than its input.
    std::string plain(bodyLength + AES_BLOCK, '\0');
    CipherContext context = NewContext();
    int written = 0;
    int finalWritten = 0;
    if (EVP_DecryptInit_ex(context.get(), CipherFor(KEY_BYTES.size()), nullptr, KEY_BYTES.data(), iv) != 1 ||
        EVP_DecryptUpdate(context.get(), reinterpret_cast<unsigned char*>(plain.data()), &written, body,
                          static_cast<int>(bodyLength)) != 1) {
        throw SaveFormatError(SaveLayer::Cipher, "AES decryption failed");
    }
    // The final call checks and strips the padding, which is where a wrong key usually shows.
    if (EVP_DecryptFinal_ex(context.get(), reinterpret_cast<unsigned char*>(plain.data()) + written,
                            &finalWritten) != 1) {
        throw SaveFormatError(SaveLayer::Cipher,
                              "AES decryption failed: bad padding (wrong key or damaged data)");
    }
    // Cuts the spare room and the padding: 20 bytes of text come from a 32-byte body as 16 from
    // the update and 4 from the final call.
    plain.resize(static_cast<std::size_t>(written) + static_cast<std::size_t>(finalWritten));
    static constexpr char BOM[] = "\xEF\xBB\xBF";
    // A leading UTF-8 byte order mark is dropped, so callers get text that begins with its first
    // real character. A text shorter than 3 bytes simply compares unequal.
    if (plain.compare(0, 3, BOM) == 0) {
        plain.erase(0, 3);
    }
    return plain;
}

} // namespace ov::businesslogic
