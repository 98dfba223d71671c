#pragma once

#include "adapter/storage/IStorageModel.h"

namespace ov::adapter {

class StorageModel final : public IStorageModel {
public:
    // A new model is dirty, so the first opening of the window builds its list.
    StorageModel(Ingredients ingredients, Ingredients inactiveIngredients);

    const Ingredients& OwnedIngredients() const override { return _ingredients; }
    const Ingredients& InactiveIngredients() const override { return _inactiveIngredients; }
    void RefreshIngredients(Ingredients storageIngredients, Ingredients inactiveIngredients) override;

    bool IsDirty() const override { return _isDirty; }
    void SetIsDirty(bool isDirty) override { _isDirty = isDirty; }
    void MakeDirty() override { _isDirty = true; }

private:
    Ingredients _ingredients;
    Ingredients _inactiveIngredients;
    bool _isDirty = true;
};

} // namespace ov::adapter
