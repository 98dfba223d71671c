/*
 * Gathers the tutorial's progress and its visible step views into one JSON object. Whether it is
 * passed comes from the player's profile, the rest from the view factory, whose views are walked
 * once with hidden ones skipped.
 */
#include "main/tutorial/TutorialAutomation.h"

#include "businesslogic/profile/IPlayerProfileService.h"
#include "main/content/TutorialStepSO.h"
#include "main/tutorial/TutorialStepRecipeCardView.h"
#include "main/tutorial/TutorialStepView.h"
#include "main/tutorial/TutorialViewFactory.h"

namespace ov::main {

namespace {

// A recipe hint carries its cook button's tag itself; other views rely on their step's content,
// and null means that content names no tag.
nlohmann::ordered_json Target(const TutorialStepView& view, const data::ITutorialStepEntity& step) {
    if (const auto* hint = dynamic_cast<const TutorialStepRecipeCardView*>(&view)) {
        return hint->cookButtonTag;
    }
    const auto* asset = dynamic_cast<const TutorialStepSO*>(&step);
    if (asset == nullptr || asset->Focus().LookAtObjectTag().empty()) {
        return nullptr;
    }
    return asset->Focus().LookAtObjectTag();
}

} // namespace

nlohmann::ordered_json
TutorialAutomation::DescribeState(const common::ILocator& appLocator,
                                  const std::shared_ptr<data::ITutorialEntity>& tutorial) {
    const auto profile = appLocator.Get<businesslogic::IPlayerProfileService>();
    // A null tutorial counts as passed without asking the profile. The other defaults are the
    // answer when there is no view factory.
    nlohmann::ordered_json state = {{"passed", tutorial == nullptr || profile->IsTutorialPassed(*tutorial)},
                                    {"shown", nlohmann::ordered_json::array()},
                                    {"step", nullptr},
                                    {"blocking", false}};
    const auto factory = TutorialViewFactory::Find(appLocator);
    if (factory == nullptr) {
        return state;
    }
    state["shown"] = factory->ShownSteps();
    for (const auto& view : factory->Views()) {
        if (view->IsHidden()) {
            continue;
        }
        // One blocking view is enough: false, true, false gives true.
        state["blocking"] = state["blocking"].get<bool>() || view->IsBlocking();
        const auto step = factory->StepOf(*view);
        // The first visible view with a known step wins; later ones still count towards blocking.
        if (state["step"].is_null() && step != nullptr) {
            state["step"] = {
                {"id", step->EntityID()}, {"kind", view->Kind()}, {"target", Target(*view, *step)}};
        }
    }
    return state;
}

} // namespace ov::main
