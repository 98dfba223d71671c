#pragma once

#include "main/content/BushSO.h"

namespace ov::main {

template <typename T> class FieldTable;

// The bush class of the game: a level's quota and a full bush's berries are authored.
class BushSmallSO : public BushSO {
public:
    // The fields content files give this asset.
    static const FieldTable<BushSmallSO>& Fields();

    static constexpr int ID_INDEX = 10;
    // The editor's limits of the two counts.
    static constexpr int LEVEL_COUNT_MIN = 10;
    static constexpr int LEVEL_COUNT_MAX = 30;
    static constexpr int TOTAL_COUNT_MIN = 30;
    static constexpr int TOTAL_COUNT_MAX = 50;

    using BushSO::BushSO;

    int GetIdIndex() const override { return ID_INDEX; }
    int BerriesCountLevel() const override { return _berriesCountLevel; }
    int BerriesCountTotal() const override { return _berriesCountTotal; }
    // A rewarded advertisement restores a full bush.
    int BerriesCountToRestore() const override { return _berriesCountTotal; }

    // Beyond the editor's limits, for measuring tools that need a level that never runs out; content files
    // cannot set such counts.
    void OverrideCounts(int level, int total) {
        _berriesCountLevel = level;
        _berriesCountTotal = total;
    }

private:
    int _berriesCountLevel = LEVEL_COUNT_MIN;
    int _berriesCountTotal = TOTAL_COUNT_MIN;
};

} // namespace ov::main
