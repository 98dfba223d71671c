/*
 * Checks a locator that stores shared objects under the type given as template argument, and the
 * texts of its two errors. One class, Both, implements two interfaces, so a test can put the same
 * object under several keys and tell the key apart from the class of the object. The fixture
 * supplies an empty locator per test, and this locator answers a missing key with null instead of
 * an exception. GetAll serves as the view of the stored entries, their number and their order.
 */
#include "common/locator/SimpleLocator.h"

#include "common/locator/IService.h"
#include "common/locator/LocatorErrors.h"

#include <gtest/gtest.h>

#include <memory>

namespace ov::common::locatortest {

class IAlpha : public virtual ILocatable {
public:
    virtual int Value() const = 0;
};

class IBeta : public virtual ILocatable {};

// Both interfaces inherit ILocatable virtually, so this class has a single ILocatable part. With
// two of them the casts to ILocatable* further down would be ambiguous.
class Both : public IAlpha, public IBeta {
public:
    int Value() const override { return 3; }
};

class LenientLocatorTest : public ::testing::Test {
protected:
    SimpleLocator locator;
};

TEST_F(LenientLocatorTest, GetReturnsExactlyWhatWasAddedUnderThatKey) {
    auto both = std::make_shared<Both>();
    locator.Add<IAlpha>(both);

    const std::shared_ptr<IAlpha> alpha = locator.Get<IAlpha>();
    ASSERT_NE(alpha, nullptr);
    // The cast selects the IAlpha part of the object, whose address may differ from that of the
    // whole. The pointer from Get must point at that part.
    EXPECT_EQ(alpha.get(), static_cast<IAlpha*>(both.get()));
    EXPECT_EQ(alpha->Value(), 3);
}

TEST_F(LenientLocatorTest, KeyIsTheTypeArgumentNotTheRunTimeClass) {
    auto both = std::make_shared<Both>();
    locator.Add<IAlpha>(both);
    EXPECT_EQ(locator.Get<IBeta>(), nullptr);
    // The object is a Both, yet nothing was added under the key Both, so the lookup gives null.
    EXPECT_EQ(locator.Get<Both>(), nullptr);
}

TEST_F(LenientLocatorTest, OneObjectMayBeRegisteredUnderSeveralKeysInOneChain) {
    auto both = std::make_shared<Both>();
    ILocator& chained = locator.Add<IAlpha>(both).Add<IBeta>(both);
    EXPECT_EQ(&chained, &locator);
    EXPECT_EQ(locator.Get<IBeta>().get(), static_cast<IBeta*>(both.get()));
    EXPECT_EQ(locator.GetAll().size(), 2u);
}

TEST_F(LenientLocatorTest, MissingKeyAndStoredNullBothReadAsNull) {
    EXPECT_EQ(locator.Get<IAlpha>(), nullptr);
    locator.Add<IBeta>(nullptr);
    EXPECT_EQ(locator.Get<IBeta>(), nullptr);
    // Get cannot tell a stored null from a missing key, but the null still occupies an entry and
    // is counted.
    EXPECT_EQ(locator.GetAll().size(), 1u);
}

TEST_F(LenientLocatorTest, AddingAPresentKeyThrowsAndKeepsTheFirstEntry) {
    auto first = std::make_shared<Both>();
    locator.Add<IAlpha>(first);
    // The second object is a different one, so the pointer comparison below would notice if the
    // failed Add had replaced the entry.
    EXPECT_THROW(locator.Add<IAlpha>(std::make_shared<Both>()), DuplicateKeyError);
    EXPECT_EQ(locator.Get<IAlpha>().get(), static_cast<IAlpha*>(first.get()));
    EXPECT_EQ(locator.GetAll().size(), 1u);
}

TEST_F(LenientLocatorTest, RemoveDropsOneKeyAndIgnoresAMissingOne) {
    auto both = std::make_shared<Both>();
    locator.Add<IAlpha>(both).Add<IBeta>(both);

    locator.Remove<IAlpha>();
    EXPECT_NO_THROW(locator.Remove<IAlpha>());

    EXPECT_EQ(locator.Get<IAlpha>(), nullptr);
    EXPECT_NE(locator.Get<IBeta>(), nullptr);
    // The removed key can be registered again.
    EXPECT_NO_THROW(locator.Add<IAlpha>(both));
}

TEST_F(LenientLocatorTest, ClearRemovesEverything) {
    auto both = std::make_shared<Both>();
    locator.Add<IAlpha>(both).Add<IBeta>(both);
    locator.Clear();
    EXPECT_TRUE(locator.GetAll().empty());
    EXPECT_EQ(locator.Get<IBeta>(), nullptr);
}

TEST_F(LenientLocatorTest, GetAllListsValuesInRegistrationOrder) {
    auto a = std::make_shared<Both>();
    auto b = std::make_shared<Both>();
    auto c = std::make_shared<Both>();
    locator.Add<IBeta>(a).Add<IAlpha>(b).Add<Both>(c);
    // Removing and adding again moves b from second place to last. The expected order is a, c, b;
    // a container that reused the freed place would give a, b, c.
    locator.Remove<IAlpha>();
    locator.Add<IAlpha>(b);

    const auto all = locator.GetAll();
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0].get(), static_cast<ILocatable*>(a.get()));
    EXPECT_EQ(all[1].get(), static_cast<ILocatable*>(c.get()));
    EXPECT_EQ(all[2].get(), static_cast<ILocatable*>(b.get()));
}

TEST(LocatorErrorsTest, MissingEntryMessageNamesTheQualifiedType) {
    // The expected text contains the namespace, so moving IAlpha to another or an unnamed
    // namespace changes the message. The temporary error lives until the comparison is done, which
    // keeps the pointer from what() valid.
    EXPECT_STREQ(NotImplementedError::LocatableNotAvailable(typeid(IAlpha)).what(),
                 "Locatable object is not available: ov::common::locatortest::IAlpha");
    EXPECT_STREQ(NotImplementedError::LocatableNotAvailable(typeid(IService)).what(),
                 "Locatable object is not available: ov::common::IService");
}

TEST(LocatorErrorsTest, DuplicateKeyMessageNamesTheKey) {
    const DuplicateKeyError error(typeid(IBeta));
    EXPECT_STREQ(error.what(), "An item with the same key has already been added. Key: "
                               "ov::common::locatortest::IBeta");
}

} // namespace ov::common::locatortest
