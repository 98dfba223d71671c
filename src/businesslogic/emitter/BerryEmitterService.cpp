/*
 * Runs the chain of emission attempts. Each attempt checks the quota and the crowd, raises OnEmit
 * if there is room, picks the rule for the berries now active and schedules the next attempt with
 * that rule's delay. The rule chosen in one attempt is the crowd limit of the next.
 */
#include "businesslogic/emitter/BerryEmitterService.h"

#include "common/event/Delegate.h"
#include "data/entity/impl/RuntimeIdentity.h"

#include <stdexcept>
#include <utility>

namespace ov::businesslogic {

BerryEmitterService::BerryEmitterService(std::vector<data::OVDelaySetting> delaySettings,
                                         std::shared_ptr<common::ILocator> locator)
    : _delaySettings(std::move(delaySettings)), _locator(locator),
      _executorID(data::RuntimeIdentity::Of(this)) {}

void BerryEmitterService::Emit() {
    if (_counterService == nullptr || _delayedTaskService == nullptr) {
        const auto locator = RequireLocator();
        _counterService = locator->Get<ICounterService>();
        _delayedTaskService = locator->Get<IDelayedTaskService>();
    }
    // Returning without scheduling is what ends the chain.
    if (_counterService->IsTotalCountObtained()) {
        return;
    }
    // The first attempt has no rule yet and so is never crowded. A limit of 3 blocks at 3 active
    // berries, and the attempt is then only repeated later under the same rule.
    const bool crowded = _delayRule && _counterService->ActiveCount() >= _delayRule->maxItemsAtOnce;
    if (!crowded) {
        _onEmit.Invoke();
        // Read after the handlers ran: the new berry may already count as active.
        if (const auto rule = FindDelayRule(_counterService->ActiveCount())) {
            _delayRule = rule;
        } else if (!_delayRule) {
            _delayRule = FallbackRule();
        }
        // Otherwise the last rule stays in force: its crowd limit holds emission back until berries go,
        // instead of ending the chain.
    }
    // A rule is certain here: a crowded attempt already had one, and the other branch has just
    // found, kept or fallen back to one.
    const float delay = _delayedTaskService->GetDelay(*_delayRule);
    _delayedTaskService->LaunchOnDelay(delay, common::Action<>::Bind(this, &BerryEmitterService::Emit),
                                       _executorID);
}

void BerryEmitterService::StopEmitting() {
    // The ID given to LaunchOnDelay is used again here, so the pending attempt is found among the
    // tasks.
    RequireLocator()->Get<IDelayedTaskService>()->DestroyTasksByExecutor(_executorID);
    _onStopEmitting.Invoke();
}

std::optional<data::OVDelayRule> BerryEmitterService::FindDelayRule(int activeBerriesCount) {
    const auto setting = FindDelaySettings(_counterService->CollectedCount());
    if (!setting) {
        return std::nullopt;
    }
    for (const data::OVDelayRule& rule : _delaySettings[*setting].rules) {
        // With limits 3 and 6 in that order, 4 active berries get the rule of 6, and 7 get none.
        if (rule.maxItemsAtOnce >= activeBerriesCount) {
            return rule;
        }
    }
    return std::nullopt;
}

std::optional<std::size_t> BerryEmitterService::FindDelaySettings(int collectedCount) {
    // The current band includes its own count, while a newly searched one must exceed the
    // collected number. With counts 5 and 10, a band chosen at 0 holds through 5, 6 moves to the
    // second, and 11 finds none and keeps the second.
    if (_currentDelaySetting && _delaySettings[*_currentDelaySetting].count >= collectedCount) {
        return _currentDelaySetting;
    }
    for (std::size_t i = 0; i < _delaySettings.size(); ++i) {
        if (_delaySettings[i].count > collectedCount) {
            _currentDelaySetting = i;
            break;
        }
    }
    return _currentDelaySetting;
}

// The loosest rule at hand: rules are authored from tight to loose, bands from early to late.
data::OVDelayRule BerryEmitterService::FallbackRule() const {
    if (_currentDelaySetting && !_delaySettings[*_currentDelaySetting].rules.empty()) {
        return _delaySettings[*_currentDelaySetting].rules.back();
    }
    for (auto setting = _delaySettings.rbegin(); setting != _delaySettings.rend(); ++setting) {
        if (!setting->rules.empty()) {
            return setting->rules.back();
        }
    }
    throw std::logic_error("BerryEmitterService: the bush's delay settings hold no rule");
}

std::shared_ptr<common::ILocator> BerryEmitterService::RequireLocator() const {
    auto locator = _locator.lock();
    if (locator == nullptr) {
        throw std::logic_error("BerryEmitterService: its locator is gone");
    }
    return locator;
}

} // namespace ov::businesslogic
