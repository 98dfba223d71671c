#include "main/i18n/I18nFactory.h"

#include "engine/core/AssetLoader.h"
#include "engine/core/EngineLog.h"

#include <utility>

namespace ov::main {
namespace {

// Every item needs a text key and a text; anything else makes the table unusable.
data::I18nData ReadTable(const nlohmann::ordered_json& document) {
    data::I18nData table;
    for (const nlohmann::ordered_json& item : document.at("items")) {
        table.items.push_back({item.at("k").get<std::string>(), item.at("v").get<std::string>()});
    }
    return table;
}

} // namespace

I18nFactory::I18nFactory(const std::shared_ptr<common::ILocator>& locator,
                         std::shared_ptr<businesslogic::II18nDatabase<AssetReference>> database,
                         engine::AssetLoader& assets)
    : _jsonService(locator->Get<businesslogic::IJsonService>()), _database(std::move(database)),
      _assets(assets) {}

void I18nFactory::CreateAsync(const std::string& locale, AfterCreation afterCreation) {
    const AssetReference asset = _database->GetI18nAsset(locale);
    _loadingState = data::LoadingState::LOADING;
    const std::uint64_t request = ++_requests;
    if (!asset.has_value()) {
        engine::EngineLog::Error("No text table for locale \"" + locale + "\"");
        _loadingState = data::LoadingState::READY;
        return;
    }
    std::weak_ptr<I18nFactory> self = weak_from_this();
    _assets.LoadTextAsync(*asset, [self, request, afterCreation = std::move(afterCreation)](
                                      const engine::TextAssetResult& result) {
        const std::shared_ptr<I18nFactory> factory = self.lock();
        // A newer request (the player switched the language again) replaces this one: only the newest
        // table is handed on and ends the wait.
        if (factory != nullptr && request == factory->_requests) {
            factory->Complete(result.key, result.Succeeded(), result.text, afterCreation);
        }
    });
}

void I18nFactory::Complete(const std::string& key, bool succeeded, const std::string& text,
                           const AfterCreation& afterCreation) {
    if (!succeeded) {
        // The asset loader has logged why.
        _loadingState = data::LoadingState::READY;
        return;
    }
    data::I18nData table;
    try {
        table = ReadTable(_jsonService->Parse(text));
    } catch (const std::exception& error) {
        engine::EngineLog::Error("Text table " + key + " is not usable: " + error.what());
        _loadingState = data::LoadingState::READY;
        return;
    }
    // READY even when the table's consumer fails on it.
    _loadingState = data::LoadingState::READY;
    if (afterCreation) {
        afterCreation(table);
    }
}

} // namespace ov::main
