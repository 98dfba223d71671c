#pragma once

#include <string>

namespace ov::data {

// One localisation entry: key and text.
struct OVStringPair {
    std::string k;
    std::string v;
};

} // namespace ov::data
