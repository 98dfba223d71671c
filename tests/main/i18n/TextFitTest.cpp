#include "businesslogic/i18n/II18nService.h"
#include "businesslogic/i18n/ILocaleService.h"
#include "businesslogic/service/IDateTimeService.h"
#include "businesslogic/service/ISceneLoadingService.h"
#include "engine/automation/InputCommands.h"
#include "engine/platform/ClockScriptCommands.h"
#include "engine/platform/ScriptRunner.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "main/level/controller/LevelAutomation.h"
#include "main/level/controller/LevelController.h"
#include "main/level/controller/LevelGame.h"
#include "main/level/controller/LevelScene.h"
#include "main/meta/MetaAutomation.h"
#include "main/windows/FitToCanvas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

// Every text of the game is translated and fits its widget in every language on the smallest screen the game
// supports: the script walks the garden, its windows and cards, a warning and a level, and at each stop every
// text shown is looked up in the table (a key shown as such is a text left untranslated) and measured with
// the real font. A widget that shows one of a family of content texts (the ingredients'
// titles, the recipes' descriptions, ...) is measured with every text of that family, so the longest one
// counts even when the walk does not happen to show it.
namespace ov::main {
namespace {

// The screens the game is laid out for: the smallest phone (texts rasterised at a third of their reference
// size, where rounding makes them relatively widest), a middling one, a tall 20:9 one and a landscape window.
struct Screen {
    const char* name;
    engine::ScreenInfo info;
};
const Screen SCREENS[] = {
    {"360x640", {360, 640, 360, 640, 160.0f}},
    {"540x960", {540, 960, 540, 960, 240.0f}},
    {"1080x2400", {1080, 2400, 1080, 2400, 400.0f}},
    {"1280x720", {1280, 720, 1280, 720, 160.0f}},
};
constexpr const char* CHECK_COMMAND = "check-texts";
// The first bush of a new garden is still growing, so its card cannot start the level.
constexpr const char* START_LEVEL_COMMAND = "start-level";
// The level's bush regrows for a while afterwards, so its card shows the countdown and the ad button.
constexpr const char* SPEND_BUSH_COMMAND = "spend-bush";
constexpr double SPENT_BUSH_SECONDS = 600.0;

// Every window and card in each of its states: the refusal that offers the shop's free-gold window, a locked
// recipe's warning, the loading window and the test ad that a bush card's advertisement button leads to, the
// menu and its about window, both states of the bush card, the level and its result.
const char* const WALK =
    "wait 0.5\ncheck-texts\n"
    "tap-object StorageButton\nwait 0.6\ncheck-texts\ntap-object Storage/CloseButton\nwait 0.6\n"
    "tap-object ShopButton\nwait 0.6\ncheck-texts\n"
    "tap-object Product.SugarPack\nwait 0.6\ncheck-texts\ntap-object BuyButton\nwait 1.6\ncheck-texts\n"
    "tap-object Product.TallBlueberryBushSeedling\nwait 0.6\ncheck-texts\ntap-object BuyButton\nwait 0.6\n"
    "check-texts\ntap-object ActionButton\nwait 0.6\ncheck-texts\ntap-object RewardedGold/CloseButton\nwait "
    "0.6\n"
    "tap-object ProductCard/CloseButton\nwait 0.6\n"
    "tap-object Shop/CloseButton\nwait 0.6\n"
    "tap-object RecipesButton\nwait 0.6\ncheck-texts\n"
    "tap-object Recipe.BlueberryLemonade\nwait 0.6\ncheck-texts\n"
    "tap-object RecipeCard/CloseButton\nwait 0.6\n"
    "tap-object Recipe.CherryCompote\nwait 0.6\ncheck-texts\ntap-object Warning/ActionButton\nwait 0.6\n"
    "tap-object RecipeList/CloseButton\nwait 0.6\n"
    "tap-object MenuButton\nwait 0.6\ncheck-texts\ntap-object AboutButton\nwait 0.6\ncheck-texts\n"
    "tap-object About/CloseButton\nwait 0.6\n"
    "tap-bush 0\nwait 0.6\ncheck-texts\nstart-level\nwait 1.5\ncheck-texts\nwait 3\ncheck-texts\n"
    "tap-object MenuButton\nframes 24\ntap-object ExitButton\nwait 0.3\ncheck-texts\nwait 2\ncheck-texts\n"
    "spend-bush\ntap-object ResultButton\nwait 2\ntap-bush 0\nwait 0.6\ncheck-texts\ntap-object "
    "AdButton\nwait 0.3\n"
    "check-texts\nwait 1.5\ncheck-texts\n";

struct Overflow {
    std::string object;
    std::string text;
    std::string problem;
};

class TextFitTest : public ::testing::TestWithParam<std::tuple<std::string, Screen>> {
protected:
    void SwitchTo(const std::string& locale) {
        const auto locator = game.AppLocator();
        locator->Get<businesslogic::ILocaleService>()->SwitchLocale(locale);
        const auto sceneLoading = locator->Get<businesslogic::ISceneLoadingService>();
        sceneLoading->UpdateProcesses(*locator);
        sceneLoading->LoadMainMenu();
        game.RunUntil([this] { return !game.Loading(); });
    }

