/*
 * Adds the two berry counts to the fields of every bush, each with the range content must keep: 10
 * to 30 per level, 30 to 50 in total.
 */
#include "main/content/BushSmallSO.h"

#include "main/content/FieldTable.h"

namespace ov::main {

const FieldTable<BushSmallSO>& BushSmallSO::Fields() {
    static const FieldTable<BushSmallSO> table =
        FieldTable<BushSmallSO>()
            .Include(BushSO::Fields())
            .Int("_berriesCountLevel", &BushSmallSO::_berriesCountLevel, LEVEL_COUNT_MIN, LEVEL_COUNT_MAX)
            .Int("_berriesCountTotal", &BushSmallSO::_berriesCountTotal, TOTAL_COUNT_MIN, TOTAL_COUNT_MAX);
    return table;
}

} // namespace ov::main
