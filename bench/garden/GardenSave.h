#pragma once

#include "main/content/GameContent.h"

#include <filesystem>

namespace ov::bench {

// Writes the save file of a well-played profile into a data folder: `bushes` bushes on the first slots, each
// a different kind where the content has enough, all regrowing for another `secondsToFull` seconds from
// `nowTicks`; every ingredient of the content in stock, every recipe unlocked, the tutorial passed and the
// consents given.
void WriteGardenSave(const std::filesystem::path& dataDir, const main::GameContent& content, int bushes,
                     double secondsToFull, long long nowTicks);

} // namespace ov::bench