    // The keys whose texts take turns in one widget.
    std::vector<std::vector<std::string>> Families() const {
        const GameContent& content = game.app->Content();
        std::vector<std::string> titles;
        std::vector<std::string> descriptions;
        for (const auto& berry : content.berries) {
            titles.push_back(berry->Title());
            descriptions.push_back(berry->Description());
        }
        for (const auto& ingredient : content.ingredients) {
            titles.push_back(ingredient->Title());
            descriptions.push_back(ingredient->Description());
        }
        std::vector<std::string> bushTitles;
        std::vector<std::string> bushDescriptions;
        for (const auto& bush : content.bushes) {
            bushTitles.push_back(bush->Title());
            bushDescriptions.push_back(bush->Description());
        }
        std::vector<std::string> recipeTitles;
        std::vector<std::string> recipeDescriptions;
        for (const auto& recipe : content.recipes) {
            recipeTitles.push_back(recipe->Title());
            recipeDescriptions.push_back(recipe->Description());
        }
        // The one warning window shows each of these; the walk opens it for one.
        const std::vector<std::string> warnings = {
            "warning..message",          "warning.nogardenspace.message", "warning.nogold.message",
            "warning.notready.message",  "warning.recipe.closed.message", "warning.recipe.locked.message",
            "warning.save.lost.message", "warning.save.restored.message"};
        return {titles,       descriptions,       bushTitles, bushDescriptions,
                recipeTitles, recipeDescriptions, warnings};
    }

    static std::string PathOf(const engine::GameObject& object) {
        std::string path = object.Name();
        for (const engine::Transform* parent = object.transform().Parent(); parent != nullptr;
             parent = parent->Parent()) {
            path.insert(0, parent->gameObject().Name() + "/");
        }
        return path;
    }

    // The widget's own measure of a text: wrapped to its width, shrunk where the widget may shrink it.
    static std::string Problem(engine::Text& widget, const std::string& text) {
        const std::string shown = widget.GetText();
        widget.SetText(text);
        std::ostringstream problem;
        if (!widget.Fits()) {
            const engine::RectTransform& rect = widget.rectTransform();
            const glm::ivec2 needs = widget.RasterSize();
            problem << widget.LineCount() << " lines of " << needs.x << " x " << needs.y << " px at size "
                    << widget.DrawnFontSize() << ", the widget has " << rect.Size().x * rect.CanvasScale()
                    << " x " << rect.Size().y * rect.CanvasScale();
        }
        widget.SetText(shown);
        return problem.str();
    }

    // Texts of one window (or of the bottom bar, the level's screen, ...) are drawn side by side: two of them
    // that cross each other are unreadable. A window over another part of the screen hides what is below.
    static std::string LayerOf(const std::string& path) {
        const std::size_t first = path.find('/');
        const std::size_t second = first == std::string::npos ? first : path.find('/', first + 1);
        return path.substr(0, second);
    }

    // What is seen of a text: a list's viewport clips the entries scrolled out of it.
    static engine::ScreenRect VisibleRect(engine::Text& widget) {
        return Clipped(widget.DrawnScreenRect(), widget.transform());
    }

    static engine::ScreenRect Clipped(engine::ScreenRect rect, const engine::Transform& object) {
        for (const engine::Transform* at = &object; at != nullptr; at = at->Parent()) {
            if (at->gameObject().GetComponent<engine::RectMask2D>() != nullptr) {
                rect = engine::Intersect(rect, engine::RectTransform::Of(at->gameObject()).GetScreenRect());
            }
        }
        return rect;
    }

    static bool Crosses(const engine::ScreenRect& a, const engine::ScreenRect& b) {
        constexpr float SLACK = 1.0f;
        return a.w > 0.0f && a.h > 0.0f && b.w > 0.0f && b.h > 0.0f && a.x + a.w > b.x + SLACK &&
               b.x + b.w > a.x + SLACK && a.y + a.h > b.y + SLACK && b.y + b.h > a.y + SLACK;
    }

    static bool Inside(const engine::ScreenRect& inner, const engine::ScreenRect& outer) {
        constexpr float SLACK = 1.0f;
        return inner.x >= outer.x - SLACK && inner.y >= outer.y - SLACK &&
               inner.x + inner.w <= outer.x + outer.w + SLACK &&
               inner.y + inner.h <= outer.y + outer.h + SLACK;
    }

