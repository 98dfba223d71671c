#pragma once

#include "main/content/GameContent.h"

#include <filesystem>
#include <limits>

namespace ov::bench {

// How long the written gardens' bushes still regrow: far more than a measurement lasts, so no countdown ends
// during one.
inline constexpr double SECONDS_TO_FULL = 3600.0;

// Writes the save file of a well-played profile into a data folder: `bushes` bushes on the first slots, each
// a different kind where the content has enough, all regrowing for another `secondsToFull` seconds from
// `nowTicks`; every ingredient of the content in stock, every recipe unlocked, the tutorial passed and the
// consents given. Bushes past the first `placed` have no slot yet (Position -1), as bought bushes wait when
// the garden is full.
void WriteGardenSave(const std::filesystem::path& dataDir, const main::GameContent& content, int bushes,
                     double secondsToFull, long long nowTicks, int placed = std::numeric_limits<int>::max());

} // namespace ov::bench
