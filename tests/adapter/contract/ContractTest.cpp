/*
 * Checks what the adapter interfaces promise to code that knows them only through a base type. The
 * fakes do the least each contract allows, and the tests reach them by registering one object and
 * looking it up, or by calling through a plainer pointer. Every test builds its own fakes, so the
 * tests share no state.
 */
#include "adapter/contract/IAdapter.h"
#include "adapter/contract/IModel.h"
#include "adapter/contract/IModelFactory.h"
#include "adapter/contract/IView.h"
#include "adapter/contract/IViewFactory.h"
#include "data/entity/IHaveLoadingState.h"
#include "data/locator/ComplexLocator.h"
#include "data/locator/SimpleLocator.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace ov::adapter {
namespace {

class FakeView : public IView {};
class FakeModel : public IModel {};
struct FakeData {
    int id = 0;
};

// A scene-level factory that is also waited for while loading, as the text-table factory is.
class LoadingViewFactory : public IViewFactory<FakeView, FakeData>, public data::IHaveLoadingState {
public:
    // Calls back before returning, with the data ignored, so a test may look at the created view
    // straight after the call.
    void CreateAsync(std::shared_ptr<FakeData>,
                     common::Action<std::shared_ptr<FakeView>> onViewCreated) override {
        onViewCreated(std::make_shared<FakeView>());
    }
    data::LoadingState GetLoadingState() const override { return data::LoadingState::LOADING; }
    bool IsNeedToBeWaited() const override { return true; }
};

class FakeModelFactory : public IModelFactory<FakeModel, FakeData> {
public:
    std::shared_ptr<FakeModel> Create(std::shared_ptr<FakeData>) override {
        return std::make_shared<FakeModel>();
    }
};

class FakeAdapter : public IAdapter<FakeView, FakeModel> {
public:
    // Keeps a reference to the caller's flag, so the flag must outlive the adapter; the test can
    // then see the call without knowing the concrete type.
    explicit FakeAdapter(bool& destroyed) : _destroyed(destroyed) {}
    std::shared_ptr<FakeView> View() const override { return nullptr; }
    std::shared_ptr<FakeModel> Model() const override { return _model; }
    void Destroy() override { _destroyed = true; }

private:
    bool& _destroyed;
    std::shared_ptr<FakeModel> _model = std::make_shared<FakeModel>();
};

using FakeViewFactory = IViewFactory<FakeView, FakeData>;

TEST(ContractTest, RegisteredFactoryIsFoundThroughGetAllUnderEachOfItsContracts) {
    auto app = std::make_shared<data::SimpleLocator>();
    data::ComplexLocator scene({app});
    auto factory = std::make_shared<LoadingViewFactory>();
    scene.Add<FakeViewFactory>(factory);

    // The factory was added under one contract, yet one entry must come back, and casts on it must
    // reach the waiting contract and the plain view factory as well. That works because the casts
    // look at the object's dynamic type, not at the type it was registered under.
    const auto all = scene.GetAll();
    ASSERT_EQ(all.size(), 1u);
    const auto waited = std::dynamic_pointer_cast<data::IHaveLoadingState>(all[0]);
    ASSERT_NE(waited, nullptr);
    EXPECT_EQ(waited->GetLoadingState(), data::LoadingState::LOADING);
    EXPECT_NE(std::dynamic_pointer_cast<IViewFactory<>>(all[0]), nullptr);

    std::shared_ptr<FakeView> created;
    scene.Get<FakeViewFactory>()->CreateAsync(
        std::make_shared<FakeData>(), common::Action<std::shared_ptr<FakeView>>::From(
                                          [&created](std::shared_ptr<FakeView> view) { created = view; }));
    EXPECT_NE(created, nullptr);
}

TEST(ContractTest, TypedAdapterIsDestroyedThroughThePlainAdapter) {
    bool destroyed = false;
    // The element type is the adapter without view or model arguments, so this line also proves at
    // compile time that a typed adapter converts to it.
    std::vector<std::shared_ptr<IAdapter<>>> adapters{std::make_shared<FakeAdapter>(destroyed)};
    for (const auto& adapter : adapters) {
        adapter->Destroy();
    }
    EXPECT_TRUE(destroyed);
}

TEST(ContractTest, ModelFactoryIsAFactoryOfItsModel) {
    std::shared_ptr<data::IFactory<FakeModel>> factory = std::make_shared<FakeModelFactory>();
    auto typed = std::dynamic_pointer_cast<IModelFactory<FakeModel, FakeData>>(factory);
    ASSERT_NE(typed, nullptr);
    // Null data is fine here because the fake never reads its argument.
    EXPECT_NE(typed->Create(nullptr), nullptr);
}

} // namespace
} // namespace ov::adapter
