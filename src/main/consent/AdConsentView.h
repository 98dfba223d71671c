#pragma once

#include "data/enums/AdsTrackingConsentType.h"
#include "main/consent/ConsentView.h"

namespace ov::main {

// The ad-tracking panel: its action button accepts, its cancel button declines. Closed in any other way the
// choice stays undeclared.
class AdConsentView : public ConsentView {
public:
    static constexpr const char* MESSAGE_KEY = "ad";

    void Start() override;

    data::AdsTrackingConsentType ConsentResult() const { return _consentResult; }

private:
    void Answer(data::AdsTrackingConsentType result);

    data::AdsTrackingConsentType _consentResult = data::AdsTrackingConsentType::UNDECLARED;
};

} // namespace ov::main
