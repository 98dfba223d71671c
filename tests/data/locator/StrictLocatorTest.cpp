/*
 * Pins the behaviour of the locators that throw on a missing key, and how ComplexLocator combines
 * its own entries with those of its parents. A parameterised suite runs the shared rules against
 * each kind in StrictKinds, with a new locator for each test. The tests after it cover what is
 * particular to one kind: entry order, parent lookup, counting and listing. Keys are the type
 * arguments given to Add and Get, so small marker classes serve as both keys and values.
 */
#include "data/locator/ComplexLocator.h"
#include "data/locator/FactoryLocator.h"
#include "data/locator/SimpleLocator.h"

#include "common/locator/LocatorErrors.h"
#include "common/locator/SimpleLocator.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace ov::data::locatortest {

// The virtual base gives Both a single ILocatable part, so its conversion to ILocatable* is
// unambiguous; the GetAll tests rely on that.
class IAlpha : public virtual common::ILocatable {};
class IBeta : public virtual common::ILocatable {};
class Both : public IAlpha, public IBeta {};

// Each N makes a distinct type and therefore a distinct key, which lets a test add many entries
// without declaring many classes.
template <int N> class Tag : public virtual common::ILocatable {};

std::string MissingMessage(const std::string& typeName) {
    return "Locatable object is not available: " + typeName;
}

// Turns the outcome of Get into text, so a test can compare the message in one line. An exception
// of another type is not caught and fails the test.
template <typename T> std::string MessageOfGet(const common::ILocator& locator) {
    try {
        locator.Get<T>();
    } catch (const common::NotImplementedError& error) {
        return error.what();
    }
    // Reached also when Get returns null, since a stored null is a valid result and not a miss.
    return "no error";
}

// Holds a maker instead of a locator, so tests do not share entries through the parameter.
struct StrictKind {
    std::string name;
    std::function<std::shared_ptr<common::ILocator>()> make;
};

// Readable parameter in test names and failure messages.
void PrintTo(const StrictKind& c, std::ostream* os) {
    *os << c.name;
}

// The unqualified SimpleLocator is the throwing one, not common::SimpleLocator, which answers a
// miss with null. The ComplexLocator belongs in this list only because its sole parent throws as
// well.
std::vector<StrictKind> StrictKinds() {
    return {
        {"SimpleLocator", [] { return std::make_shared<SimpleLocator>(); }},
        {"FactoryLocator", [] { return std::make_shared<FactoryLocator>(); }},
        {"ComplexLocatorOverStrictParent",
         [] {
             return std::make_shared<ComplexLocator>(
                 std::vector<std::shared_ptr<common::ILocator>>{std::make_shared<SimpleLocator>()});
         }},
    };
}

class StrictLocatorTest : public ::testing::TestWithParam<StrictKind> {};

TEST_P(StrictLocatorTest, MissingKeyThrowsWithTheQualifiedTypeName) {
    const auto locator = GetParam().make();
    EXPECT_EQ(MessageOfGet<IAlpha>(*locator), MissingMessage("ov::data::locatortest::IAlpha"));
}

TEST_P(StrictLocatorTest, KeyIsTheTypeArgumentNotAnotherInterfaceOfTheObject) {
    const auto locator = GetParam().make();
    auto both = std::make_shared<Both>();
    locator->Add<IAlpha>(both);

    // Compared as IAlpha pointers, because the address of a base part can differ from that of the
    // whole object.
    EXPECT_EQ(locator->Get<IAlpha>().get(), static_cast<IAlpha*>(both.get()));
    EXPECT_EQ(MessageOfGet<IBeta>(*locator), MissingMessage("ov::data::locatortest::IBeta"));
    // Even the object's own class is no key: it was added under IAlpha only.
    EXPECT_EQ(MessageOfGet<Both>(*locator), MissingMessage("ov::data::locatortest::Both"));
}

