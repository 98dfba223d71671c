#pragma once

#include "data/entity/IPlayerProfileEntity.h"

#include <memory>
#include <string>

namespace ov::data {

class IPlayerSettings {
public:
    virtual ~IPlayerSettings() = default;

    virtual std::shared_ptr<IPlayerProfileEntity> DefaultPlayerProfile() const = 0;
    virtual std::string ProfilePath() const = 0;
    // Its UTF-8 bytes are the AES key of the save file.
    virtual std::string SecurityKey() const = 0;
};

} // namespace ov::data
