/*
 * Lets automation scripts see and tap the garden's bushes. Register adds a state provider and a
 * tap command to the script runner. Both rest on Bushes, which walks the garden's data, finds each
 * bush's live view and projects it to a screen point, so a script taps at the same point the state
 * reports. Nothing is kept between calls: the scene, camera and views are looked up each time.
 */
#include "main/meta/MetaAutomation.h"

#include "adapter/garden/GardenAdapter.h"
#include "engine/automation/TargetTap.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/platform/ScriptRunner.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "main/garden/BushCardView.h"
#include "main/garden/BushI18NReaderView.h"
#include "main/meta/MetaController.h"
#include "main/meta/MetaScene.h"

#include <memory>
#include <string>

namespace ov::main {

namespace {

std::shared_ptr<adapter::GardenAdapter> Garden(const MetaController& meta) {
    return meta.GetAdapter<adapter::GardenAdapter>();
}

} // namespace

void MetaAutomation::Register(engine::ScriptRunner& runner) {
    runner.RegisterStateProvider(STATE_KEY, [](engine::Engine& engine) { return DescribeState(engine); });
    runner.RegisterCommand(
        TAP_BUSH, [](const engine::ScriptArgs& args) -> std::unique_ptr<engine::IScriptCommand> {
            if (args.size() != 1) {
                throw engine::ScriptError("usage: tap-bush ENTITYID");
            }
            int entityID = 0;
            try {
                std::size_t used = 0;
                // stoi stops at the first character that does not fit, so "12abc" gives 12 with
                // used = 2 of 5 characters. The throw below turns that into the same script error
                // as text without a number or a number too large for int.
                entityID = std::stoi(args[0], &used);
                if (used != args[0].size()) {
                    throw std::invalid_argument(args[0]);
                }
            } catch (const std::exception&) {
                throw engine::ScriptError("tap-bush: the ENTITYID must be a whole number, not '" + args[0] +
                                          "'");
            }
            engine::ScriptResult fields;
            fields["entityID"] = entityID;
            // The command is made from its arguments alone, before any engine is at hand, so it
            // carries the id and finds the point when it is asked. No point is given while the
            // garden is absent or the bush is unknown, off screen or covered.
            return std::make_unique<engine::TargetTapCommand>(
                std::move(fields), [entityID](engine::Engine& engine) -> std::optional<glm::vec2> {
                    const MetaController* meta = MetaScene::Find(engine);
                    const auto target =
                        meta == nullptr ? std::nullopt : MetaAutomation::Find(engine, *meta, entityID);
                    return target && target->reachable ? std::optional(target->screenPoint) : std::nullopt;
                });
        });
}

// Lists the bushes that have a live view, in the order of the garden's data, including those that
// cannot be tapped now. The list is empty without a garden adapter, a main camera or an
// application context.
std::vector<MetaAutomation::BushOnScreen> MetaAutomation::Bushes(engine::Engine& engine,
                                                                 const MetaController& meta) {
    std::vector<BushOnScreen> bushes;
    const auto garden = Garden(meta);
    const engine::Camera* camera = engine::Camera::Main();
    const auto appContext =
        meta.Locator() == nullptr ? nullptr : meta.Locator()->Get<businesslogic::IAppContext>();
    if (garden == nullptr || camera == nullptr || appContext == nullptr) {
        return bushes;
    }
    engine::PressProbe presses(engine, *camera);
    for (const auto& [entityID, data] : appContext->GetMetaContext()->Garden()->BushesMetaData()) {
        const auto presenter = garden->GetBush(data);
        const auto view =
            presenter == nullptr ? nullptr : std::dynamic_pointer_cast<BushI18NReaderView>(presenter->View());
        // Data may exist for a bush with no presenter, with a view of another type or with a
        // destroyed view; none of these has a place on screen.
        if (view == nullptr || view->IsDestroyed()) {
            continue;
        }
        // The object's origin may lie at the edge of what takes the press, so the centre of the
        // box collider, turned from local into world space, is preferred when there is one.
        glm::vec3 middle = view->transform().Position();
        if (const auto* box = view->gameObject().GetComponent<engine::BoxCollider>()) {
            middle = view->transform().TransformPoint(box->Center());
        }
        BushOnScreen bush;
        bush.entityID = entityID;
        const glm::vec3 point = camera->WorldToScreenPoint(middle);
        bush.screenPoint = {point.x, point.y};
        const engine::ScreenInfo screen = camera->Screen();
        // A point behind the camera can still project inside the screen, hence the test of z. The
        // upper bounds are exclusive: at a width of 1080, x = 1079.5 is on screen and x = 1080 is
        // not.
        const bool onScreen = point.z > 0.0f && point.x >= 0.0f && point.y >= 0.0f &&
                              point.x < static_cast<float>(screen.pixelWidth) &&
                              point.y < static_cast<float>(screen.pixelHeight);
        // The probe is asked only for points on screen, and checks that a press there arrives at
        // this bush's own object and not at something else.
        bush.reachable = onScreen && presses.Reaches(bush.screenPoint, view->gameObject());
        bushes.push_back(bush);
    }
    return bushes;
}

std::optional<MetaAutomation::BushOnScreen> MetaAutomation::Find(engine::Engine& engine,
                                                                 const MetaController& meta, int entityID) {
    // Goes through the full list even for one id, so that its answer agrees with the reported
    // state.
    for (const BushOnScreen& bush : Bushes(engine, meta)) {
        if (bush.entityID == entityID) {
            return bush;
        }
    }
    return std::nullopt;
}

// Gives JSON null when there is no meta scene or garden adapter. If only the camera is missing the
// result is still an object, with an empty bush list, so a script can tell the two apart.
nlohmann::ordered_json MetaAutomation::DescribeState(engine::Engine& engine) {
    const MetaController* meta = MetaScene::Find(engine);
    const auto garden = meta == nullptr ? nullptr : Garden(*meta);
    if (garden == nullptr) {
        return nullptr;
    }
    nlohmann::ordered_json state;
    nlohmann::ordered_json bushes = nlohmann::ordered_json::array();
    for (const BushOnScreen& bush : Bushes(engine, *meta)) {
        bushes.push_back({{"entityID", bush.entityID},
                          {"x", bush.screenPoint.x},
                          {"y", bush.screenPoint.y},
                          {"reachable", bush.reachable}});
    }
    state["bushes"] = std::move(bushes);
    // Stays null unless a card is visible and has a model, so a hidden card does not report the
    // bush it last showed.
    nlohmann::ordered_json card = nullptr;
    const auto cardAdapter = garden->BushCard();
    const auto view =
        cardAdapter == nullptr ? nullptr : std::dynamic_pointer_cast<BushCardView>(cardAdapter->View());
    if (view != nullptr && !view->IsHidden() && cardAdapter->Model() != nullptr) {
        // The label counts only while its object is active; otherwise the timer is reported as an
        // empty string, not as the text left in it.
        const bool counting = view->timerText != nullptr && view->timerText->gameObject().ActiveSelf();
        card = {{"entityID", cardAdapter->Model()->MetaData()->EntityID()},
                {"playable", view->playButton != nullptr && view->playButton->gameObject().ActiveSelf()},
                {"timer", counting ? view->timerText->GetText() : std::string()}};
    }
    state["card"] = std::move(card);
    return state;
}

} // namespace ov::main
