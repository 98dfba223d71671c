/*
 * Connects the storage service, the storage model and the window. The model's dirty flag is the
 * link between them: a storage update sets it, and ShowView reads it to decide whether to rebuild.
 * The subscription lasts from construction until Destroy.
 */
#pragma once

#include "adapter/storage/IIngredientModel.h"
#include "adapter/storage/IStorageAdapter.h"
#include "adapter/storage/IStorageModelFactory.h"
#include "adapter/trigger/TriggeredAdapter.h"
#include "adapter/window/IMetaViewFactory.h"
#include "businesslogic/context/IMetaContext.h"
#include "businesslogic/service/IStorageService.h"

#include <memory>
#include <vector>

namespace ov::adapter {

// The storage window's presenter: owned and missing ingredients, the card of an owned one and the
// "notready" warning for a missing one.
class StorageAdapter final : public TriggeredAdapter<IStorageView>, public IStorageAdapter {
public:
    explicit StorageAdapter(std::shared_ptr<common::ILocator> locator);

    std::shared_ptr<IStorageView> View() const override { return TriggeredAdapter::View(); }
    std::shared_ptr<IStorageModel> Model() const override { return _model; }
    void ShowView() override;
    // After this, storage updates no longer mark the model dirty.
    void Destroy() override;

protected:
    std::vector<data::TriggerType> ShowTriggerTypes() const override;
    std::vector<data::TriggerType> HideTriggerTypes() const override;

private:
    // Fills one group, owned for true and inactive for false. It reads the model's lists, so the
    // model has to be refreshed first.
    void UpdateIngredientViews(bool isActive);
    void ShowIngredientInfo(const std::shared_ptr<IIngredientModel>& ingredient, bool isActive);
    // Does not touch the view: a window that is already open keeps its list until the next
    // ShowView.
    void MakeModelDirty();

    std::shared_ptr<IStorageModel> _model;
    std::shared_ptr<IStorageModelFactory> _storageModelFactory;
    std::shared_ptr<businesslogic::IMetaContext> _metaContext;
    std::shared_ptr<IMetaViewFactory> _metaViewFactory;
    std::shared_ptr<businesslogic::IStorageService> _storageService;
};

} // namespace ov::adapter
