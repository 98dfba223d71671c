#pragma once

#include "ads/IAdTypeProvider.h"
#include "ads/IOneShotTimer.h"
#include "common/event/Delegate.h"
#include "common/event/Receiver.h"

#include <memory>
#include <string>
#include <vector>

namespace ov::ads {

// Keeps one ad of its type loaded: loads at start, reloads after every shown or failed ad, retries a failed
// load after growing delays and holds back a show request that arrives while a load runs. A load the network
// leaves unanswered for the settings' time-out fails like any other; an answer that comes after that is
// dropped. The network side (loading and showing for the ad unit) is the subclass's.
class BaseAdTypeProvider : public virtual IAdTypeProvider, public common::Receiver {
public:
    explicit BaseAdTypeProvider(std::shared_ptr<IOneShotTimerFactory> timers);

    data::AdType AdType() const override { return _adType; }
    void Init(IAdProvider& adProvider, data::AdType adType, const std::string& adUnitId) override;
    void ShowAd(common::Action<> onComplete, common::Action<> onFail) override;
    virtual void LoadAd(common::Action<> onComplete, common::Action<> onFail);
    virtual void RetryLoadAd();
    virtual void OnAdLoaded();
    virtual void OnAdLoadFailed();
    virtual void OnAdDisplayed();
    virtual void OnAdDisplayFailed();
    virtual void OnAdHidden();
    virtual void OnAdRevenuePaid();
    virtual void OnRetryLoadAdFailed();
    virtual void OnShowAdCompleted();

    bool IsLoading() const { return _isLoading; }
    int RetryAttempt() const { return _retryAttempt; }
    const std::string& AdUnitId() const { return _adUnitId; }

protected:
    // Asks the network for an ad of this type.
    virtual void LoadAd() = 0;
    // Shows the loaded ad, or loads one first.
    virtual void ShowAd() = 0;

    // Null before Init.
    IAdProvider* Provider() const { return _adProvider; }
    std::string Describe() const;

private:
    struct PostponedShow {
        common::Action<> onComplete;
        common::Action<> onFail;
    };

    void RunLoadCompletions();
    // Asks the network and starts the attempt's time-out.
    void StartLoadAttempt();
    void OnLoadTimedOut();
    // False, with a log line, for an answer to an attempt that already timed out (or to none at all).
    bool TakeLoadAnswer(const char* answer);
    void FailLoadAttempt();

    IAdProvider* _adProvider = nullptr;
    std::string _adUnitId;
    common::Action<> _onShowAdCompleted;
    common::Action<> _onShowAdFailed;
    // Run, in order, when the running load succeeds.
    std::vector<common::Action<>> _onLoadAdCompleted;
    common::Action<> _onLoadAdFailed;
    // Show requests that came while loading; told of a load that was given up.
    std::vector<PostponedShow> _postponedShows;
    int _retryAttempt = 0;
    std::shared_ptr<IOneShotTimerFactory> _timers;
    std::unique_ptr<IOneShotTimer> _retryLoadADTimer;
    std::unique_ptr<IOneShotTimer> _loadTimeoutTimer;
    // A load attempt is waiting for the network's answer within its time-out.
    bool _awaitingLoad = false;
    // Timed-out loads of this loading run whose answers have not come yet: a network keeps one load of a
    // unit running, so the first answers that come belong to them, not to the attempts after them.
    int _lateAnswersDue = 0;
    bool _isLoading = false;
    data::AdType _adType = data::AdType::REWARDED;
};

} // namespace ov::ads
