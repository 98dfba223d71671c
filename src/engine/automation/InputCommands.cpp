/*
 * Turns script commands into synthetic finger and key events and finds where named objects lie on
 * the screen. A factory checks a line's arguments and builds a command; Begin then starts it and
 * Step carries it on, an empty optional meaning that it needs another step and a result ending it.
 * Press and release go out in separate calls, and the outcome is read one call later, once the
 * input system has handled them. Wrong arguments and targets that cannot be found end in a
 * ScriptError. FindScriptObject is the lookup by name behind tapping and scrolling.
 */
#include "engine/automation/InputCommands.h"

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>

namespace engine {

namespace {

// Down, move and up must carry the same finger number to count as one gesture.
constexpr int SCRIPT_FINGER = 0;
// Reference points far off the 1080x1920 screen still tap nothing; beyond this they would lose precision or
// overflow the float of a screen point.
constexpr double MAX_COORDINATE = 100000.0;
// Seven days, 604800 seconds; the drag factory's error message spells out the same number and has
// to change with it.
constexpr double MAX_DRAG_SECONDS = 7.0 * 24.0 * 3600.0;
// Keeps an error line short whatever the script holds: a word of 50 characters is shown as its
// first 40, then "...' (50 characters)".
constexpr std::size_t MAX_ECHOED_TOKEN = 40;

// Kept here rather than shared with the runner's helpers: input links below the platform library.
std::string Token(const std::string& word) {
    // Appended piece by piece: GCC 12 sees a false overlap in a chain of string additions.
    std::string quoted(1, '\'');
    quoted.append(word, 0, std::min(word.size(), MAX_ECHOED_TOKEN));
    if (word.size() > MAX_ECHOED_TOKEN) {
        quoted.append("...' (").append(std::to_string(word.size())).append(" characters)");
    } else {
        quoted.push_back('\'');
    }
    return quoted;
}

// Accepts only a whole, finite number. stod stops at the first character it cannot use, so "12px"
// parses as 12 with 2 of 4 characters used and is refused; "nan" and "inf" parse too and fall to
// isfinite. What stod throws, for "abc" or "1e999", is swallowed so that each bad word ends in the
// same message.
double Number(const ScriptArgs& args, std::size_t index, const std::string& name) {
    if (index >= args.size()) {
        throw ScriptError("missing " + name);
    }
    try {
        std::size_t used = 0;
        const double value = std::stod(args[index], &used);
        if (used == args[index].size() && std::isfinite(value)) {
            return value;
        }
    } catch (const std::exception&) {
    }
    throw ScriptError(name + " must be a number, not " + Token(args[index]));
}

float Coordinate(const ScriptArgs& args, std::size_t index, const std::string& name) {
    const double value = Number(args, index, name);
    // Compared as a double, before the narrowing to float could round the value.
    if (std::abs(value) > MAX_COORDINATE) {
        throw ScriptError(name + " must be from -100000 to 100000 (reference screen points), not " +
                          Token(args[index]));
    }
    return static_cast<float>(value);
}

// Demands the exact count, so the factories can index args afterwards without another check.
void ExpectArgs(const ScriptArgs& args, std::size_t count, const std::string& usage) {
    if (args.size() != count) {
        throw ScriptError("usage: " + usage);
    }
}

InputSystem& InputOf(Engine& engine) {
    auto* input = engine.GetSystem<InputSystem>();
    if (input == nullptr) {
        throw ScriptError("the engine has no input system");
    }
    return *input;
}

// Copies the outcome of the last pointer event handled, so it belongs after the frame that handled
// the release; any sooner and it would describe an earlier event.
void AddResult(ScriptResult& out, const EventSystem::PointerResult& result) {
    out["hit"] = result.kind;
    out["target"] = result.target;
    out["handler"] = result.handler;
    out["clicked"] = result.clicked;
    out["dragged"] = result.dragged;
}

// Press in the frame it begins, release one frame later, report once the release has been handled.
class TapCommand : public IScriptCommand {
public:
    // Finds the point when the command's turn comes; may add fields to the output line.
    using Resolve = std::function<glm::vec2(Engine&, ScriptResult&)>;
    TapCommand(Resolve resolve, ScriptResult fields)
        : _resolve(std::move(resolve)), _fields(std::move(fields)) {}

