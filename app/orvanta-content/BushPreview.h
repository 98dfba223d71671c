#pragma once

#include <memory>
#include <ostream>
#include <string>

namespace ov::main {

class BushSO;
struct GameContent;
struct Picture;

// The author's bush command: assembles one bush type offscreen, framed as the level frames it, and takes its
// picture. Every call assembles anew, so two previews of one bush differ in their parts' choice and turn.
class BushPreview {
public:
    static constexpr int WIDTH = 540;
    static constexpr int HEIGHT = 960;
    // Frames allowed for the template and its parts to load.
    static constexpr int MAX_FRAMES = 30;

    // The bush asset named by its asset name ("CherryBush"), its BushTypeID ("CHERR") or its EntityID
    // ("1005"); null when no bush has that identity.
    static std::shared_ptr<BushSO> FindBush(const GameContent& content, const std::string& id);

    // Throws std::runtime_error with the reason when the bush is unknown or cannot be assembled or drawn.
    static Picture Render(const std::string& assetsRoot, const std::string& bushId);
    // Renders and writes a PNG; 0 when written, 1 with the reason on err otherwise.
    static int Run(const std::string& assetsRoot, const std::string& bushId, const std::string& path,
                   std::ostream& out, std::ostream& err);
};

} // namespace ov::main
