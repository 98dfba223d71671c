#pragma once

#include "adapter/tutorial/ITutorialViewFactory.h"
#include "common/locator/ILocator.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Engine;
}

namespace ov::main {

class TutorialStepView;

// Creates step views from their templates through the asset loader and keeps one object per template for
// the rest of the run (until its scene goes). Lives in the application locator.
class TutorialViewFactory final : public adapter::ITutorialViewFactory {
public:
    TutorialViewFactory(const std::shared_ptr<common::ILocator>& locator, engine::Engine& engine);

    void CreateAsync(std::shared_ptr<data::ITutorialStepEntity> data,
                     common::Action<std::shared_ptr<adapter::ITutorialStepView>> onViewCreated) override;
    data::OVVector3 GetFocusPosition(const data::ITutorialStepEntity& data) const override;
    bool SetViewTarget(adapter::ITutorialStepView& view,
                       const data::ITutorialStepEntity& data) const override;

    // The steps whose views were asked for in this run, in order: every step shown.
    const std::vector<int>& ShownSteps() const { return _shownSteps; }
    // The step a view was last given to; null for a view this factory did not make.
    std::shared_ptr<data::ITutorialStepEntity> StepOf(const TutorialStepView& view) const;
    // The views made and still alive, the one given to a step last first.
    std::vector<std::shared_ptr<TutorialStepView>> Views() const;

    // The factory of the application's locator; null when the tutorial was passed at start-up.
    static std::shared_ptr<TutorialViewFactory> Find(const common::ILocator& appLocator);
    // Whether a step's view is on screen now.
    static bool IsStepOnScreen(const common::ILocator& appLocator);

private:
    void Report(const std::shared_ptr<TutorialStepView>& view,
                const std::shared_ptr<data::ITutorialStepEntity>& data,
                const common::Action<std::shared_ptr<adapter::ITutorialStepView>>& onViewCreated);

    std::weak_ptr<common::ILocator> _locator;
    engine::Engine& _engine;
    std::map<std::string, std::weak_ptr<TutorialStepView>> _instances;
    struct Given {
        std::shared_ptr<data::ITutorialStepEntity> step;
        std::uint64_t order = 0;
    };
    std::map<const TutorialStepView*, Given> _stepOfView;
    std::uint64_t _givenCount = 0;
    std::vector<int> _shownSteps;
};

} // namespace ov::main