    std::optional<ScriptResult> Begin(Engine& engine) override {
        // The resolver gets _fields by reference and may add to it, as tap-object does with
        // "scrolled". It runs before the press, so when it throws no finger is left down.
        _point = _resolve(engine, _fields);
        InputOf(engine).InjectPointerDown(_point, SCRIPT_FINGER);
        return std::nullopt;
    }

    std::optional<ScriptResult> Step(Engine& engine) override {
        // The first Step lifts the finger at the very point where it went down; the second finds
        // _released set and reports.
        if (!_released) {
            InputOf(engine).InjectPointerUp(_point, SCRIPT_FINGER);
            _released = true;
            return std::nullopt;
        }
        ScriptResult out = _fields;
        out["x"] = _point.x;
        out["y"] = _point.y;
        AddResult(out, InputOf(engine).Events().LastResult());
        return out;
    }

private:
    Resolve _resolve;
    ScriptResult _fields;
    glm::vec2 _point{0.0f};
    bool _released = false;
};

// Scrolls in the frame its turn comes and reports at once; the next frame draws the list there.
class ScrollToCommand : public IScriptCommand {
public:
    explicit ScrollToCommand(std::string name) : _name(std::move(name)) {}

    std::optional<ScriptResult> Begin(Engine& engine) override {
        GameObject* object = FindScriptObject(engine, _name);
        if (object == nullptr) {
            throw ScriptError("no active object named '" + _name + "'");
        }
        // Both parts are needed: the scroll view to move, and the rectangle to say where the
        // object ends up.
        ScrollRect* scroll = ScrollRect::Holding(*object);
        auto* rect = object->GetComponent<RectTransform>();
        if (scroll == nullptr || rect == nullptr) {
            throw ScriptError("'" + _name + "' is not in a scroll view");
        }
        ScriptResult out;
        out["name"] = _name;
        out["list"] = scroll->gameObject().Name();
        // Scrolling comes before the offset and the centre are read, so both describe the list's
        // new place.
        out["scrolled"] = ScrollObjectIntoView(engine, *object);
        out["offset"] = scroll->ScrollOffset();
        const glm::vec2 centre = rect->ScreenCenter();
        out["x"] = centre.x;
        out["y"] = centre.y;
        return out;
    }

    // Begin either returns a result or throws, so there is no state to carry on; a Step would just
    // do the same work again.
    std::optional<ScriptResult> Step(Engine& engine) override { return Begin(engine); }

private:
    std::string _name;
};

// Presses at one point, moves in a straight line at a pace set by game time, releases at the other
// and reports one Step later. The number of moves depends on the frame rate, the path and the
// duration do not.
class DragCommand : public IScriptCommand {
public:
    DragCommand(glm::vec2 from, glm::vec2 to, double seconds) : _from(from), _to(to), _seconds(seconds) {}

    std::optional<ScriptResult> Begin(Engine& engine) override {
        // Both ends are converted once, with the screen as it is now, so the line stays fixed for
        // the whole drag.
        const ScreenInfo screen = UiScreen(engine);
        _fromPixels = ReferenceToScreen(screen, _from);
        _toPixels = ReferenceToScreen(screen, _to);
        _start = engine.time().TimeMicros();
        InputOf(engine).InjectPointerDown(_fromPixels, SCRIPT_FINGER);
        return std::nullopt;
    }

