#pragma once

#include <memory>

namespace ov::adapter {

// IAdapter<> is the plain adapter; IAdapter<ViewType, ModelType> adds the view and the model it owns.
template <typename ViewType = void, typename ModelType = void> class IAdapter;

// Owns one model and one view and translates between them and the services.
template <> class IAdapter<void, void> {
public:
    virtual ~IAdapter() = default;

    // Undoes every subscription made (those on the view only when it exists), destroys the child
    // adapters and releases the view.
    virtual void Destroy() = 0;
};

template <typename ViewType, typename ModelType> class IAdapter : public virtual IAdapter<> {
public:
    // Null until the view factory has called back.
    virtual std::shared_ptr<ViewType> View() const = 0;
    virtual std::shared_ptr<ModelType> Model() const = 0;
};

} // namespace ov::adapter
