#include "main/content/BerryStateSO.h"

#include "util/random/Random.h"

#include <utility>

namespace ov::main {

BerryStateSO::BerryStateSO(std::string assetName) : _name(std::move(assetName)) {}

float BerryStateSO::LifeTime() const {
    return util::Random::Range(_lifeTimeMin, _lifeTimeMax);
}

std::shared_ptr<data::IBerryStateEntity> BerryStateSO::NextState() const {
    return _nextState;
}

} // namespace ov::main
