#pragma once

#include "adapter/level/ITouchEventsObserver.h"
#include "common/event/Event.h"
#include "common/event/Receiver.h"

#include <glm/glm.hpp>

#include <memory>

namespace ov::main {

class FingerUpdate;

// The application's drag channel: republishes the finger-update component's deltas as (dx, dy, 0).
class TouchEventsObserver : public adapter::ITouchEventsObserver, public common::Receiver {
public:
    // Takes over the component's delta event: listeners that code added are removed, the template's stay.
    explicit TouchEventsObserver(FingerUpdate& fingerUpdate);

    common::IEvent<data::OVVector3>& OnPointerMove() override { return _onPointerMove; }

    // Dropped when nothing listens.
    void PointerMove(const glm::vec2& delta);

    std::shared_ptr<common::ILocator> GetLocator() const override { return _locator.lock(); }
    void SetLocator(std::shared_ptr<common::ILocator> locator) override { _locator = locator; }

private:
    common::Event<data::OVVector3> _onPointerMove;
    std::weak_ptr<common::ILocator> _locator;
};

} // namespace ov::main
