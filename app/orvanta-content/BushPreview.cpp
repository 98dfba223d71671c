/*
 * Turns a bush's identity into a PNG picture. Run calls Render, which loads the content below the
 * assets root, picks the bush with FindBush, assembles its core prefab in a LookStudio and
 * captures the result. Failures inside Render travel as exceptions, which Run turns into a line on
 * err and exit code 1; a failed PNG write reports through a string and ends the same way.
 */
#include "orvanta-content/BushPreview.h"

#include "data/enums/BushTypeID.h"
#include "engine/core/Engine.h"
#include "engine/render/PngFile.h"
#include "main/content/BushSmallSO.h"
#include "main/content/ContentLoader.h"
#include "main/content/GameContent.h"
#include "main/level/generator/BushGeneratorController.h"
#include "main/level/view/BushView.h"
#include "main/level/view/CameraController.h"
#include "main/level/view/LevelViewSettings.h"
#include "main/level/viewer/BushAssembly.h"
#include "main/level/viewer/LookStudio.h"

#include <optional>
#include <stdexcept>

namespace ov::main {

std::shared_ptr<BushSO> BushPreview::FindBush(const GameContent& content, const std::string& id) {
    for (const auto& bush : content.bushes) {
        // The first match in the content's order wins, whichever identity matched. The EntityID is
        // compared as decimal text, so "1005" finds bush 1005 but "01005" does not.
        if (bush->Name() == id || data::ToString(bush->BushType()) == id ||
            std::to_string(bush->EntityID()) == id) {
            return bush;
        }
    }
    return nullptr;
}

Picture BushPreview::Render(const std::string& assetsRoot, const std::string& bushId) {
    const GameContent content = ContentLoader(ContentLoader::DirectorySource(assetsRoot + "/content")).Load();
    const auto bush = FindBush(content, bushId);
    if (bush == nullptr) {
        throw std::runtime_error("no bush \"" + bushId + "\" in " + assetsRoot +
                                 "/content (give its name, BushTypeID or EntityID)");
    }
    const auto key = bush->GetAssetReference(data::AssetReferenceType::CORE_PREFAB);
    if (!key.has_value()) {
        throw std::runtime_error("the bush \"" + bushId + "\" has no core view");
    }
    LookStudio studio(WIDTH, HEIGHT, content, LevelViewSettings::Load(assetsRoot));
    bool ready = false;
    std::optional<std::string> failure;
    CameraController& framing = studio.Framing();
    // Both callbacks write to locals of this function by reference. If one has already fired when
    // Start returns, the loop below runs no frame.
    BushAssembly::Start(
        studio.Engine(), *key,
        [&](BushView& view) {
            const auto* generator = view.gameObject().GetComponent<BushGeneratorController>();
            framing.AdjustCameraOnTransform(generator->Bounds(), view.transform());
            ready = true;
        },
        [&](const std::string& reason) { failure = reason; });
    // Ends as soon as either callback has spoken, and after MAX_FRAMES (30) at the latest, so a
    // part that never arrives becomes an error instead of an endless wait.
    for (int frame = 0; frame < MAX_FRAMES && !ready && !failure.has_value(); ++frame) {
        studio.RunFrames(1);
    }
    // Tested before ready, so a reported reason wins over the general message below.
    if (failure.has_value()) {
        throw std::runtime_error(*failure);
    }
    if (!ready) {
        throw std::runtime_error("the bush \"" + bushId + "\" never finished assembling (a part is missing)");
    }
    // The camera is framed only in the ready callback, so one more frame runs with that framing in
    // place before the capture.
    studio.RunFrames(1);
    return studio.Capture();
}

int BushPreview::Run(const std::string& assetsRoot, const std::string& bushId, const std::string& path,
                     std::ostream& out, std::ostream& err) {
    Picture picture;
    try {
        picture = Render(assetsRoot, bushId);
    } catch (const std::exception& error) {
        err << "orvanta-content bush: " << error.what() << "\n";
        return 1;
    }
    std::string error;
    // The path is first touched here, after rendering has succeeded, so a failed preview leaves an
    // earlier picture as it was.
    if (!engine::PngFile::Write(path, picture.width, picture.height, picture.rgba.data(), &error)) {
        err << "orvanta-content bush: cannot write " << path << ": " << error << "\n";
        return 1;
    }
    out << "wrote " << path << " (" << picture.width << "x" << picture.height << ")\n";
    return 0;
}

} // namespace ov::main
