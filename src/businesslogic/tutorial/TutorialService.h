/*
 * Offers two events, for the start and the end of the tutorial, which callers raise through
 * StartTutorial and EndTutorial. The two are independent: no state records that a start came
 * before an end.
 */
#pragma once

#include "businesslogic/tutorial/ITutorialService.h"
#include "common/event/Event.h"
#include "common/locator/ILocator.h"

#include <memory>

namespace ov::businesslogic {

// Registered at start-up under its own class while the tutorial is not passed.
class TutorialService : public ITutorialService {
public:
    explicit TutorialService(std::shared_ptr<common::ILocator> locator);

    common::IEvent<>& OnTutorialStart() override { return _onTutorialStart; }
    common::IEvent<>& OnTutorialEnd() override { return _onTutorialEnd; }
    void StartTutorial() override;
    void EndTutorial() override;

    std::shared_ptr<common::ILocator> GetLocator() const override { return _locator.lock(); }
    void SetLocator(std::shared_ptr<common::ILocator> locator) override { _locator = locator; }

private:
    // A start raised while this has no subscribers is dropped, not kept for later.
    common::Event<> _onTutorialStart;
    common::Event<> _onTutorialEnd;
    std::weak_ptr<common::ILocator> _locator;
};

} // namespace ov::businesslogic
