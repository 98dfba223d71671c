#pragma once

#include <string>

namespace ov::data {

// A raycast uses layer as its layer mask and accepts only hits on objects tagged tag.
struct OVFilter {
    int layer = 0;
    std::string tag;
};

} // namespace ov::data
