#pragma once

#include "adapter/consent/IConsentView.h"
#include "adapter/contract/IViewFactory.h"
#include "common/event/Delegate.h"

#include <memory>
#include <optional>
#include <string>

namespace ov::adapter {

// Creates the consent panels from their view templates, one per request.
class IConsentViewFactory : public virtual IViewFactory<> {
public:
    // Instantiates the template on a later frame; an absent or unknown template never calls back.
    virtual void CreateAsync(const std::optional<std::string>& assetReference,
                             common::Action<std::shared_ptr<IConsentView>> onViewCreated) = 0;
    // Asks for ad-tracking consent; onComplete runs once the panel has been closed.
    virtual void CreateAdConsentView(common::Action<> onComplete) = 0;
    // Shows the privacy notice until it has been closed once; onComplete runs when it is (at once when it
    // was closed before).
    virtual void CreatePrivacyPolicyConsentView(common::Action<> onComplete) = 0;
};

} // namespace ov::adapter
