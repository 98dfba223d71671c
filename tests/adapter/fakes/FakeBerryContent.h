/*
 * Stands in for berry and bush content, so that growth code can be tested with chosen durations
 * and counts. A bush holds a berry, the berry holds its first state, and each state leads to the
 * next through NextState. Those links between states are weak, so whoever builds a chain must keep
 * its states alive.
 */
#pragma once

#include "data/entity/IBerryEntity.h"
#include "data/entity/IBerryStateEntity.h"
#include "data/entity/IBushEntity.h"
#include "data/enums/BerryStateType.h"
#include "data/structure/OVDelaySetting.h"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

namespace ov::adapter::fakes {

// A berry state whose LifeTime reads give the authored durations in turn (the last one repeats), so a
// test sees every fresh draw.
class FakeBerryState : public data::IBerryStateEntity {
public:
    // Give at least one duration: with an empty list the first LifeTime call throws
    // std::out_of_range.
    FakeBerryState(data::BerryStateType type, std::vector<float> lifeTimes, bool isValid)
        : _type(type), _lifeTimes(std::move(lifeTimes)), _isValid(isValid) {}

    float LifeTime() const override {
        // The index stops at the last entry. With {2, 5} the reads give 2, 5, 5 and so on, while
        // Reads keeps counting 1, 2, 3.
        const float lifeTime = _lifeTimes.at(std::min(_reads, _lifeTimes.size() - 1));
        ++_reads;
        return lifeTime;
    }
    // Null when no next state was set, and also when the next state has already been destroyed.
    std::shared_ptr<data::IBerryStateEntity> NextState() const override { return _next.lock(); }
    bool IsValid() const override { return _isValid; }
    data::BerryStateType StateType() const override { return _type; }

    // Held weakly: a state may follow itself.
    void SetNext(const std::shared_ptr<data::IBerryStateEntity>& next) { _next = next; }
    std::size_t Reads() const { return _reads; }

private:
    data::BerryStateType _type;
    std::vector<float> _lifeTimes;
    bool _isValid;
    std::weak_ptr<data::IBerryStateEntity> _next;
    // Mutable because LifeTime is const in the interface yet each call has to advance the draw.
    mutable std::size_t _reads = 0;
};

// The berry owns its first state but none of the later ones, since those are reached through weak
// links.
class FakeBerryEntity : public data::IBerryEntity {
public:
    explicit FakeBerryEntity(std::shared_ptr<data::IBerryStateEntity> initialState)
        : _initialState(std::move(initialState)) {}

    // A fixed id, so two fake berries cannot be told apart by it; the same goes for the bush's id
    // below.
    int EntityID() const override { return 7; }
    std::shared_ptr<data::IBerryStateEntity> InitialState() const override { return _initialState; }

private:
    std::shared_ptr<data::IBerryStateEntity> _initialState;
};

class FakeBushEntity : public data::IBushEntity {
public:
    FakeBushEntity(std::shared_ptr<data::IBerryEntity> berry, int berriesCountLevel)
        : _berry(std::move(berry)), _berriesCountLevel(berriesCountLevel) {}

    int EntityID() const override { return 11; }
    std::shared_ptr<data::IBerryEntity> DependentEntity() const override { return _berry; }
    int BerriesCountLevel() const override { return _berriesCountLevel; }
    // Twice the level's count, so a level of 3 gives 6 in total and the two limits can be told
    // apart in a test.
    int BerriesCountTotal() const override { return _berriesCountLevel * 2; }
    int BerriesCountToRestore() const override { return 1; }
    float BerryRestoringTimeInSeconds() const override { return 60.0f; }
    // Returns a reference to the member, so a caller that keeps it sees what SetDelaySettings puts
    // there later.
    const std::vector<data::OVDelaySetting>& DelaySettings() const override { return _delaySettings; }
    void SetDelaySettings(std::vector<data::OVDelaySetting> delaySettings) {
        _delaySettings = std::move(delaySettings);
    }

private:
    std::shared_ptr<data::IBerryEntity> _berry;
    int _berriesCountLevel;
    std::vector<data::OVDelaySetting> _delaySettings;
};

// The usual chain: a flower, a ripe berry (the one that counts), a rotten berry, then the berry falls.
struct FakeStateChain {
    // These pointers are what keeps the chain whole. If only the berry were kept, the ripe state
    // would be destroyed and the flower's NextState would return null.
    std::shared_ptr<FakeBerryState> flower;
    std::shared_ptr<FakeBerryState> ripe;
    std::shared_ptr<FakeBerryState> rotten;
    std::shared_ptr<FakeBerryEntity> berry;

    // Builds flower, ripe and rotten with one duration each, so every read of a state gives the
    // same value. With the defaults the whole chain lasts 2 + 3 + 1 = 6.
    static FakeStateChain Make(float flowerTime = 2.0f, float ripeTime = 3.0f, float rottenTime = 1.0f) {
        FakeStateChain chain;
        chain.flower = std::make_shared<FakeBerryState>(data::BerryStateType::FLOWER,
                                                        std::vector<float>{flowerTime}, false);
        // The only state made valid; the flower and the rotten state pass false.
        chain.ripe =
            std::make_shared<FakeBerryState>(data::BerryStateType::READY, std::vector<float>{ripeTime}, true);
        chain.rotten = std::make_shared<FakeBerryState>(data::BerryStateType::ROTTEN,
                                                        std::vector<float>{rottenTime}, false);
        chain.flower->SetNext(chain.ripe);
        // The rotten state gets no successor, so its NextState is null and that ends the chain.
        chain.ripe->SetNext(chain.rotten);
        chain.berry = std::make_shared<FakeBerryEntity>(chain.flower);
        return chain;
    }
};

} // namespace ov::adapter::fakes
