#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {
class Engine;
}

namespace ov::main {

struct GameContent;
class TestBushLoader;

// The developer's bush viewer (build index 3): one bush of the content at a time, turned by dragging, with
// buttons to assemble it anew, to show the next bush type and to go back to the garden.
class BushViewerScene {
public:
    static constexpr const char* LOADER_OBJECT_NAME = "TestBushLoader";
    static constexpr const char* REGENERATE_BUTTON = "RegenerateButton";
    static constexpr const char* NEXT_BUTTON = "NextBushButton";
    static constexpr const char* BACK_BUTTON = "BackButton";

    // The running application's content; null while there is none.
    using ContentSource = std::function<const GameContent*()>;

    static void Register(engine::Engine& engine, ContentSource content);
    // Needs the running application's content; the level's view templates are registered if missing.
    static TestBushLoader& Build(engine::Engine& engine, const ContentSource& content);
    // The bush template after current in the order given; the first one after the last or an unknown one.
    static std::string NextBush(const std::vector<std::string>& bushTemplates, const std::string& current);
};

} // namespace ov::main
