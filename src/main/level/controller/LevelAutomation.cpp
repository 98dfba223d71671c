/*
 * Gives a script runner its view of the level: a state field, a berry-pixels command and a
 * tap-berry command that can turn the bush when no berry is in reach. All three find the level
 * through LevelScene::Find and get their berries from Berries, which projects each live berry view
 * through the main camera and tests whether a tap would pick it. TapTarget then narrows that list
 * to one berry. Nothing about the berries is kept between calls, so each answer reflects the
 * moment it is asked for.
 */
#include "main/level/controller/LevelAutomation.h"

#include "adapter/berry/IBerryAdapter.h"
#include "engine/automation/InputCommands.h"
#include "engine/automation/TargetTap.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/platform/ScriptRunner.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "main/level/controller/LevelController.h"
#include "main/level/controller/LevelScene.h"
#include "main/level/touch/BerryTouchTolerance.h"
#include "main/level/view/BerryView.h"

#include <memory>
#include <stdexcept>

namespace ov::main {

namespace {

// The match is exact and case-sensitive against the names data::ToString gives, the same ones the
// state line prints, so a script can feed a printed state back in. Other states, or "ready" in
// lower case, give nullopt.
std::optional<data::BerryStateType> ParseState(const std::string& text) {
    for (const auto state :
         {data::BerryStateType::FLOWER, data::BerryStateType::READY, data::BerryStateType::ROTTEN}) {
        if (data::ToString(state) == text) {
            return state;
        }
    }
    return std::nullopt;
}

// Taps the reachable berry of a state like tap-berry; with none reachable it turns the bush instead, by a
// drag across its middle, as a player looks round the bush for the next berry.
class TapBerryOrTurnCommand : public engine::IScriptCommand {
public:
    TapBerryOrTurnCommand(std::unique_ptr<engine::IScriptCommand> tap,
                          std::unique_ptr<engine::IScriptCommand> turn)
        : _tap(std::move(tap)), _turn(std::move(turn)) {}

    // Only a tap that ends at once with NO_TARGET leads to the turn. An empty result means the tap
    // is under way, and it is passed on like any other result.
    std::optional<engine::ScriptResult> Begin(engine::Engine& engine) override {
        auto out = _tap->Begin(engine);
        if (!out || out->value("result", "") != LevelAutomation::NO_TARGET) {
            return out;
        }
        // Set before the drag begins and never cleared, so each later Step goes to the drag and
        // not back to the finished tap.
        _turning = true;
        return Turned(_turn->Begin(engine));
    }

    std::optional<engine::ScriptResult> Step(engine::Engine& engine) override {
        return _turning ? Turned(_turn->Step(engine)) : _tap->Step(engine);
    }

private:
    // An empty result means the drag is still running and has to stay empty, or the command would
    // end early.
    std::optional<engine::ScriptResult> Turned(std::optional<engine::ScriptResult> drag) const {
        if (!drag) {
            return drag;
        }
        engine::ScriptResult out;
        out["result"] = "turned";
        // The drag's own fields are merged last, so one of the same name would replace what was
        // set above.
        out.update(*drag);
        return out;
    }

