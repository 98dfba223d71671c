#pragma once

#include <string>

namespace ov::main {

// A picture as content knows it: the key of an image under assets/. Views ask an icon holder for this
// type and load the picture themselves.
struct SpriteReference {
    std::string key;
};

} // namespace ov::main