    // A text stays in its box (the nearest picture behind it that holds its middle: a button, an entry, a
    // card) and clear of the buttons beside it (a close badge, the bar's buttons).
    void CheckBoxes(const std::vector<engine::Text*>& shown) {
        std::vector<engine::Button*> buttons;
        for (engine::Button* button : game.engine.FindObjectsOfType<engine::Button>()) {
            if (button->gameObject().GetComponent<engine::Image>() != nullptr) {
                buttons.push_back(button);
            }
        }
        for (engine::Text* text : shown) {
            const engine::ScreenRect drawn = VisibleRect(*text);
            if (drawn.w <= 0.0f || drawn.h <= 0.0f) {
                continue;
            }
            const std::string path = PathOf(text->gameObject());
            const glm::vec2 middle{drawn.x + drawn.w * 0.5f, drawn.y + drawn.h * 0.5f};
            for (const engine::Transform* at = text->transform().Parent(); at != nullptr; at = at->Parent()) {
                if (at->gameObject().GetComponent<engine::Image>() == nullptr) {
                    continue;
                }
                const engine::ScreenRect box = engine::RectTransform::Of(at->gameObject()).GetScreenRect();
                if (!box.Contains(middle.x, middle.y)) {
                    continue;
                }
                if (!Inside(drawn, box) && _seen.insert(path + "|box").second) {
                    _overflows.push_back(
                        {path, text->GetText(), "leaves its box " + PathOf(at->gameObject())});
                }
                break;
            }
            for (engine::Button* button : buttons) {
                bool own = false;
                for (const engine::Transform* at = &text->transform(); at != nullptr; at = at->Parent()) {
                    own = own || &at->gameObject() == &button->gameObject();
                }
                if (own || LayerOf(path) != LayerOf(PathOf(button->gameObject()))) {
                    continue;
                }
                const engine::ScreenRect rect = Clipped(
                    engine::RectTransform::Of(button->gameObject()).GetScreenRect(), button->transform());
                if (Crosses(drawn, rect) &&
                    _seen.insert(path + "|button|" + PathOf(button->gameObject())).second) {
                    std::ostringstream where;
                    where << "runs under " << PathOf(button->gameObject()) << " at " << rect.x << ","
                          << rect.y << " " << rect.w << "x" << rect.h << " (text at " << drawn.x << ","
                          << drawn.y << " " << drawn.w << "x" << drawn.h << ")";
                    _overflows.push_back({path, text->GetText(), where.str()});
                }
            }
        }
    }

    // Every window shown stands inside the screen, and a card reads at the size it has on a phone of the
    // screen's shorter side (a landscape screen does not shrink it to a column of the screen's height).
    void CheckWindows(engine::Engine& engine) {
        const engine::ScreenInfo screen = engine::UiScreen(engine);
        const auto width = static_cast<float>(screen.pixelWidth);
        const auto height = static_cast<float>(screen.pixelHeight);
        for (engine::Image* box : engine.FindObjectsOfType<engine::Image>()) {
            engine::GameObject& object = box->gameObject();
            const bool panel = object.GetComponent<FitToCanvas>() != nullptr;
            const bool card = object.Name() == "Window";
            if ((!panel && !card) || !object.ActiveInHierarchy()) {
                continue;
            }
            const engine::ScreenRect rect = engine::RectTransform::Of(object).GetScreenRect();
            if (rect.x < -1.0f || rect.y < -1.0f || rect.x + rect.w > width + 1.0f ||
                rect.y + rect.h > height + 1.0f) {
                _overflows.push_back({PathOf(object), "", "leaves the screen"});
            }
            if (card && rect.w < 0.75f * std::min(width, height)) {
                _overflows.push_back({PathOf(object), "", "a narrow card on this screen"});
            }
        }
    }

    void CheckOverlaps(const std::vector<engine::Text*>& shown) {
        for (std::size_t i = 0; i < shown.size(); ++i) {
            const std::string path = PathOf(shown[i]->gameObject());
            const engine::ScreenRect a = VisibleRect(*shown[i]);
            for (std::size_t j = i + 1; j < shown.size(); ++j) {
                const std::string other = PathOf(shown[j]->gameObject());
                if (LayerOf(path) != LayerOf(other)) {
                    continue;
                }
                const engine::ScreenRect b = VisibleRect(*shown[j]);
                const bool crosses = Crosses(a, b);
                std::string pair = path;
                pair.append("|over|").append(other);
                if (crosses && _seen.insert(pair).second) {
                    std::string problem = "crosses ";
                    problem.append(other).append(" (\"").append(shown[j]->GetText()).append("\")");
                    _overflows.push_back({path, shown[i]->GetText(), problem});
                }
            }
        }
    }

