/*
 * Checks a map that remembers the order in which keys were added, mostly by flattening it into a
 * list of pairs and comparing that with the expected sequence. Order and lookup are tested
 * together, because removal, copying and moving must keep the two in agreement.
 */
#include "data/structure/OrderedMap.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace ov::data {
namespace {

using Entries = std::vector<std::pair<int, std::string>>;

// Copies the pairs out in iteration order, so one comparison covers keys, values, order and
// length.
Entries EntriesOf(const OrderedMap<int, std::string>& map) {
    Entries entries;
    for (const auto& [key, value] : map) {
        entries.emplace_back(key, value);
    }
    return entries;
}

TEST(OrderedMapTest, EnumeratesInTheOrderTheKeysWereAdded) {
    OrderedMap<int, std::string> map;
    map.Add(30, "c");
    map.Add(1, "a");
    map.Add(10, "b");
    EXPECT_EQ(EntriesOf(map), (Entries{{30, "c"}, {1, "a"}, {10, "b"}}));
    EXPECT_EQ(map.Count(), 3u);
}

// Setting key 1 must leave it ahead of key 2, while the unknown key 3 is added at the end.
TEST(OrderedMapTest, SetReplacesInPlaceAndAppendsANewKey) {
    OrderedMap<int, std::string> map;
    map.Add(1, "a");
    map.Add(2, "b");
    map.Set(1, "A");
    map.Set(3, "c");
    EXPECT_EQ(EntriesOf(map), (Entries{{1, "A"}, {2, "b"}, {3, "c"}}));
}

TEST(OrderedMapTest, KeyAddedAgainAfterRemovalGoesToTheEnd) {
    OrderedMap<int, std::string> map;
    map.Add(1, "a");
    map.Add(2, "b");
    EXPECT_TRUE(map.Remove(1));
    // The second removal finds nothing and reports that by its result, without throwing.
    EXPECT_FALSE(map.Remove(1));
    map.Add(1, "a");
    EXPECT_EQ(EntriesOf(map), (Entries{{2, "b"}, {1, "a"}}));
}

TEST(OrderedMapTest, DuplicateAddThrowsNamingTheKeyAndKeepsTheFirstValue) {
    OrderedMap<int, std::string> map;
    map.Add(7, "first");
    // The exception is caught by hand because its text is checked as well as its type.
    try {
        map.Add(7, "second");
        FAIL() << "a duplicate key was accepted";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "An item with the same key has already been added. Key: 7");
    }
    EXPECT_EQ(map.At(7), "first");
    EXPECT_EQ(map.Count(), 1u);
}

TEST(OrderedMapTest, LookupsOfAnAbsentKey) {
    OrderedMap<int, std::string> map;
    map.Add(1, "a");
    EXPECT_FALSE(map.Contains(2));
    EXPECT_EQ(map.Find(2), nullptr);
    EXPECT_THROW(map.At(2), std::out_of_range);
    // This must be an ASSERT, since the next line dereferences the result. Writing through that
    // pointer has to change the stored value.
    ASSERT_NE(map.Find(1), nullptr);
    *map.Find(1) = "changed";
    EXPECT_EQ(map.At(1), "changed");
}

TEST(OrderedMapTest, CopyIsIndependentOfTheOriginal) {
    OrderedMap<int, std::string> original;
    original.Add(1, "a");
    original.Add(2, "b");
    OrderedMap<int, std::string> copy = original;
    // Both sides are changed after the copy, so shared storage or lookups still pointing into the
    // other map would show up in either list.
    copy.Remove(1);
    copy.Set(2, "B");
    original.Set(3, "c");

    EXPECT_EQ(EntriesOf(original), (Entries{{1, "a"}, {2, "b"}, {3, "c"}}));
    EXPECT_EQ(EntriesOf(copy), (Entries{{2, "B"}}));

    // Assignment must drop the copy's old content, and clearing the source afterwards must leave
    // the copy whole.
    copy = original;
    original.Clear();
    EXPECT_EQ(EntriesOf(copy), (Entries{{1, "a"}, {2, "b"}, {3, "c"}}));
    EXPECT_EQ(copy.At(3), "c");
}

TEST(OrderedMapTest, MovedMapKeepsWorkingLookups) {
    OrderedMap<int, std::string> original;
    original.Add(1, "a");
    OrderedMap<int, std::string> moved = std::move(original);
    // Set and Remove both look the key up, so they show that lookups reach the entries now held by
    // the new map.
    moved.Set(1, "A");
    EXPECT_EQ(EntriesOf(moved), (Entries{{1, "A"}}));
    EXPECT_TRUE(moved.Remove(1));
    EXPECT_TRUE(moved.Empty());
}

// Both pointers lead to the value 5. If keys were compared by that value, the second Add would be
// refused as a duplicate.
TEST(OrderedMapTest, PointerKeysCompareByIdentity) {
    OrderedMap<std::shared_ptr<int>, int> map;
    auto a = std::make_shared<int>(5);
    auto b = std::make_shared<int>(5);
    map.Add(a, 1);
    map.Add(b, 2);
    EXPECT_EQ(map.At(a), 1);
    EXPECT_EQ(map.At(b), 2);
}

} // namespace
} // namespace ov::data