// Null is a value like another one, so a caller cannot take a null result to mean that the key is
// absent.
TEST_P(StrictLocatorTest, StoredNullIsReturnedAsNull) {
    const auto locator = GetParam().make();
    locator->Add<IAlpha>(nullptr);
    EXPECT_EQ(locator->Get<IAlpha>(), nullptr);
}

TEST_P(StrictLocatorTest, AddChainsOnTheSameLocatorAndADuplicateKeepsTheFirst) {
    const auto locator = GetParam().make();
    auto first = std::make_shared<Both>();
    auto second = std::make_shared<Both>();

    // One object may be stored under two keys; only a repeated key counts as a duplicate.
    common::ILocator& chained = locator->Add<IAlpha>(first).Add<IBeta>(first);
    EXPECT_EQ(&chained, locator.get());
    EXPECT_THROW(locator->Add<IAlpha>(second), common::DuplicateKeyError);
    EXPECT_EQ(locator->Get<IAlpha>().get(), static_cast<IAlpha*>(first.get()));
}

TEST_P(StrictLocatorTest, RemoveAndClearAlwaysThrowAndKeepTheEntries) {
    const auto locator = GetParam().make();
    locator->Add<IAlpha>(std::make_shared<Both>());

    EXPECT_THROW(locator->Remove<IAlpha>(), common::NotImplementedError);
    // IBeta was never added, so Remove throws in the same way whether the key is present or not.
    EXPECT_THROW(locator->Remove<IBeta>(), common::NotImplementedError);
    EXPECT_THROW(locator->Clear(), common::NotImplementedError);
    EXPECT_NE(locator->Get<IAlpha>(), nullptr);
}

// GoogleTest accepts only letters, digits and underscores in these names and needs them to be
// unique, which limits what StrictKind::name may hold.
std::string KindName(const ::testing::TestParamInfo<StrictKind>& kind) {
    return kind.param.name;
}

INSTANTIATE_TEST_SUITE_P(Kinds, StrictLocatorTest, ::testing::ValuesIn(StrictKinds()), KindName);

TEST(SimpleLocatorTest, CountsAndListsItsEntriesInTheOrderAdded) {
    SimpleLocator locator;
    auto alpha = std::make_shared<Both>();
    auto beta = std::make_shared<Both>();
    // IBeta goes in first, so the listing below shows the order of adding and not the order in
    // which the types are declared.
    locator.Add<IBeta>(beta).Add<IAlpha>(alpha);

    EXPECT_EQ(locator.Count(), 2u);
    const auto all = locator.GetAll();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].get(), static_cast<common::ILocatable*>(beta.get()));
    EXPECT_EQ(all[1].get(), static_cast<common::ILocatable*>(alpha.get()));
}

TEST(FactoryLocatorTest, IsAFactoryLocator) {
    const std::shared_ptr<common::ILocator> locator = std::make_shared<FactoryLocator>();
    EXPECT_NE(std::dynamic_pointer_cast<IFactoryLocator>(locator), nullptr);
}

class ComplexLocatorTest : public ::testing::Test {
protected:
    // Must be declared before scene, whose initialiser copies this pointer; members are
    // initialised in declaration order.
    std::shared_ptr<SimpleLocator> app = std::make_shared<SimpleLocator>();
    std::shared_ptr<ComplexLocator> scene =
        std::make_shared<ComplexLocator>(std::vector<std::shared_ptr<common::ILocator>>{app});
};

TEST_F(ComplexLocatorTest, OwnEntryWinsOverTheParentsEntryForTheSameKey) {
    auto inApp = std::make_shared<Both>();
    auto inScene = std::make_shared<Both>();
    app->Add<IAlpha>(inApp);
    scene->Add<IAlpha>(inScene);

    EXPECT_EQ(scene->Get<IAlpha>().get(), static_cast<IAlpha*>(inScene.get()));
    EXPECT_EQ(app->Get<IAlpha>().get(), static_cast<IAlpha*>(inApp.get()));
}

