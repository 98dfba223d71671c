/*
 * Gives factory locators an interface type of their own that adds no members to ILocator.
 */
#pragma once

#include "common/locator/ILocator.h"

namespace ov::data {

class IFactoryLocator : public virtual common::ILocator {};

} // namespace ov::data
