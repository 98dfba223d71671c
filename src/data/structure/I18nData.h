#pragma once

#include "data/structure/OVStringPair.h"

#include <vector>

namespace ov::data {

// One localisation table.
struct I18nData {
    std::vector<OVStringPair> items;
};

} // namespace ov::data
