#pragma once

#include "common/locator/IService.h"

#include <string>

namespace ov::businesslogic {

class IEncryptionService : public common::IService {
public:
    // Base64 of a fresh initialisation vector followed by the AES-CBC cipher text of the UTF-8 text.
    virtual std::string Encrypt(const std::string& plainText) = 0;
    // The reverse; a text that is not Base64 or does not decrypt throws SaveFormatError.
    virtual std::string Decrypt(const std::string& cipherText) = 0;
};

} // namespace ov::businesslogic