    void CheckTexts(engine::Engine& engine) {
        std::vector<engine::Text*> drawn;
        const auto texts = game.AppLocator()->Get<businesslogic::II18nService>();
        std::map<std::string, const std::vector<std::string>*> familyOf;
        for (const auto& family : _families) {
            for (const std::string& key : family) {
                familyOf[texts->GetLocalizedTextByKey(key)] = &family;
            }
        }
        for (engine::Text* widget : engine.FindObjectsOfType<engine::Text>()) {
            const std::string shown = widget->GetText();
            if (shown.empty()) {
                continue;
            }
            ++_checked;
            if (widget->DrawColor().a > 0.01f) {
                drawn.push_back(widget);
            }
            // A widget that shows a key of the table whose text differs has skipped the translation (a
            // product's line adds its quantity: "Sugar x 100").
            const std::string shownKey = std::regex_replace(shown, std::regex(" x [0-9]+$"), "");
            const std::string translated = texts->GetLocalizedTextByKey(shownKey);
            if (translated != shownKey && translated != "[" + shownKey + "]" &&
                _seen.insert(PathOf(widget->gameObject()) + "|key|" + shown).second) {
                _overflows.push_back(
                    {PathOf(widget->gameObject()), shown, "shows the key, not \"" + translated + "\""});
            }
            std::vector<std::string> candidates{shown};
            if (const auto family = familyOf.find(shown); family != familyOf.end()) {
                for (const std::string& key : *family->second) {
                    candidates.push_back(texts->GetLocalizedTextByKey(key));
                }
            }
            for (const std::string& text : candidates) {
                const std::string problem = Problem(*widget, text);
                if (!problem.empty() && _seen.insert(PathOf(widget->gameObject()) + "|" + text).second) {
                    _overflows.push_back({PathOf(widget->gameObject()), text, problem});
                }
            }
        }
        CheckOverlaps(drawn);
        CheckBoxes(drawn);
        CheckWindows(engine);
    }

    testing::LevelGame game;
    std::vector<std::vector<std::string>> _families;
    std::vector<Overflow> _overflows;
    std::set<std::string> _seen;
    int _checked = 0;
};

TEST_P(TextFitTest, EveryTextFitsItsWidget) {
    const auto& [locale, screen] = GetParam();
    game.engine.GetSystem<engine::RenderSystem>()->SetScreen(screen.info);
    SwitchTo(locale);
    _families = Families();

    std::ostringstream out;
    auto& runner = game.engine.AddSystem(std::make_unique<engine::ScriptRunner>(out));
    engine::RegisterClockScriptCommands(runner);
    engine::RegisterInputCommands(runner);
    MetaAutomation::Register(runner);
    LevelAutomation::Register(runner);
    runner.RegisterInstantCommand(CHECK_COMMAND, 0,
                                  [this](engine::Engine& engine, const engine::ScriptArgs&) {
                                      CheckTexts(engine);
                                      return engine::ScriptResult::object();
                                  });
    runner.RegisterInstantCommand(START_LEVEL_COMMAND, 0, [this](engine::Engine&, const engine::ScriptArgs&) {
        LevelStart::Load(*game.AppLocator(), testing::LevelGame::BLUEBERRY_BUSH);
        return engine::ScriptResult::object();
    });
    runner.RegisterInstantCommand(
        SPEND_BUSH_COMMAND, 0, [this](engine::Engine& engine, const engine::ScriptArgs&) {
            const LevelController* level = LevelScene::Find(engine);
            if (level == nullptr || level->BushData() == nullptr) {
                throw engine::ScriptError("spend-bush needs the level");
            }
            level->BushData()->SetRestoringTime(
                game.AppLocator()->Get<businesslogic::IDateTimeService>()->GetCurrentTimePlusSecondsPeriod(
                    SPENT_BUSH_SECONDS));
            return engine::ScriptResult::object();
        });
    std::istringstream script(WALK);
    runner.Load(script, "walk");
    runner.Begin(game.engine);
    ASSERT_TRUE(game.RunUntil([&] { return runner.Finished(); }));
    ASSERT_FALSE(runner.Failed()) << out.str();
    EXPECT_EQ(out.str().find("no-target"), std::string::npos) << out.str();
    EXPECT_GT(_checked, 100);

    for (const Overflow& overflow : _overflows) {
        ADD_FAILURE() << overflow.object << ": \"" << overflow.text << "\": " << overflow.problem;
    }
}

INSTANTIATE_TEST_SUITE_P(LocalesAndScreens, TextFitTest,
                         ::testing::Combine(::testing::Values("en", "de"), ::testing::ValuesIn(SCREENS)),
                         [](const ::testing::TestParamInfo<std::tuple<std::string, Screen>>& param) {
                             return std::get<0>(param.param) + "_" + std::get<1>(param.param).name;
                         });

} // namespace
} // namespace ov::main
