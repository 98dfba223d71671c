#pragma once

#include "common/event/Delegate.h"
#include "common/locator/ILocatable.h"
#include "data/factory/IFactory.h"

#include <memory>

namespace ov::adapter {

// IViewFactory<> is the plain view factory; IViewFactory<TView, TData> creates views of TView for data.
template <typename TView = void, typename TData = void> class IViewFactory;

template <> class IViewFactory<void, void> : public virtual common::ILocatable {};

template <typename TView, typename TData>
class IViewFactory : public virtual IViewFactory<>, public virtual data::IFactory<TView> {
public:
    // Loads the view template for the data and instantiates it; onViewCreated runs on a later frame.
    virtual void CreateAsync(std::shared_ptr<TData> data,
                             common::Action<std::shared_ptr<TView>> onViewCreated) = 0;
};

} // namespace ov::adapter
