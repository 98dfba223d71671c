#pragma once

#include <string>

namespace ov::common {

// Gold as every place shows it: the plain decimal number up to 99999, and from 100,000 on, where six or more
// digits would not fit a counter, thousands ("123.4k") or millions ("12.3M") with one decimal. The shown
// figure is cut, never rounded up, so the player never reads more gold than there is.
std::string GoldAmount(int gold);
// The amount followed by the currency sign: "1250$", "123.4k$".
std::string GoldWithSign(int gold);

} // namespace ov::common