    std::optional<ScriptResult> Step(Engine& engine) override {
        InputSystem& input = InputOf(engine);
        if (_released) {
            ScriptResult out;
            out["from"] = {_fromPixels.x, _fromPixels.y};
            out["to"] = {_toPixels.x, _toPixels.y};
            out["seconds"] = _seconds;
            AddResult(out, input.Events().LastResult());
            return out;
        }
        const double elapsed = static_cast<double>(engine.time().TimeMicros() - _start) / 1e6;
        // The share of the way covered, held at 1 when a frame overshoots. For 2 seconds from x
        // 100 to x 300, 0.5 seconds in gives t = 0.25 and x = 150. A duration of 0 skips the
        // division and lands on the end in the first Step.
        const float t = _seconds <= 0.0 ? 1.0f : static_cast<float>(std::min(1.0, elapsed / _seconds));
        const glm::vec2 point = _fromPixels + (_toPixels - _fromPixels) * t;
        input.InjectPointerMove(point, SCRIPT_FINGER);
        // The move to the end has just gone out, so the release happens where the finger already
        // is. The result waits for the next Step, when the release has been handled.
        if (t >= 1.0f) {
            input.InjectPointerUp(point, SCRIPT_FINGER);
            _released = true;
        }
        return std::nullopt;
    }

private:
    glm::vec2 _from;
    glm::vec2 _to;
    double _seconds;
    glm::vec2 _fromPixels{0.0f};
    glm::vec2 _toPixels{0.0f};
    std::int64_t _start = 0;
    bool _released = false;
};

// Down in the frame its turn comes, up in the next, reported once the release has been handled; the keys
// take the window's road, so Escape and Back raise the input system's Back as a real key does.
class KeyCommand : public IScriptCommand {
public:
    KeyCommand(std::string name, SDL_Keycode key, SDL_Scancode scancode)
        : _name(std::move(name)), _key(key), _scancode(scancode) {}

    std::optional<ScriptResult> Begin(Engine& engine) override {
        InputOf(engine).Inject(Event(SDL_KEYDOWN));
        return std::nullopt;
    }

    std::optional<ScriptResult> Step(Engine& engine) override {
        if (!_released) {
            InputOf(engine).Inject(Event(SDL_KEYUP));
            _released = true;
            return std::nullopt;
        }
        return ScriptResult{{"name", _name}, {"frame", engine.time().FrameCount()}};
    }

private:
    // The event starts zeroed, so modifiers, repeat count and window number are all 0. The type
    // and the key state must agree, which is why both come from the one argument.
    SDL_Event Event(Uint32 type) const {
        SDL_Event event{};
        event.type = type;
        event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        event.key.keysym.sym = _key;
        event.key.keysym.scancode = _scancode;
        return event;
    }

    std::string _name;
    SDL_Keycode _key;
    SDL_Scancode _scancode;
    bool _released = false;
};

} // namespace

// Each axis scales by itself: on a 720x1280 screen the reference point (540, 960) becomes (360,
// 640). A screen of another shape stretches the two axes differently.
glm::vec2 ReferenceToScreen(const ScreenInfo& screen, const glm::vec2& referencePoint) {
    return {referencePoint.x * static_cast<float>(screen.pixelWidth) / Canvas::REFERENCE_WIDTH,
            referencePoint.y * static_cast<float>(screen.pixelHeight) / Canvas::REFERENCE_HEIGHT};
}

namespace {

// Every active object called `name` below `scope`, depth first in child order.
void CollectNamed(GameObject& scope, const std::string& name, std::vector<GameObject*>& out) {
    for (Transform* child : scope.transform().Children()) {
        GameObject& object = child->gameObject();
        // Skipping here drops the whole subtree, as nothing below an inactive object is active.
        if (object.IsDestroyed() || !object.ActiveInHierarchy()) {
            continue;
        }
        if (object.Name() == name) {
            out.push_back(&object);
        }
        // Goes on below a match as well, so an object nested in another of the same name is found
        // too, after the outer one.
        CollectNamed(object, name, out);
    }
}

// Keeps empty parts, so the caller can refuse them: "A//B" gives "A", "" and "B". Even an empty
// path yields one part, which makes front() on the result valid.
std::vector<std::string> SplitPath(const std::string& path) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t slash = path.find('/', start);
        parts.push_back(path.substr(start, slash == std::string::npos ? std::string::npos : slash - start));
        if (slash == std::string::npos) {
            return parts;
        }
        start = slash + 1;
    }
}

