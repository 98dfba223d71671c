#pragma once

#include "businesslogic/save/IEncryptionService.h"
#include "common/locator/ILocator.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace ov::businesslogic {

// AES in CBC mode with PKCS #7 padding; the key's byte length picks AES-128, AES-192 or AES-256.
class EncryptionService : public IEncryptionService {
public:
    static constexpr std::size_t IV_SIZE = 16;

    // The locator is kept for the IService contract only. A key whose UTF-8 bytes are not 16, 24 or
    // 32 long throws std::invalid_argument here, so a wrong configuration never reads as a damaged file.
    EncryptionService(std::shared_ptr<common::ILocator> locator, const std::string& securityKey);

    std::string Encrypt(const std::string& plainText) override;
    std::string Decrypt(const std::string& cipherText) override;

    std::shared_ptr<common::ILocator> GetLocator() const override { return _locator.lock(); }
    void SetLocator(std::shared_ptr<common::ILocator> locator) override { _locator = locator; }

private:
    std::weak_ptr<common::ILocator> _locator;
    const std::vector<std::uint8_t> KEY_BYTES;
};

} // namespace ov::businesslogic
