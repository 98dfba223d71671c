#pragma once

#include "data/enums/TriggerType.h"
#include "main/tutorial/TutorialStepView.h"

#include <string>

namespace engine {
class Text;
}

namespace ov::main {

// A short message in a banner that the step's trigger brings up; it shows again whenever its own trigger
// arrives and goes after a few seconds of real time.
class TutorialStepMessageView : public TutorialStepView {
public:
    data::TriggerType showOnTrigger = data::TriggerType::NULL_;
    engine::Text* message = nullptr;
    // The text key shown.
    std::string messageKey;
    double showSeconds = 3.0;

    const char* Kind() const override { return "message"; }

    void Show() override;
    std::optional<std::vector<std::shared_ptr<data::IOVTrigger>>> Triggers() override;
    void Update() override;

private:
    double _shownFor = 0.0;
};

} // namespace ov::main
