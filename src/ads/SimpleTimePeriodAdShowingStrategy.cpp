/*
 * Rations ads by elapsed time: NeedToShowAd compares the clock with the last display, and
 * OnAdShown moves that moment forward.
 */
#include "ads/SimpleTimePeriodAdShowingStrategy.h"

#include "common/log/Log.h"
#include "common/text/TextFormat.h"

#include <stdexcept>
#include <utility>

namespace ov::ads {

SimpleTimePeriodAdShowingStrategy::SimpleTimePeriodAdShowingStrategy(common::TimeSpan period, Clock utcNow)
    : _period(period), _utcNow(std::move(utcNow)) {
    // Checked before the first call below, since calling an empty std::function throws
    // std::bad_function_call.
    if (!_utcNow) {
        throw std::invalid_argument("SimpleTimePeriodAdShowingStrategy: a clock must be given");
    }
    _lastTimeAdShown = _utcNow();
}

bool SimpleTimePeriodAdShowingStrategy::NeedToShowAd(data::AdType adType) {
    common::Log::log(
        common::Format("SimpleTimePeriodAdShowingStrategy:NeedToShowAd, adType={0}", data::ToString(adType)));
    common::Log::log(
        common::Format("lastTimeAdShown={0}, period={1}", _lastTimeAdShown.ToString(), _period.ToString()));
    if (!IsRationed(adType)) {
        return true;
    }
    // The comparison is strict: with a period of 60 seconds, a request at exactly 60 is refused. A
    // refusal changes no state, so asking often does not lengthen the wait.
    return _utcNow() - _lastTimeAdShown > _period;
}

void SimpleTimePeriodAdShowingStrategy::OnAdShown(data::AdType adType) {
    common::Log::log(
        common::Format("SimpleTimePeriodAdShowingStrategy:OnAdShown, adType={0}", data::ToString(adType)));
    if (IsRationed(adType)) {
        // Read afresh, so the period runs from the display and not from the request.
        _lastTimeAdShown = _utcNow();
        common::Log::log(common::Format("New lastTimeAdShown={0}", _lastTimeAdShown.ToString()));
    }
}

} // namespace ov::ads
