/*
 * Holds the storage, garden, gold and recipes behind one change event. Gold also has its own
 * notifier, so a watcher of the amount alone need not listen to the rest.
 */
#pragma once

#include "businesslogic/context/FieldNotifier.h"
#include "businesslogic/context/IMetaContext.h"
#include "common/event/Event.h"

namespace ov::businesslogic {

class MetaContext : public IMetaContext {
public:
    MetaContext(std::shared_ptr<data::IStorageEntity> storage, std::shared_ptr<data::IGardenEntity> garden);

    common::IEvent<>& OnChanged() override { return _onChanged; }
    std::shared_ptr<data::IStorageEntity> Storage() const override { return _storage; }
    std::shared_ptr<data::IGardenEntity> Garden() const override { return _garden; }
    IFieldNotifier<int>& Gold() override { return _gold; }
    // Refers to the live list: a later UpdateRecipes changes what a kept reference shows and
    // invalidates iterators into it.
    const std::vector<int>& Recipes() const override { return _recipes; }
    void UpdateGoldContext(const data::IRecipeEntity& recipe) override;
    void UpdateGoldContext(const data::IPlayerProfileEntity& playerProfile) override;
    void UpdateStorageContext(std::shared_ptr<data::IStorageEntity> storage) override;
    void UpdateRecipes(std::vector<int> recipes) override;

private:
    // Replaced as a whole by UpdateStorageContext, so a pointer fetched earlier still leads to the
    // former storage.
    std::shared_ptr<data::IStorageEntity> _storage;
    std::shared_ptr<data::IGardenEntity> _garden;
    std::vector<int> _recipes;
    FieldNotifier<int> _gold;
    common::Event<> _onChanged;
};

} // namespace ov::businesslogic
