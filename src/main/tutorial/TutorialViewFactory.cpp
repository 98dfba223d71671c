/*
 * Turns a tutorial step into live views. CreateAsync goes through the step's asset keys, takes a
 * live view from _instances or has the asset loader make one, and passes it to Report, which notes
 * the step and a running number before the caller's callback runs. StepOf and Views read those
 * notes back. Views are held weakly, so readers must expect them to be gone, while the noted steps
 * are held by shared pointer.
 */
#include "main/tutorial/TutorialViewFactory.h"

#include "businesslogic/i18n/II18nService.h"
#include "data/entity/ILookAtTarget.h"
#include "engine/core/AssetLoader.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "main/content/TutorialStepSO.h"
#include "main/tutorial/TutorialStepView.h"

#include <algorithm>

namespace ov::main {

TutorialViewFactory::TutorialViewFactory(const std::shared_ptr<common::ILocator>& locator,
                                         engine::Engine& engine)
    : _locator(locator), _engine(engine) {}

void TutorialViewFactory::CreateAsync(
    std::shared_ptr<data::ITutorialStepEntity> data,
    common::Action<std::shared_ptr<adapter::ITutorialStepView>> onViewCreated) {
    if (data != nullptr) {
        // Noted before the checks below, so a step without asset keys counts as shown too.
        _shownSteps.push_back(data->EntityID());
    }
    const auto step = std::dynamic_pointer_cast<TutorialStepSO>(data);
    if (step == nullptr || step->GetAssetReferences().empty()) {
        // The caller still gets an answer, a null view, for a step that has nothing to build.
        if (onViewCreated) {
            onViewCreated(nullptr);
        }
        return;
    }
    // The keys are handled one by one, so a step with two keys can call onViewCreated twice.
    for (const std::string& key : step->GetAssetReferences()) {
        if (const auto found = _instances.find(key); found != _instances.end()) {
            const auto cached = found->second.lock();
            // A view can be marked destroyed while something still holds it, so a successful lock
            // alone is not enough to reuse it.
            if (cached != nullptr && !cached->IsDestroyed()) {
                Report(cached, data, onViewCreated);
                continue;
            }
            _instances.erase(found);
        }
        _engine.assets().InstantiateAsync(
            key, [this, key, data, onViewCreated](const engine::InstantiateResult& result) {
                if (!result.Succeeded()) {
                    return;
                }
                auto* component = result.object->GetComponent<TutorialStepView>();
                // Going through shared_from_this joins the component's existing ownership; a new
                // shared_ptr made from the raw pointer would delete it a second time.
                const auto view =
                    component == nullptr
                        ? nullptr
                        : std::dynamic_pointer_cast<TutorialStepView>(component->shared_from_this());
                if (view != nullptr) {
                    if (const auto locator = _locator.lock()) {
                        view->SetDataSource(locator->Get<businesslogic::II18nService>());
                    }
                    _instances[key] = view;
                }
                Report(view, data, onViewCreated);
            });
    }
}

// The number grows with the hand-overs, not with the views: A gets 1, B gets 2, and A given again
// gets 3 and so comes ahead of B in Views. A null view is not noted and uses up no number, but the
// callback still hears of it.
void TutorialViewFactory::Report(
    const std::shared_ptr<TutorialStepView>& view, const std::shared_ptr<data::ITutorialStepEntity>& data,
    const common::Action<std::shared_ptr<adapter::ITutorialStepView>>& onViewCreated) {
    if (view != nullptr) {
        _stepOfView[view.get()] = Given{data, ++_givenCount};
    }
    if (onViewCreated) {
        onViewCreated(view);
    }
}

// A fixed position wins; the tagged object is looked up only when the step has none.
data::OVVector3 TutorialViewFactory::GetFocusPosition(const data::ITutorialStepEntity& data) const {
    const auto* step = dynamic_cast<const TutorialStepSO*>(&data);
    if (step == nullptr) {
        return {};
    }
    if (const auto position = step->Focus().Position()) {
        return *position;
    }
    const engine::GameObject* object = _engine.FindObjectWithTag(step->Focus().LookAtObjectTag());
    if (object == nullptr) {
        return {};
    }
    const glm::vec3 world = object->transform().Position();
    return {world.x, world.y, world.z};
}

// True means the target was settled, which includes clearing it for a step without focus. The
// false returns come before any change, so the view keeps the target it had.
bool TutorialViewFactory::SetViewTarget(adapter::ITutorialStepView& view,
                                        const data::ITutorialStepEntity& data) const {
    auto* lookAt = dynamic_cast<data::ILookAtTarget<engine::GameObject*>*>(&view);
    const auto* step = dynamic_cast<const TutorialStepSO*>(&data);
    if (lookAt == nullptr || step == nullptr) {
        return false;
    }
    if (step->Focus().NoFocus) {
        lookAt->RemoveTarget();
        return true;
    }
    const std::string& tag = step->Focus().LookAtObjectTag();
    if (tag.empty()) {
        return false;
    }
    engine::GameObject* object = _engine.FindObjectWithTag(tag);
    if (object == nullptr) {
        return false;
    }
    lookAt->SetTarget(object);
    return true;
}

std::shared_ptr<data::ITutorialStepEntity> TutorialViewFactory::StepOf(const TutorialStepView& view) const {
    const auto found = _stepOfView.find(&view);
    return found == _stepOfView.end() ? nullptr : found->second.step;
}

std::shared_ptr<TutorialViewFactory> TutorialViewFactory::Find(const common::ILocator& appLocator) {
    // Registered only while the tutorial was not passed at start-up.
    for (const auto& locatable : appLocator.GetAll()) {
        if (auto factory = std::dynamic_pointer_cast<TutorialViewFactory>(locatable)) {
            return factory;
        }
    }
    return nullptr;
}

bool TutorialViewFactory::IsStepOnScreen(const common::ILocator& appLocator) {
    const auto factory = Find(appLocator);
    if (factory == nullptr) {
        return false;
    }
    const auto views = factory->Views();
    return std::any_of(views.begin(), views.end(), [](const auto& view) { return !view->IsHidden(); });
}

std::vector<std::shared_ptr<TutorialStepView>> TutorialViewFactory::Views() const {
    std::vector<std::shared_ptr<TutorialStepView>> views;
    for (const auto& [key, weak] : _instances) {
        if (auto view = weak.lock(); view != nullptr && !view->IsDestroyed()) {
            views.push_back(std::move(view));
        }
    }
    const auto order = [this](const std::shared_ptr<TutorialStepView>& view) {
        const auto found = _stepOfView.find(view.get());
        // Given numbers start at 1, so 0 puts a view without a note last.
        return found == _stepOfView.end() ? 0 : found->second.order;
    };
    // _instances runs in key order, so the views still need sorting by number: 1, 3, 2 becomes 3,
    // 2, 1.
    std::sort(views.begin(), views.end(),
              [&order](const auto& a, const auto& b) { return order(a) > order(b); });
    return views;
}

} // namespace ov::main
