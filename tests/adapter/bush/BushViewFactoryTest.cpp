/*
 * Checks that a typed request for a bush part reaches the type-erased method of the factory and
 * that its answer comes back as the requested type. The fake factory makes one type only and
 * leaves other requests unanswered, so a caller's callback runs for a match and stays silent
 * otherwise.
 */
#include "adapter/level/IBushViewFactory.h"

#include <gtest/gtest.h>

#include <memory>
#include <typeindex>

namespace ov::adapter {
namespace {

struct Leaves {
    int clusters = 0;
};
struct Stem {};

// Knows a reference for the constructor type only and answers any other type with an empty one.
class ConstructorHolder : public IBushViewFactory::PartHolder {
public:
    IBushViewFactory::PartReference GetAssetReference(data::AssetReferenceType type) const override {
        return type == data::AssetReferenceType::CONSTRUCTOR ? IBushViewFactory::PartReference("leaves")
                                                             : std::nullopt;
    }
};

// Every part template makes Leaves; the factory answers only a request for that type.
class LeavesOnlyFactory : public IBushViewFactory {
public:
    void CreateAsync(std::shared_ptr<data::IBushEntity>,
                     common::Action<std::shared_ptr<IBushView>>) override {}
    void CreateBushPartAsyncErased(std::shared_ptr<PartHolder> assetReference, std::type_index objectType,
                                   common::Action<std::shared_ptr<void>> onCreate) override {
        // Noted before the type check, so it is recorded for a request that gets no answer as
        // well.
        requested = assetReference->GetAssetReference(data::AssetReferenceType::CONSTRUCTOR);
        // The result travels as a shared_ptr<void>, which has lost its type, so it may be handed
        // over only when the requested type is exactly this one.
        if (objectType == typeid(Leaves)) {
            onCreate(std::make_shared<Leaves>(Leaves{5}));
        }
    }

    PartReference requested;
};

TEST(BushViewFactoryTest, PartIsHandedOverAsTheRequestedTypeOnlyWhenItIsOne) {
    LeavesOnlyFactory factory;
    const auto holder = std::make_shared<ConstructorHolder>();
    std::shared_ptr<Leaves> leaves;
    int stems = 0;

    factory.CreateBushPartAsync<Leaves>(holder, common::Action<std::shared_ptr<Leaves>>::From(
                                                    [&](std::shared_ptr<Leaves> part) { leaves = part; }));
    factory.CreateBushPartAsync<Stem>(
        holder, common::Action<std::shared_ptr<Stem>>::From([&](std::shared_ptr<Stem>) { ++stems; }));

    ASSERT_NE(leaves, nullptr);
    // The value 5 differs from the default 0, which proves that the made object arrived and not a
    // fresh one.
    EXPECT_EQ(leaves->clusters, 5);
    EXPECT_EQ(stems, 0);
    EXPECT_EQ(factory.requested, IBushViewFactory::PartReference("leaves"));
}

} // namespace
} // namespace ov::adapter
