#pragma once

#include "data/locator/IFactoryLocator.h"
#include "data/locator/SimpleLocator.h"

namespace ov::data {

// A strict locator set aside for factories; it behaves exactly like SimpleLocator.
class FactoryLocator : public SimpleLocator, public IFactoryLocator {};

} // namespace ov::data
