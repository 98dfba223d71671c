/*
 * Drives the load and show cycle of one ad unit as a small state machine, with subclasses
 * supplying the network calls through the argument-free LoadAd and ShowAd. A loading run spans
 * several attempts: each one ends in an accepted answer or a time-out, and a failure goes to the
 * run's fail callback, from which RetryLoadAd can schedule the next attempt. The loading flag
 * stays set between attempts, so show requests made meanwhile wait until the run succeeds or is
 * given up. Init must come before RetryLoadAd, which throws without a provider.
 */
#include "ads/BaseAdTypeProvider.h"

#include "ads/IAdProvider.h"
#include "common/log/Log.h"
#include "common/text/TextFormat.h"

#include <stdexcept>
#include <utility>

namespace ov::ads {

BaseAdTypeProvider::BaseAdTypeProvider(std::shared_ptr<IOneShotTimerFactory> timers)
    : _timers(std::move(timers)) {
    // Tests the member because the parameter has already been moved from.
    if (_timers == nullptr) {
        throw std::invalid_argument("BaseAdTypeProvider: a timer factory must be given");
    }
}

std::string BaseAdTypeProvider::Describe() const {
    return common::Format("adType={0},adUnit={1}", data::ToString(_adType), _adUnitId);
}

// Only the address of the provider is kept, so it must outlive this object or at least its last
// use here.
void BaseAdTypeProvider::Init(IAdProvider& adProvider, data::AdType adType, const std::string& adUnitId) {
    _adProvider = &adProvider;
    _adType = adType;
    _adUnitId = adUnitId;
}

void BaseAdTypeProvider::ShowAd(common::Action<> onComplete, common::Action<> onFail) {
    common::Log::log("BaseAdTypeProvider:ShowAd, " + Describe());
    if (_isLoading) {
        common::Log::log("Ad is loading, postpone ShowAd to onLoadAdCompleted");
        // Stored twice, hence the copies: this entry serves a run that is given up, the one below
        // replays the request after a successful load.
        _postponedShows.push_back({onComplete, onFail});
        _onLoadAdCompleted.push_back(
            common::Action<>::From(*this, [this, onComplete, onFail] { ShowAd(onComplete, onFail); }));
        return;
    }
    _onShowAdCompleted = std::move(onComplete);
    _onShowAdFailed = std::move(onFail);
    ShowAd();
}

void BaseAdTypeProvider::LoadAd(common::Action<> onComplete, common::Action<> onFail) {
    common::Log::log("BaseAdTypeProvider:LoadAd, " + Describe());
    if (_isLoading) {
        common::Log::log("Ad is still loading, do nothing");
        // Neither callback is kept, so this caller hears nothing about the running load.
        return;
    }
    _retryAttempt = 0;
    // A fresh request: what comes from now on is for it.
    _lateAnswersDue = 0;
    _onLoadAdCompleted.clear();
    if (onComplete) {
        _onLoadAdCompleted.push_back(std::move(onComplete));
    }
    _onLoadAdFailed = std::move(onFail);
    _isLoading = true;
    StartLoadAttempt();
}

void BaseAdTypeProvider::StartLoadAttempt() {
    // Flag and timer are set before the network is asked, so an answer arriving inside the LoadAd
    // call is still accepted and cancels the timer.
    _awaitingLoad = true;
    const float seconds = _adProvider == nullptr ? 0.0f : _adProvider->Settings().LoadTimeoutSeconds();
    // Zero, a negative value or a missing provider means no time-out; 15 seconds become 15000
    // milliseconds.
    if (seconds > 0.0f) {
        _loadTimeoutTimer = _timers->Start(static_cast<int>(seconds * 1000.0f),
                                           common::Action<>::From(*this, [this] { OnLoadTimedOut(); }));
    }
    LoadAd();
}

void BaseAdTypeProvider::OnLoadTimedOut() {
    _loadTimeoutTimer.reset();
    if (!_awaitingLoad) {
        return;
    }
    common::Log::log("BaseAdTypeProvider:OnAdLoadTimedOut, " + Describe());
    _awaitingLoad = false;
    // The network may still answer this attempt, so that answer is booked in advance for
    // TakeLoadAnswer to discard.
    ++_lateAnswersDue;
    FailLoadAttempt();
}

// Answers carry no attempt number, so they are matched by count. If attempt 1 times out and
// attempt 2 is running, the first answer lowers the count from 1 to 0 and is dropped, leaving
// attempt 2 waiting; the next one is accepted.
bool BaseAdTypeProvider::TakeLoadAnswer(const char* answer) {
    if (_lateAnswersDue > 0 || !_awaitingLoad) {
        _lateAnswersDue = _lateAnswersDue > 0 ? _lateAnswersDue - 1 : 0;
        common::Log::log(common::Format("BaseAdTypeProvider:{0} after its load timed out, dropped, {1}",
                                        answer, Describe()));
        return false;
    }
    _awaitingLoad = false;
    _loadTimeoutTimer.reset();
    return true;
}

void BaseAdTypeProvider::RetryLoadAd() {
    common::Log::log(common::Format("BaseAdTypeProvider:RetryLoadAd, attempt={0}", _retryAttempt));
    if (_adProvider == nullptr) {
        throw std::logic_error("BaseAdTypeProvider: retrying before Init");
    }
    // With a maximum of 3, calls at counts 0, 1 and 2 schedule retries and the fourth gives up;
    // with 0 the first call does.
    if (_retryAttempt >= _adProvider->Settings().AdLoadingMaxRetry()) {
        OnRetryLoadAdFailed();
        return;
    }
    _isLoading = true;
    // Raised before the delay is asked for, so the first retry is number 1 and waits 2000
    // milliseconds, the second 4000.
    ++_retryAttempt;
    // The timer may expire on another thread; its factory brings the callback to the main thread.
    _retryLoadADTimer = _timers->Start(_adProvider->GetAdLoadingRetryDelay(_retryAttempt),
                                       common::Action<>::From(*this, [this] {
                                           _retryLoadADTimer.reset();
                                           StartLoadAttempt();
                                       }));
}

void BaseAdTypeProvider::RunLoadCompletions() {
    // Taken out of the member first, because a completion may replay a show request that starts a
    // load or queues itself again while the loop runs.
    std::vector<common::Action<>> completions = std::move(_onLoadAdCompleted);
    _onLoadAdCompleted.clear();
    _postponedShows.clear();
    for (const common::Action<>& completion : completions) {
        if (completion) {
            completion();
        }
    }
}

void BaseAdTypeProvider::OnAdLoaded() {
    common::Log::log(common::Format("BaseAdTypeProvider:OnAdLoaded, {0},callback={1}", Describe(),
                                    _onLoadAdCompleted.size()));
    // A late ad is neither shown for the requests that waited nor granted: they heard of the failure.
    if (!TakeLoadAnswer("OnAdLoaded")) {
        return;
    }
    // Cleared before anyone is told, otherwise the replayed show requests would be postponed
    // again.
    _isLoading = false;
    if (_adProvider != nullptr) {
        _adProvider->AdLoaded().Invoke(_adType);
    }
    RunLoadCompletions();
}

void BaseAdTypeProvider::OnAdLoadFailed() {
    common::Log::log("BaseAdTypeProvider:OnAdLoadFailed, " + Describe());
    if (TakeLoadAnswer("OnAdLoadFailed")) {
        FailLoadAttempt();
    }
}

// Shared by reported failures and time-outs; the loading flag is left set, as the run may continue
// with a retry.
void BaseAdTypeProvider::FailLoadAttempt() {
    if (_adProvider != nullptr) {
        _adProvider->AdLoadFailed().Invoke(_adType);
    }
    // Kept for the whole loading run, so every failed attempt of it reaches the retry.
    if (_onLoadAdFailed) {
        _onLoadAdFailed();
    }
}

// Like the display, hide and revenue handlers below, it only passes the ad type to the provider's
// event, and before Init it merely logs.
void BaseAdTypeProvider::OnAdDisplayed() {
    common::Log::log("BaseAdTypeProvider:OnAdDisplayed, " + Describe());
    if (_adProvider != nullptr) {
        _adProvider->AdDisplayed().Invoke(_adType);
    }
}

void BaseAdTypeProvider::OnAdDisplayFailed() {
    common::Log::log("BaseAdTypeProvider:OnAdDisplayFailed, " + Describe());
    if (_adProvider != nullptr) {
        _adProvider->AdDisplayFailed().Invoke(_adType);
    }
}

void BaseAdTypeProvider::OnAdHidden() {
    common::Log::log("BaseAdTypeProvider:OnAdHidden, " + Describe());
    if (_adProvider != nullptr) {
        _adProvider->AdHidden().Invoke(_adType);
    }
}

void BaseAdTypeProvider::OnAdRevenuePaid() {
    common::Log::log("BaseAdTypeProvider:OnAdRevenuePaid, " + Describe());
    if (_adProvider != nullptr) {
        _adProvider->AdRevenuePaid().Invoke(_adType);
    }
}

void BaseAdTypeProvider::OnRetryLoadAdFailed() {
    common::Log::log("BaseAdTypeProvider:OnRetryLoadAdFailed");
    // Loading is given up: the next request starts a fresh loading run instead of waiting for this one, and
    // every request still waiting hears of the failure once.
    _isLoading = false;
    // Drops the replays of waiting requests, which are about to be told of the failure instead.
    _onLoadAdCompleted.clear();
    std::vector<PostponedShow> postponed = std::move(_postponedShows);
    _postponedShows.clear();
    // All callbacks leave the members before any is called, so one that requests an ad again does
    // not have its new request wiped. The request already handed to ShowAd hears first, then the
    // postponed ones in order of arrival.
    common::Action<> onFail = std::move(_onShowAdFailed);
    _onShowAdFailed = {};
    _onShowAdCompleted = {};
    if (onFail) {
        onFail();
    }
    for (const PostponedShow& show : postponed) {
        if (show.onFail) {
            show.onFail();
        }
    }
}

void BaseAdTypeProvider::OnShowAdCompleted() {
    common::Log::log("BaseAdTypeProvider:OnShowAdCompleted");
    // Emptied before the call, so a show requested from inside the callback keeps its own
    // callbacks, and a second completion finds nothing to run.
    common::Action<> onComplete = std::move(_onShowAdCompleted);
    _onShowAdCompleted = {};
    // A request that completed can no longer fail.
    _onShowAdFailed = {};
    if (onComplete) {
        onComplete();
    }
}

} // namespace ov::ads
