/*
 * Exercises a dictionary that keeps its records in the order they were added and finds them by
 * key. Each test builds its own dictionary, fills it through TryAdd or AddAll, and compares both
 * views of it: the ordered Keys and Values, and the lookups by Find, At and ContainsKey. The bulk
 * adds also show what remains after a repeated key or a throwing key function.
 */
#include "masterdata/tables/OrderedDictionary.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Zelvin::DTO::OrderedDictionary;

// The default member values let the tests name just the field they need, as in `Row{.id = key}`.
struct Row {
    std::int32_t id = 0;
    std::string name{};
};

TEST(OrderedDictionary, EmptyFindsNothing) {
    const OrderedDictionary<std::int32_t, Row> dictionary;
    EXPECT_EQ(dictionary.Find(0), nullptr);
    EXPECT_FALSE(dictionary.ContainsKey(1));
    EXPECT_THROW(dictionary.At(1), std::out_of_range);
    EXPECT_TRUE(dictionary.Empty());
}

TEST(OrderedDictionary, KeysThatShareTheirLowBitsAllStayFindable) {
    // Ids that differ only in high bits, negative ids and the extremes probe into the same slots.
    std::vector<std::int32_t> keys;
    // Yields 4002 different keys with the two extremes: multiples of 2^20 have 20 low zero bits,
    // the negative ones have 16 low one bits. The largest shift, 1999 << 20, still fits in 32
    // bits.
    for (std::int32_t i = 0; i < 2000; ++i) {
        keys.push_back(i << 20);
        keys.push_back(-(i << 16) - 1);
    }
    keys.push_back(2147483647);
    keys.push_back(-2147483647 - 1);
    OrderedDictionary<std::int32_t, Row> dictionary;
    for (std::int32_t key : keys) {
        ASSERT_TRUE(dictionary.TryAdd(key, Row{.id = key})) << key;
    }
    EXPECT_EQ(dictionary.Keys(), keys);
    for (std::int32_t key : keys) {
        const Row* row = dictionary.Find(key);
        ASSERT_NE(row, nullptr) << key;
        EXPECT_EQ(row->id, key);
    }
    // This is 3145729, one bit away from a stored key, so a lookup has to compare the whole key.
    EXPECT_FALSE(dictionary.ContainsKey(3 << 20 | 1));
    EXPECT_FALSE(dictionary.TryAdd(1 << 20, Row{}));
    EXPECT_EQ(dictionary.Count(), keys.size());
}

TEST(OrderedDictionary, AddAllStopsAtTheFirstRepeatedKey) {
    OrderedDictionary<std::int32_t, Row> dictionary;
    std::vector<Row> rows{{1, "a"}, {2, "first"}, {2, "second"}, {4, "d"}};
    // Returns the key that stopped it. The row under 4 comes later and is not added, and the
    // earlier row under 2 keeps its name.
    const auto repeated = dictionary.AddAll(std::move(rows), [](const Row& row) { return row.id; });
    ASSERT_TRUE(repeated.has_value());
    EXPECT_EQ(*repeated, 2);
    EXPECT_EQ(dictionary.Keys(), (std::vector<std::int32_t>{1, 2}));
    EXPECT_EQ(dictionary.Values().size(), 2u);
    EXPECT_EQ(dictionary.At(2).name, "first");
    EXPECT_FALSE(dictionary.ContainsKey(4));
}

TEST(OrderedDictionary, AddAllKeepsTheRecordsBeforeAFailingKey) {
    OrderedDictionary<std::int32_t, Row> dictionary;
    std::vector<Row> rows{{1, "a"}, {-1, "bad"}, {3, "c"}};
    // The key function throws on the second row. Keys and values must still have equal length, so
    // the failing row may leave no record behind.
    EXPECT_THROW(dictionary.AddAll(std::move(rows),
                                   [](const Row& row) {
                                       if (row.id < 0) {
                                           throw std::invalid_argument("no key");
                                       }
                                       return row.id;
                                   }),
                 std::invalid_argument);
    EXPECT_EQ(dictionary.Keys(), (std::vector<std::int32_t>{1}));
    EXPECT_EQ(dictionary.Values().size(), 1u);
}

TEST(OrderedDictionary, AddAllAfterTryAddKeepsOrderAndFindsRepeats) {
    OrderedDictionary<std::string, Row> dictionary;
    ASSERT_TRUE(dictionary.TryAdd("b", Row{.name = "b"}));
    // The "b" repeats a key added before this call, not one within the batch.
    std::vector<Row> rows{{0, "c"}, {0, "a"}, {0, "b"}};
    const auto repeated = dictionary.AddAll(std::move(rows), [](const Row& row) { return row.name; });
    EXPECT_EQ(repeated, std::optional<std::string>("b"));
    EXPECT_EQ(dictionary.Keys(), (std::vector<std::string>{"b", "c", "a"}));
    EXPECT_EQ(dictionary.At("a").name, "a");
    EXPECT_FALSE(dictionary.ContainsKey("B"));
}

TEST(OrderedDictionary, GrowsPastManyRecords) {
    OrderedDictionary<std::uint32_t, Row> dictionary;
    for (std::uint32_t key = 0; key < 100000; ++key) {
        // The largest key is 791892081, so the product does not wrap and each key is new.
        ASSERT_TRUE(dictionary.TryAdd(key * 7919u, Row{.id = static_cast<std::int32_t>(key)}));
    }
    EXPECT_EQ(dictionary.At(99999u * 7919u).id, 99999);
    EXPECT_EQ(dictionary.Find(7919u * 100000u), nullptr);
}

}  // namespace