    std::unique_ptr<engine::IScriptCommand> _tap;
    std::unique_ptr<engine::IScriptCommand> _turn;
    bool _turning = false;
};

// Looks the drag up by name among the engine's input commands, so the turn goes through the same
// input as a scripted drag. A missing drag is a programming error, not a script error, hence
// logic_error.
engine::ScriptRunner::CommandFactory DragFactory() {
    for (auto& [name, factory] : engine::InputCommandFactories()) {
        if (name == "drag") {
            return factory;
        }
    }
    throw std::logic_error("the input commands have no drag");
}

} // namespace

void LevelAutomation::Register(engine::ScriptRunner& runner) {
    runner.RegisterStateProvider(STATE_KEY, [](engine::Engine& engine) { return DescribeState(engine); });
    runner.RegisterInstantCommand(BERRY_PIXELS, 0, [](engine::Engine& engine, const engine::ScriptArgs&) {
        return DescribePixels(engine);
    });
    runner.RegisterCommand(
        TAP_BERRY, [](const engine::ScriptArgs& args) -> std::unique_ptr<engine::IScriptCommand> {
            // One word is a plain tap and two need "turn" as the second: "READY" and "READY turn"
            // pass, while "READY left" or no word at all throws before a command is made.
            if (args.empty() || args.size() > 2 || (args.size() == 2 && args[1] != TURN)) {
                throw engine::ScriptError("usage: tap-berry FLOWER|READY|ROTTEN [turn]");
            }
            const auto state = ParseState(args[0]);
            if (!state) {
                throw engine::ScriptError("tap-berry: the state must be FLOWER, READY or ROTTEN, not " +
                                          engine::ScriptToken(args[0]));
            }
            // Captured by value below, because the lambda runs after this factory call has
            // returned.
            const data::BerryStateType wanted = *state;
            engine::ScriptResult fields;
            fields["state"] = data::ToString(wanted);
            // The berry is picked when the command's turn comes: berries change while the script runs.
            auto tap = std::make_unique<engine::TargetTapCommand>(
                std::move(fields), [wanted](engine::Engine& engine) -> std::optional<glm::vec2> {
                    // Outside the level there is no target, which the tap command handles just as
                    // it does a berry out of reach.
                    const LevelController* level = LevelScene::Find(engine);
                    const auto target =
                        level == nullptr ? std::nullopt : LevelAutomation::TapTarget(engine, *level, wanted);
                    return target ? std::optional(target->screenPoint) : std::nullopt;
                });
            if (args.size() == 1) {
                return tap;
            }
            // Looked up on the first use of "turn" and then reused; each command still asks the
            // factory for a drag of its own.
            static const engine::ScriptRunner::CommandFactory drag = DragFactory();
            return std::make_unique<TapBerryOrTurnCommand>(std::move(tap), drag(TURN_DRAG));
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
    // Reached only by a value outside the enum, since each phase returns above.
    return "loading";
}

std::vector<LevelAutomation::BerryOnScreen>
LevelAutomation::Berries(engine::Engine& engine, const LevelController& level, bool countPixels) {
    std::vector<BerryOnScreen> berries;
    const engine::Camera* camera = engine::Camera::Main();
    const auto* tolerance = level.gameObject().GetComponent<BerryTouchTolerance>();
    // Without a main camera nothing can be projected, so the list is empty and not an error.
    if (camera == nullptr) {
        return berries;
    }
    // Filled in step with berries, one look for each entry, because the pixel counts come back by
    // index.
    std::vector<const engine::GameObject*> looks;
    for (BerryView* view : level.BerryViews()) {
        // A view that has no state yet is left out of both lists.
        if (view->State() == nullptr) {
            continue;
        }
        BerryOnScreen berry;
        berry.state = view->State()->StateType();
        const BerryTouchTolerance::OnScreen screen = BerryTouchTolerance::Project(*camera, *view);
        berry.screenPoint = screen.centre;
        berry.depth = screen.depth;
        // Exactly what a tap on the drawn centre would pick.
        berry.reachable =
            screen.depth > 0.0f && tolerance != nullptr && tolerance->TapTarget(screen.centre) == view;
        berries.push_back(berry);
        looks.push_back(view->ShownLook());
    }
    // Without a render context the counts stay at -1, which keeps "not counted" apart from 0, a
    // berry fully hidden.
    auto* render = engine.GetSystem<engine::RenderSystem>();
    if (countPixels && render != nullptr && render->HasContext()) {
        const std::vector<std::size_t> pixels = render->CountVisiblePixels(engine, *camera, looks);
        for (std::size_t i = 0; i < berries.size(); ++i) {
            berries[i].visiblePixels = static_cast<int>(pixels[i]);
        }
    }
    return berries;
}

std::optional<LevelAutomation::BerryOnScreen>
LevelAutomation::TapTarget(engine::Engine& engine, const LevelController& level, data::BerryStateType state) {
    std::optional<BerryOnScreen> best;
    for (const BerryOnScreen& berry : Berries(engine, level)) {
        // The strict comparison keeps the first of equals: with reachable depths 4.0, 2.5 and 2.5
        // the second berry is chosen.
        if (berry.state == state && berry.reachable && (!best || berry.depth < best->depth)) {
            best = berry;
        }
    }
    return best;
}

// Unlike DescribeState this throws when there is no level or nothing to draw with, as a script
// asked for the pixels explicitly and must not mistake an empty list for an answer.
engine::ScriptResult LevelAutomation::DescribePixels(engine::Engine& engine) {
    const LevelController* level = LevelScene::Find(engine);
    auto* render = engine.GetSystem<engine::RenderSystem>();
    if (level == nullptr) {
        throw engine::ScriptError("berry-pixels: not in the level");
    }
    if (render == nullptr || !render->HasContext()) {
        throw engine::ScriptError("berry-pixels: nothing is drawn without a window or offscreen backend");
    }
    engine::ScriptResult out;
    out["phase"] = PhaseName(*level);
    nlohmann::ordered_json berries = nlohmann::ordered_json::array();
    for (const BerryOnScreen& berry : Berries(engine, *level, true)) {
        berries.push_back({{"state", data::ToString(berry.state)},
                           {"x", berry.screenPoint.x},
                           {"y", berry.screenPoint.y},
                           {"pixels", berry.visiblePixels}});
    }
    out["berries"] = std::move(berries);
    return out;
}

nlohmann::ordered_json LevelAutomation::DescribeState(engine::Engine& engine) {
    const LevelController* level = LevelScene::Find(engine);
    // The counter service is made partway through the controller's Awake, so a level found before
    // that is reported as null too.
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
    // Leaves countPixels off, so describing the state costs no extra drawing pass.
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
