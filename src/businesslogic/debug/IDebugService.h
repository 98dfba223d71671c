/*
 * Gives services a common way to write a plain log line.
 */
#pragma once

#include "common/locator/IService.h"

#include <string>

namespace ov::businesslogic {

class IDebugService : public common::IService {
public:
    virtual void Log(const std::string& message) = 0;
};

} // namespace ov::businesslogic