TEST_F(ComplexLocatorTest, KeyOnlyTheParentHoldsComesFromTheParent) {
    auto inApp = std::make_shared<Both>();
    app->Add<IBeta>(inApp);
    EXPECT_EQ(scene->Get<IBeta>().get(), static_cast<IBeta*>(inApp.get()));
}

// Lookup goes from scene to app only. Adding to the scene must not write into the parent.
TEST_F(ComplexLocatorTest, SceneEntriesAreInvisibleThroughTheParent) {
    scene->Add<IAlpha>(std::make_shared<Both>());
    EXPECT_EQ(MessageOfGet<IAlpha>(*app), MissingMessage("ov::data::locatortest::IAlpha"));
}

// The null that app holds is a found value, so the scene returns it instead of throwing as it
// would for a miss.
TEST_F(ComplexLocatorTest, ParentNullEntryEndsTheSearch) {
    app->Add<IAlpha>(nullptr);
    EXPECT_EQ(scene->Get<IAlpha>(), nullptr);
}

// The first parent throws for the missing key; the scene absorbs that and asks the next parent.
TEST(ComplexLocatorParentsTest, FailingParentIsSkippedForTheNextOne) {
    auto empty = std::make_shared<SimpleLocator>();
    auto holder = std::make_shared<SimpleLocator>();
    auto both = std::make_shared<Both>();
    holder->Add<IAlpha>(both);
    ComplexLocator scene({empty, holder});

    EXPECT_EQ(scene.Get<IAlpha>().get(), static_cast<IAlpha*>(both.get()));
}

// The lenient parent returns null for the missing key without throwing, and the scene takes that
// as the answer. The holder behind it is never asked, so the order of the parents decides the
// result.
TEST(ComplexLocatorParentsTest, LenientParentsMissEndsTheSearchWithNull) {
    auto lenient = std::make_shared<common::SimpleLocator>();
    auto holder = std::make_shared<SimpleLocator>();
    holder->Add<IAlpha>(std::make_shared<Both>());
    ComplexLocator scene({lenient, holder});

    EXPECT_EQ(scene.Get<IAlpha>(), nullptr);
}

// The fold over the comma operator makes one Add call per number, from Tag<0> upwards.
template <int... N> void AddTags(common::ILocator& locator, std::integer_sequence<int, N...>) {
    (locator.Add<Tag<N>>(std::make_shared<Tag<N>>()), ...);
}

TEST_F(ComplexLocatorTest, CountIsOwnEntriesPlusTheNumberOfParents) {
    AddTags(*app, std::make_integer_sequence<int, 30>{});
    scene->Add<IAlpha>(std::make_shared<Both>()).Add<IBeta>(std::make_shared<Both>());

    EXPECT_EQ(app->Count(), 30u);
    // Two own entries plus one parent give 3; the parent's 30 entries are not counted, so Count
    // can differ from the size of GetAll.
    EXPECT_EQ(scene->Count(), 3u);
}

TEST_F(ComplexLocatorTest, GetAllListsTheParentsValuesBeforeItsOwn) {
    auto own = std::make_shared<Both>();
    auto parentFirst = std::make_shared<Both>();
    auto parentSecond = std::make_shared<Both>();
    // Added first but listed last. Both locators hold an IAlpha and both values are listed,
    // although Get on the scene would return only its own.
    scene->Add<IAlpha>(own);
    app->Add<IAlpha>(parentFirst).Add<IBeta>(parentSecond);

    const auto all = scene->GetAll();
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0].get(), static_cast<common::ILocatable*>(parentFirst.get()));
    EXPECT_EQ(all[1].get(), static_cast<common::ILocatable*>(parentSecond.get()));
    EXPECT_EQ(all[2].get(), static_cast<common::ILocatable*>(own.get()));
}

} // namespace ov::data::locatortest
