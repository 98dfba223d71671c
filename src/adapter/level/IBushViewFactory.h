#pragma once

#include "adapter/contract/IViewFactory.h"
#include "adapter/level/IBushView.h"
#include "common/event/Delegate.h"
#include "data/entity/IBushEntity.h"
#include "data/entity/IHaveAssetReference.h"

#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <utility>

namespace ov::adapter {

// CreateAsync never calls back when the bush asset has no usable view template or its load fails.
class IBushViewFactory : public virtual IViewFactory<IBushView, data::IBushEntity> {
public:
    // An asset reference is the key of a view template; none when nothing is authored.
    using PartReference = std::optional<std::string>;
    using PartHolder = data::IHaveAssetReference<PartReference>;

    // Instantiates the holder's CONSTRUCTOR template (a part of an assembled bush) and gives onCreate the
    // created object only if it is a TObj.
    template <typename TObj>
    void CreateBushPartAsync(std::shared_ptr<PartHolder> assetReference,
                             common::Action<std::shared_ptr<TObj>> onCreate) {
        CreateBushPartAsyncErased(std::move(assetReference), typeid(TObj),
                                  common::Action<std::shared_ptr<void>>::From(
                                      [onCreate = std::move(onCreate)](std::shared_ptr<void> created) {
                                          onCreate(std::static_pointer_cast<TObj>(created));
                                      }));
    }

    // Calls onCreate with the created object as exactly objectType, and not at all when it is not one.
    virtual void CreateBushPartAsyncErased(std::shared_ptr<PartHolder> assetReference,
                                           std::type_index objectType,
                                           common::Action<std::shared_ptr<void>> onCreate) = 0;
};

} // namespace ov::adapter
