// A locale's text table through the game's path: the asset loader reads it from a text asset, the text
// factory turns it into the table, and every text is used as the screens use them: "{0}" fields filled,
// rich-text tags split into runs.
#include "FuzzTarget.h"

#include "businesslogic/save/JsonService.h"
#include "common/text/FormatError.h"
#include "common/text/TextFormat.h"
#include "data/locator/SimpleLocator.h"
#include "engine/core/AssetLoader.h"
#include "engine/core/Engine.h"
#include "engine/core/EngineLog.h"
#include "engine/ui/RichText.h"
#include "main/i18n/I18nFactory.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <random>
#include <string>

namespace {

using namespace ov;

constexpr const char* TABLE_KEY = "i18n/en.json";

class OneTableDatabase : public businesslogic::II18nDatabase<main::AssetReference> {
public:
    main::AssetReference GetI18nAsset(const std::string& locale) const override {
        return locale == "en" ? main::AssetReference(TABLE_KEY) : std::nullopt;
    }
};

// An engine whose asset folder holds nothing but the table under test.
class TextTableRig {
public:
    TextTableRig() {
        engine::EngineLog::SetStderrEnabled(false);
        std::random_device seed;
        _root = std::filesystem::temp_directory_path() /
                ("orvanta-fuzz-text-table-" + std::to_string(seed()) + std::to_string(seed()));
        std::filesystem::create_directories(_root / "i18n");
        _engine.assets().SetRootOverride(_root.string());
        _locator->Add<businesslogic::IJsonService>(std::make_shared<businesslogic::JsonService>());
    }
    ~TextTableRig() {
        std::error_code ignored;
        std::filesystem::remove_all(_root, ignored);
    }
    TextTableRig(const TextTableRig&) = delete;
    TextTableRig& operator=(const TextTableRig&) = delete;

    std::optional<data::I18nData> Load(const std::string& text) {
        std::ofstream(_root / TABLE_KEY, std::ios::binary | std::ios::trunc) << text;
        const auto factory = std::make_shared<main::I18nFactory>(
            _locator, std::make_shared<OneTableDatabase>(), _engine.assets());
        std::optional<data::I18nData> table;
        factory->CreateAsync("en", [&table](const data::I18nData& loaded) { table = loaded; });
        _engine.RunOneFrame();
        if (factory->GetLoadingState() != data::LoadingState::READY) {
            fuzz::Violated("the text table never became ready");
        }
        return table;
    }

private:
    std::filesystem::path _root;
    engine::Engine _engine;
    std::shared_ptr<data::SimpleLocator> _locator = std::make_shared<data::SimpleLocator>();
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static TextTableRig rig;
    const std::optional<data::I18nData> table = rig.Load(fuzz::InputText(data, size));
    if (!table) {
        return 0;
    }
    for (const data::OVStringPair& item : table->items) {
        try {
            common::Format(item.v, 12);
            common::Format(item.v, 2.5f);
        } catch (const common::FormatError&) {
            // Shown as written, with a warning.
        }
        engine::ParseRichText(item.v);
    }
    return 0;
}
