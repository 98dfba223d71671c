// A content folder, given as a ContentFolderImage, through every loader that reads the content folder and
// the content checker. Content problems are reported, never thrown past the loaders' own error types.
#include "ContentFolderImage.h"
#include "FuzzTarget.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/EngineLog.h"
#include "main/audio/AudioContentLoader.h"
#include "main/content/ContentChecker.h"
#include "main/content/ContentLoader.h"
#include "main/garden/GardenViewSettings.h"
#include "main/level/view/LevelViewSettings.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace ov::main;

// Every clip key that names a WAV file gets one short clip, so the sound assets get past their clips.
std::shared_ptr<const engine::AudioClip> ShortClip(const std::string& key) {
    const std::string extension = ".wav";
    if (key.size() < extension.size() ||
        key.compare(key.size() - extension.size(), extension.size(), extension) != 0) {
        return nullptr;
    }
    return engine::AudioClip::FromPcm(key, std::vector<std::int16_t>{0, 0}, 1, 22050);
}

} // namespace

// Products log what they lack; thousands of inputs a second would drown the fuzzer's own lines.
extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
    engine::EngineLog::SetStderrEnabled(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const ov::fuzz::ContentFolderImage folder =
        ov::fuzz::ContentFolderImage::Parse(ov::fuzz::InputText(data, size));
    ContentReport report;
    const GameContent content = ContentLoader(folder.Source()).Load(report);
    // An empty text table makes the checker look up every text key the content names.
    ContentChecker::Check(content, ov::data::I18nData{}, "i18n/en.json", report);
    AudioContentLoader(folder.Source(), ShortClip).Load(report);
    const std::string viewsFile = "level/level_views.json";
    if (const std::optional<std::string> views = folder.File(viewsFile)) {
        try {
            LevelViewSettings::Parse(*views, viewsFile);
        } catch (const std::runtime_error&) {
            // The level's views name the file and the field of what is wrong.
        }
    }
    if (const std::optional<std::string> gardenViews = folder.File(GardenViewSettings::FILE)) {
        GardenViewSettings::Parse(*gardenViews, report);
    }
    report.Text();
    return 0;
}
