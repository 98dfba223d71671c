#pragma once

#include <optional>
#include <string>

namespace ov::main {

// The asset loader's reference: the key of a view template or text asset; none when nothing is authored.
using AssetReference = std::optional<std::string>;

} // namespace ov::main