// Each candidate may hold the rest of the path; the first that does wins.
GameObject* Resolve(const std::vector<GameObject*>& candidates, const std::vector<std::string>& parts,
                    std::size_t next) {
    // The candidates already match the parts before `next`; with no part left, the first of them
    // is the answer, or nothing when the last search came back empty.
    if (next == parts.size()) {
        return candidates.empty() ? nullptr : candidates.front();
    }
    // A candidate without the rest of the path is passed over. For "Panel/Row" with two Panels,
    // where only the second holds a Row, the first gives an empty list and nullptr, and the loop
    // moves on to the second.
    for (GameObject* candidate : candidates) {
        std::vector<GameObject*> below;
        CollectNamed(*candidate, parts[next], below);
        if (GameObject* found = Resolve(below, parts, next + 1)) {
            return found;
        }
    }
    return nullptr;
}

} // namespace

GameObject* FindScriptObject(Engine& engine, const std::string& path) {
    const std::vector<std::string> parts = SplitPath(path);
    // An empty name, a leading or trailing slash and a doubled one all leave an empty part, and so
    // name nothing.
    if (std::any_of(parts.begin(), parts.end(), [](const std::string& part) { return part.empty(); })) {
        return nullptr;
    }
    std::vector<GameObject*> roots;
    // The first part is matched against all objects of the engine, not just those without a
    // parent, so a path may start at any depth.
    for (GameObject* object : engine.AllObjects()) {
        if (object->Name() == parts.front() && object->ActiveInHierarchy()) {
            roots.push_back(object);
        }
    }
    return Resolve(roots, parts, 1);
}

// False covers three cases: the object is in no scroll view, it is already in full view, or the
// list did not move.
bool ScrollObjectIntoView(Engine& engine, GameObject& object) {
    auto* rect = object.GetComponent<RectTransform>();
    ScrollRect* scroll = ScrollRect::Holding(object);
    if (rect == nullptr || scroll == nullptr) {
        return false;
    }
    // The list's entries may have changed since the last layout.
    if (auto* ui = engine.GetSystem<UISystem>()) {
        ui->UpdateLayout(engine);
    }
    // The visibility test comes first, so a list whose entry is already in full view is left where
    // it is.
    return !scroll->IsFullyVisible(*rect) && scroll->ScrollToVisible(*rect);
}

std::optional<glm::vec2> ScreenPointOfLink(Engine& engine, const std::string& name) {
    // A name shorter than the prefix compares unequal as well, so the substr below stays in range.
    if (name.compare(0, LINK_PREFIX.size(), LINK_PREFIX) != 0) {
        return std::nullopt;
    }
    const std::string link = name.substr(LINK_PREFIX.size());
    for (GameObject* object : engine.AllObjects()) {
        auto* text = object->GetComponent<Text>();
        if (text == nullptr || object->IsDestroyed() || !object->ActiveInHierarchy()) {
            continue;
        }
        for (const Text::LinkRect& area : text->LinkRects()) {
            // The identifier is compared whole, slashes included: "Link.terms/use" looks for
            // "terms/use". When several rectangles carry the link, the first one is taken.
            if (area.link == link) {
                return glm::vec2(area.rect.x + area.rect.w * 0.5f, area.rect.y + area.rect.h * 0.5f);
            }
        }
    }
    return std::nullopt;
}

// Objects win over links: the name is tried as a link only when no active object answers to it.
glm::vec2 ScreenPointOfObject(Engine& engine, const std::string& name) {
    GameObject* object = FindScriptObject(engine, name);
    if (object == nullptr) {
        if (const std::optional<glm::vec2> link = ScreenPointOfLink(engine, name)) {
            return *link;
        }
        throw ScriptError("no active object named " + Token(name));
    }
    if (auto* rect = object->GetComponent<RectTransform>()) {
        // A hidden card still has rectangles, but a tap at one of them would not reach it, so the
        // command fails with a reason instead.
        if (Canvas* card = rect->RootCanvas(); card != nullptr && !card->IsVisible()) {
            throw ScriptError("'" + name + "' is on a card that is not in front of the camera");
        }
        return rect->ScreenCenter();
    }
    Camera* camera = Camera::Main();
    if (camera == nullptr) {
        throw ScriptError("no camera to find " + Token(name) + " on screen");
    }
    const glm::vec3 point = camera->WorldToScreenPoint(object->transform().Position());
    // A point behind the camera can still project to an x and y that look usable; only the depth
    // in z tells the difference.
    if (point.z <= 0.0f) {
        throw ScriptError(Token(name) + " is behind the camera");
    }
    return {point.x, point.y};
}

