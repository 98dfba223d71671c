/*
 * Describes one stage of a berry: how long it may last and which stage follows. The field table
 * reads both bounds and checks them as a pair, because LifeTime() draws between them.
 */
#include "main/content/BerryStateSO.h"

#include "main/content/FieldTable.h"

#include "util/random/Random.h"

#include <utility>

namespace ov::main {

BerryStateSO::BerryStateSO(std::string assetName) : _name(std::move(assetName)) {}

float BerryStateSO::LifeTime() const {
    // Two reads can differ, so code that needs one duration for a stage must keep the value it
    // read.
    return util::Random::Range(_lifeTimeMin, _lifeTimeMax);
}

std::shared_ptr<data::IBerryStateEntity> BerryStateSO::NextState() const {
    return _nextState;
}

const FieldTable<BerryStateSO>& BerryStateSO::Fields() {
    static const FieldTable<BerryStateSO> table =
        FieldTable<BerryStateSO>()
            .Float("_lifeTimeMin", &BerryStateSO::_lifeTimeMin)
            .Float("_lifeTimeMax", &BerryStateSO::_lifeTimeMax)
            .Reference("_nextState", &BerryStateSO::_nextState, "berry state", true)
            .Bool("_isValidToWin", &BerryStateSO::_isValidToWin)
            .Asset("_fx", &BerryStateSO::_fx)
            .Enum("_stateType", &BerryStateSO::_stateType)
            .Check([](const BerryStateSO& state, JsonFields& fields) {
                // A state that lasts no time, or a draw from an empty range, never lets a berry ripen.
                if (!(state._lifeTimeMin > 0.0f && state._lifeTimeMin <= state._lifeTimeMax)) {
                    // Bounds of 2 and 2 pass; the default 0 and 0 fail, and so does a NaN, because
                    // the condition is a negated range.
                    fields.Problem("_lifeTimeMin",
                                   "life times must satisfy 0 < _lifeTimeMin <= _lifeTimeMax");
                }
            });
    return table;
}

} // namespace ov::main
