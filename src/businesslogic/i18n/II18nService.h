#pragma once

#include "common/locator/IService.h"

#include <string>

namespace ov::businesslogic {

class II18nService : public common::IService {
public:
    // The text for the key, or the key in square brackets when the table lacks it.
    virtual std::string GetLocalizedTextByKey(const std::string& key) const = 0;
};

} // namespace ov::businesslogic
