#pragma once

#include "businesslogic/i18n/II18nDatabase.h"
#include "businesslogic/i18n/II18nFactory.h"
#include "businesslogic/save/IJsonService.h"
#include "common/locator/ILocator.h"
#include "main/content/AssetReference.h"

#include <cstdint>
#include <memory>
#include <string>

namespace engine {
class AssetLoader;
}

namespace ov::main {

// Loads the text table of a locale through the asset loader: NULL_ until asked, LOADING while the text
// asset loads, READY once the load is over, whether it gave a table or not.
class I18nFactory : public businesslogic::II18nFactory, public std::enable_shared_from_this<I18nFactory> {
public:
    // Looks up IJsonService at once.
    I18nFactory(const std::shared_ptr<common::ILocator>& locator,
                std::shared_ptr<businesslogic::II18nDatabase<AssetReference>> database,
                engine::AssetLoader& assets);

    data::LoadingState GetLoadingState() const override { return _loadingState; }
    bool IsNeedToBeWaited() const override { return true; }
    // A locale the database lacks logs an error and reports READY at once, so scene loading goes on
    // with bracketed keys instead of waiting for ever. A request replaces any still loading.
    void CreateAsync(const std::string& locale, AfterCreation afterCreation) override;

private:
    void Complete(const std::string& key, bool succeeded, const std::string& text,
                  const AfterCreation& afterCreation);

    std::shared_ptr<businesslogic::IJsonService> _jsonService;
    std::shared_ptr<businesslogic::II18nDatabase<AssetReference>> _database;
    engine::AssetLoader& _assets;
    data::LoadingState _loadingState = data::LoadingState::NULL_;
    std::uint64_t _requests = 0;
};

} // namespace ov::main