// The factories check only what the line itself tells. Whatever depends on the engine, such as the
// screen size or the named object, is left to the command's own turn, because earlier commands may
// change it.
std::vector<std::pair<std::string, ScriptRunner::CommandFactory>> InputCommandFactories() {
    std::vector<std::pair<std::string, ScriptRunner::CommandFactory>> factories;
    factories.emplace_back("tap", [](const ScriptArgs& args) -> std::unique_ptr<IScriptCommand> {
        ExpectArgs(args, 2, "tap X Y");
        const glm::vec2 reference{Coordinate(args, 0, "X"), Coordinate(args, 1, "Y")};
        return std::make_unique<TapCommand>(
            [reference](Engine& engine, ScriptResult&) {
                return ReferenceToScreen(UiScreen(engine), reference);
            },
            ScriptResult{});
    });
    factories.emplace_back("drag", [](const ScriptArgs& args) -> std::unique_ptr<IScriptCommand> {
        ExpectArgs(args, 5, "drag X1 Y1 X2 Y2 SECONDS");
        const double seconds = Number(args, 4, "SECONDS");
        // Zero is allowed and makes a drag that jumps to its end.
        if (seconds < 0.0 || seconds > MAX_DRAG_SECONDS) {
            throw ScriptError("SECONDS must be from 0 to 604800 (7 days of game time)");
        }
        return std::make_unique<DragCommand>(glm::vec2(Coordinate(args, 0, "X1"), Coordinate(args, 1, "Y1")),
                                             glm::vec2(Coordinate(args, 2, "X2"), Coordinate(args, 3, "Y2")),
                                             seconds);
    });
    factories.emplace_back("tap-object", [](const ScriptArgs& args) -> std::unique_ptr<IScriptCommand> {
        ExpectArgs(args, 1, "tap-object NAME");
        const std::string& name = args[0];
        ScriptResult fields;
        fields["name"] = name;
        return std::make_unique<TapCommand>(
            [name](Engine& engine, ScriptResult& out) {
                GameObject* object = FindScriptObject(engine, name);
                // Scrolls before asking for the point, since scrolling moves the object. A link's
                // name finds no object here, so "scrolled" is false and the next line falls back
                // to the link.
                out["scrolled"] = object != nullptr && ScrollObjectIntoView(engine, *object);
                return ScreenPointOfObject(engine, name);
            },
            std::move(fields));
    });
    factories.emplace_back("scroll-to", [](const ScriptArgs& args) -> std::unique_ptr<IScriptCommand> {
        ExpectArgs(args, 1, "scroll-to NAME");
        return std::make_unique<ScrollToCommand>(args[0]);
    });
    factories.emplace_back("key", [](const ScriptArgs& args) -> std::unique_ptr<IScriptCommand> {
        ExpectArgs(args, 1, "key Escape|Back|Enter");
        if (args[0] == "Escape") {
            return std::make_unique<KeyCommand>(args[0], SDLK_ESCAPE, SDL_SCANCODE_ESCAPE);
        }
        // SDL reports the Back button of Android devices under this key.
        if (args[0] == "Back") {
            return std::make_unique<KeyCommand>(args[0], SDLK_AC_BACK, SDL_SCANCODE_AC_BACK);
        }
        if (args[0] == "Enter") {
            return std::make_unique<KeyCommand>(args[0], SDLK_RETURN, SDL_SCANCODE_RETURN);
        }
        throw ScriptError("NAME must be Escape, Back or Enter, not " + Token(args[0]));
    });
    return factories;
}

void RegisterInputCommands(ScriptRunner& runner) {
    for (auto& [name, factory] : InputCommandFactories()) {
        runner.RegisterCommand(name, std::move(factory));
    }
}

} // namespace engine
