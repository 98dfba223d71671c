#pragma once

#include "common/locator/LocatorSource.h"
#include "engine/core/Component.h"

#include <utility>

namespace engine {
class GameObject;
} // namespace engine

namespace ov::main {

// The Back key (Escape on a desktop, the phone's back key), by the one rule for what is on top: it closes the
// top window as its close badge would, else closes an open menu, else opens the menu; in the level it opens
// the menu. A window without a badge (the privacy notice, the ad-tracking question, an ad still counting
// down) and any window while a tutorial step is on screen stay as they are.
class BackNavigation : public engine::Component {
public:
    explicit BackNavigation(common::LocatorSource appLocator) : _appLocator(std::move(appLocator)) {}

    static BackNavigation& Create(engine::GameObject& appObject, common::LocatorSource appLocator);

    // What one press of Back does now.
    void Back();

protected:
    void Start() override;

private:
    common::LocatorSource _appLocator;
};

} // namespace ov::main
