#include "businesslogic/save/EncryptionService.h"

#include "businesslogic/save/Base64.h"
#include "businesslogic/save/SaveFormatError.h"

// The block functions leave OpenSSL's provider machinery unloaded (its start-up costs more than the
// whole save): they are deprecated for new protocols, not removed, and CBC with PKCS #7 is ours to frame.
#define OPENSSL_SUPPRESS_DEPRECATED
#include <openssl/aes.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <random>
#include <stdexcept>
#include <utility>

namespace ov::businesslogic {
namespace {

constexpr std::size_t AES_BLOCK = 16;

bool IsAesKeyLength(std::size_t keyLength) {
    return keyLength == 16 || keyLength == 24 || keyLength == 32;
}

std::vector<std::uint8_t> CheckedKey(const std::string& securityKey) {
    std::vector<std::uint8_t> bytes(securityKey.begin(), securityKey.end());
    if (!IsAesKeyLength(bytes.size())) {
        // The key itself is never printed.
        throw std::invalid_argument(
            "The save-file security key must be 16, 24 or 32 bytes of UTF-8, but it is " +
            std::to_string(bytes.size()) + " bytes long.");
    }
    return bytes;
}

int KeyBits(const std::vector<std::uint8_t>& key) {
    return static_cast<int>(key.size() * 8);
}

// A fresh initialisation vector from the system's random source.
void DrawVector(std::uint8_t* iv) {
    std::random_device source;
    for (std::size_t i = 0; i < EncryptionService::IV_SIZE; i += 4) {
        const unsigned int word = source();
        for (std::size_t b = 0; b < 4; ++b) {
            iv[i + b] = static_cast<std::uint8_t>(word >> (8 * b));
        }
    }
}

// The length of the text before PKCS #7 padding: every padding byte holds the padding's length, 1 to 16.
std::optional<std::size_t> UnpaddedLength(const std::string& plain) {
    const auto padding = static_cast<std::uint8_t>(plain.back());
    if (padding == 0 || padding > AES_BLOCK || padding > plain.size()) {
        return std::nullopt;
    }
    const bool whole = std::all_of(plain.end() - padding, plain.end(),
                                   [padding](char c) { return static_cast<std::uint8_t>(c) == padding; });
    if (!whole) {
        return std::nullopt;
    }
    return plain.size() - padding;
}

} // namespace

EncryptionService::EncryptionService(std::shared_ptr<common::ILocator> locator,
                                     const std::string& securityKey)
    : _locator(locator), KEY_BYTES(CheckedKey(securityKey)) {}

std::string EncryptionService::Encrypt(const std::string& plainText) {
    if (plainText.empty()) {
        throw std::invalid_argument("EncryptionUtil.Encrypt plainText is null or empty string.");
    }
    const std::size_t padding = AES_BLOCK - plainText.size() % AES_BLOCK;
    std::vector<std::uint8_t> padded(plainText.begin(), plainText.end());
    padded.insert(padded.end(), padding, static_cast<std::uint8_t>(padding));
    std::vector<std::uint8_t> buffer(IV_SIZE + padded.size());
    DrawVector(buffer.data());
    AES_KEY key;
    if (AES_set_encrypt_key(KEY_BYTES.data(), KeyBits(KEY_BYTES), &key) != 0) {
        throw std::runtime_error("AES encryption failed");
    }
    // The chaining vector is advanced in place, so the stored one is copied first.
    std::uint8_t chain[IV_SIZE];
    std::copy(buffer.begin(), buffer.begin() + IV_SIZE, chain);
    AES_cbc_encrypt(padded.data(), buffer.data() + IV_SIZE, padded.size(), &key, chain, AES_ENCRYPT);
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
    if (bodyLength == 0 || bodyLength % AES_BLOCK != 0) {
        throw SaveFormatError(SaveLayer::Cipher, "Cipher text of " + std::to_string(bodyLength) +
                                                     " bytes is not a whole number of AES blocks");
    }

    AES_KEY key;
    if (AES_set_decrypt_key(KEY_BYTES.data(), KeyBits(KEY_BYTES), &key) != 0) {
        throw SaveFormatError(SaveLayer::Cipher, "AES decryption failed");
    }
    std::string plain(bodyLength, '\0');
    AES_cbc_encrypt(body, reinterpret_cast<unsigned char*>(plain.data()), bodyLength, &key, iv, AES_DECRYPT);
    const auto length = UnpaddedLength(plain);
    if (!length) {
        throw SaveFormatError(SaveLayer::Cipher,
                              "AES decryption failed: bad padding (wrong key or damaged data)");
    }
    plain.resize(*length);
    static constexpr char BOM[] = "\xEF\xBB\xBF";
    if (plain.compare(0, 3, BOM) == 0) {
        plain.erase(0, 3);
    }
    return plain;
}

} // namespace ov::businesslogic
