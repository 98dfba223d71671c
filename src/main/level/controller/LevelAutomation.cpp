/*
 * Lets a script watch and play a level: it publishes a JSON snapshot of the running level and
 * offers a command that taps a berry of a wanted state. Both rest on one scan that turns the
 * berries on the bush into screen positions with a reachability flag; the snapshot lists the whole
 * scan, while the tap takes the nearest reachable match. The level is looked up afresh on each
 * call and nothing is cached, so both also cope with there being no level.
 */
#include "main/level/controller/LevelAutomation.h"

#include "adapter/berry/IBerryAdapter.h"
#include "engine/automation/TargetTap.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/platform/ScriptRunner.h"
#include "engine/render/Camera.h"
#include "main/level/controller/LevelController.h"
#include "main/level/controller/LevelScene.h"
#include "main/level/view/BerryView.h"

#include <memory>

namespace ov::main {

namespace {

// Compares the text with the names data::ToString gives, the same names the snapshot prints. The
// match is exact, so a difference in case is refused, and NULL_ is not in the list and cannot be
// asked for.
std::optional<data::BerryStateType> ParseState(const std::string& text) {
    for (const auto state :
         {data::BerryStateType::FLOWER, data::BerryStateType::READY, data::BerryStateType::ROTTEN}) {
        if (data::ToString(state) == text) {
            return state;
        }
    }
    return std::nullopt;
}

} // namespace

void LevelAutomation::Register(engine::ScriptRunner& runner) {
    runner.RegisterStateProvider(STATE_KEY, [](engine::Engine& engine) { return DescribeState(engine); });
    runner.RegisterCommand(
        TAP_BERRY, [](const engine::ScriptArgs& args) -> std::unique_ptr<engine::IScriptCommand> {
            // Arguments are checked in the factory, so a wrong count or state throws before a tap
            // command is made.
            if (args.size() != 1) {
                throw engine::ScriptError("usage: tap-berry FLOWER|READY|ROTTEN");
            }
            const auto state = ParseState(args[0]);
            if (!state) {
                throw engine::ScriptError("tap-berry: the state must be FLOWER, READY or ROTTEN, not " +
                                          engine::ScriptToken(args[0]));
            }
            const data::BerryStateType wanted = *state;
            engine::ScriptResult fields;
            fields["state"] = data::ToString(wanted);
            // The berry is picked when the command's turn comes: berries change while the script runs.
            return std::make_unique<engine::TargetTapCommand>(
                std::move(fields), [wanted](engine::Engine& engine) -> std::optional<glm::vec2> {
                    // The level is found at tap time too; without one, or without a matching
                    // berry, the empty result tells the command that there is no target.
                    const LevelController* level = LevelScene::Find(engine);
                    const auto target =
                        level == nullptr ? std::nullopt : LevelAutomation::TapTarget(engine, *level, wanted);
                    return target ? std::optional(target->screenPoint) : std::nullopt;
                });
        });
}

const char* LevelAutomation::PhaseName(const LevelController& level) {
    switch (level.GetPhase()) {
    case LevelController::Phase::LOADING:
        return "loading";
    case LevelController::Phase::COUNTDOWN:
        return "countdown";
    case LevelController::Phase::PICKING:
        return "picking";
    case LevelController::Phase::RESULT:
        return "result";
    }
    // Reached only by a value outside the enum; it keeps every path returning a valid string.
    return "loading";
}

std::vector<LevelAutomation::BerryOnScreen> LevelAutomation::Berries(engine::Engine& engine,
                                                                     const LevelController& level) {
    std::vector<BerryOnScreen> berries;
    const auto context = level.LevelContext();
    const engine::Camera* camera = engine::Camera::Main();
    // The context is null until the controller's Awake has made it, and a scene may have no main
    // camera; either way there is nothing to project.
    if (context == nullptr || camera == nullptr) {
        return berries;
    }
    for (const auto& data : context->ActiveBerries().Field()) {
        const auto adapter = std::dynamic_pointer_cast<adapter::IBerryAdapter>(data);
        const auto view =
            adapter == nullptr ? nullptr : std::dynamic_pointer_cast<BerryView>(adapter->View());
        // A berry counts only once it has a live view with a state, since the lines below read
        // both.
        if (view == nullptr || view->IsDestroyed() || view->State() == nullptr) {
            continue;
        }
        BerryOnScreen berry;
        berry.state = view->State()->StateType();
        const glm::vec3 point = camera->WorldToScreenPoint(view->transform().Position());
        berry.screenPoint = {point.x, point.y};
        berry.depth = point.z;
        // Depth is tested first: a point behind the camera can still have x and y, but no press
        // there could mean this berry, so PressReaches is not asked.
        berry.reachable =
            point.z > 0.0f && engine::PressReaches(engine, *camera, berry.screenPoint, view->gameObject());
        berries.push_back(berry);
    }
    return berries;
}

std::optional<LevelAutomation::BerryOnScreen>
LevelAutomation::TapTarget(engine::Engine& engine, const LevelController& level, data::BerryStateType state) {
    std::optional<BerryOnScreen> best;
    for (const BerryOnScreen& berry : Berries(engine, level)) {
        // The strict comparison keeps the first of equals: with reachable matches at depths 6, 4
        // and 4 the second wins, and an unreachable one at 2 is passed over.
        if (berry.state == state && berry.reachable && (!best || berry.depth < best->depth)) {
            best = berry;
        }
    }
    return best;
}

nlohmann::ordered_json LevelAutomation::DescribeState(engine::Engine& engine) {
    const LevelController* level = LevelScene::Find(engine);
    // A controller can be found before its Awake has created the counter; that reads as JSON null,
    // the same as no level.
    if (level == nullptr || level->CounterService() == nullptr) {
        return nullptr;
    }
    const auto counter = level->CounterService();
    nlohmann::ordered_json state;
    state["phase"] = PhaseName(*level);
    state["quota"] = counter->TotalCount();
    state["emitted"] = counter->EmittedCount();
    state["active"] = counter->ActiveCount();
    state["collected"] = counter->CollectedCount();
    nlohmann::ordered_json berries = nlohmann::ordered_json::array();
    for (const BerryOnScreen& berry : Berries(engine, *level)) {
        berries.push_back({{"state", data::ToString(berry.state)},
                           {"x", berry.screenPoint.x},
                           {"y", berry.screenPoint.y},
                           {"reachable", berry.reachable}});
    }
    state["berries"] = std::move(berries);
    return state;
}

} // namespace ov::main
