/*
 * Sends bag messages (pd 1003) as JSON text through Receive and checks what the bag model holds
 * afterwards: its entries and their order, its tip flag, its lookups and the errors logged on the
 * way. In each element of the list, "a" is the index, "b" the item id and "c" the amount. A
 * message is a change to the bag and not a full copy, so within a test the state carries over from
 * one Receive to the next. The item table is a second input: the tip and the lookups by id or type
 * depend on its rows, the entries themselves do not.
 */
#include "BagFixture.h"

#include <nlohmann/json.hpp>

#include "core/DataPool.h"
#include "core/GameMain.h"
#include "hub/bag/PackageModel.h"
#include "startup/config/StaticItemPool.h"
#include "support/LogCapture.h"

namespace {

using Entry = std::tuple<int, int, int>; // index, item id, amount

// Copies the entries into tuples, so that bags compare by value and an entry out of order fails as
// well.
std::vector<Entry> Entries(const PackageModel& m) {
    std::vector<Entry> out;
    for (const auto& vo : m.items) out.emplace_back(vo->index, vo->recordId, vo->num);
    return out;
}

} // namespace

TEST_F(BagTest, DeltaMessagesChangeOnlyTheEntriesTheyName) {
    const std::string start = R"({"pd":1003,"a":[{"a":1,"b":20001,"c":5},{"a":2,"b":20002,"c":1},{"a":3,"b":20003,"c":2}]})";
    struct Case {
        const char* what;
        const char* message;
        std::vector<Entry> after;
        bool logged;
    };
    // What the start message leaves; the cases whose message must change nothing expect exactly
    // this.
    const std::vector<Entry> kept{{1, 20001, 5}, {2, 20002, 1}, {3, 20003, 2}};
    const Case cases[] = {
        {"new index, amount 3: appended", R"([{"a":9,"b":20009,"c":3}])",
         {{1, 20001, 5}, {2, 20002, 1}, {3, 20003, 2}, {9, 20009, 3}}, false},
        {"known index, amount 0: removed, later entries move up", R"([{"a":2,"b":20002,"c":0}])",
         {{1, 20001, 5}, {3, 20003, 2}}, false},
        {"unknown index, amount 0: unchanged", R"([{"a":7,"b":20007,"c":0}])", kept, false},
        {"the same index twice: the second wins", R"([{"a":1,"b":20001,"c":8},{"a":1,"b":20001,"c":2}])",
         {{1, 20001, 2}, {2, 20002, 1}, {3, 20003, 2}}, false},
        {"\"c\" a string: skipped, the others applied", R"([{"a":1,"b":20001,"c":"4"},{"a":3,"b":20003,"c":6}])",
         {{1, 20001, 5}, {2, 20002, 1}, {3, 20003, 6}}, true},
        {"a key missing or not an object: skipped", R"([{"a":1,"c":4},7,{"a":2,"b":20002,"c":9}])",
         {{1, 20001, 5}, {2, 20002, 9}, {3, 20003, 2}}, true},
        {"negative amount: removed", R"([{"a":1,"b":20001,"c":-2}])", {{2, 20002, 1}, {3, 20003, 2}}, true},
        {"an amount too wide for the entry: skipped", R"([{"a":1,"b":20001,"c":4294967296}])", kept, true},
        {"an amount of 2^64 - 1 (once -1, a removal): skipped", R"([{"a":1,"b":20001,"c":18446744073709551615}])", kept, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The start message alone would not reset the bag: the first case leaves index 9 behind,
        // which that message does not name, and it would turn up in each later case.
        bag().items.clear();
        Receive(start);
        // Created after the start message, so an error counts only if the case's own message
        // raised it.
        testsupport::LogCapture log;
        Receive(std::string(R"({"pd":1003,"a":)") + c.message + "}");
        EXPECT_EQ(Entries(bag()), c.after);
        EXPECT_EQ(!log.Errors().empty(), c.logged);
    }
}

// The first bad message has an object where the list belongs. Taken as an entry, its amount 0
// would remove index 1, so the surviving entry shows it was not applied. Two bad messages give two
// errors, one each.
TEST_F(BagTest, AMessageWithoutAListChangesNothingAndIsLogged) {
    Receive(R"({"pd":1003,"a":[{"a":1,"b":20001,"c":5}]})");
    testsupport::LogCapture log;
    Receive(R"({"pd":1003,"a":{"a":1,"b":20001,"c":0}})");
    Receive(R"({"pd":1003})");
    EXPECT_EQ(Entries(bag()), (std::vector<Entry>{{1, 20001, 5}}));
    EXPECT_EQ(log.Errors().size(), 2u);
}

TEST_F(BagTest, TipWaitsForTheItemTableThenFollowsTheRoleLevel) {
    auto pool = std::move(tables.staticItemPool);
    Receive(R"({"pd":1003,"a":[{"a":1,"b":20001,"c":1},{"a":2,"b":20002,"c":1}]})");
    EXPECT_FALSE(bag().tip); // no item table yet
    tables.staticItemPool = std::move(pool);
    AddItem(20001, 0, false);    // cannot be used
    AddItem(20002, 0, true, 30); // above the role's level 10
    // An empty list changes no entry but still makes the model work out the tip anew, now with the
    // rows in place.
    Receive(R"({"pd":1003,"a":[]})");
    EXPECT_FALSE(bag().tip);
    // Level 30 equals what the row of 20002 asks for, so the limit includes the level itself.
    game().dataPool->roleVo.level = 30;
    Receive(R"({"pd":1003,"a":[]})");
    EXPECT_TRUE(bag().tip);
    // With 20002 gone just the unusable 20001 is left, and the same message takes the tip down.
    Receive(R"({"pd":1003,"a":[{"a":2,"b":20002,"c":0}]})");
    EXPECT_FALSE(bag().tip);
}

// Type and item type overlap on purpose: 20001 and 20003 share type 2, 20001 and 20004 share item
// type 1. So type 2 gives indices 3 and 4, item type 1 gives 2 and 3, and a lookup reading the
// wrong column fails.
TEST_F(BagTest, LookupsSkipEntriesWithoutARowAndKeepBagOrder) {
    AddItem(20001, 2).itemType = 1;
    AddItem(20003, 2).itemType = 3;
    AddItem(20004, 0).itemType = 1;
    Receive(R"({"pd":1003,"a":[{"a":1,"b":99999,"c":1},{"a":2,"b":20004,"c":1},{"a":3,"b":20001,"c":1},
                              {"a":4,"b":20003,"c":1},{"a":5,"b":99999,"c":2}]})");
    EXPECT_EQ(bag().GetItemByIndex(5)->num, 2);
    EXPECT_EQ(bag().GetItemByIndex(6), nullptr);
    EXPECT_EQ(bag().GetItemByTemplateId(99999), nullptr); // held, but no row
    EXPECT_EQ(bag().GetItemByTemplateId(20001)->index, 3);
    auto indices = [](const std::vector<std::shared_ptr<PackageVo>>& list) {
        std::vector<int> out;
        for (const auto& vo : list) out.push_back(vo->index);
        return out;
    };
    EXPECT_EQ(indices(bag().GetItemByTypeint(2)), (std::vector<int>{3, 4}));
    EXPECT_EQ(indices(bag().GetItemByItemType(1)), (std::vector<int>{2, 3}));

    const auto copy = std::make_shared<PackageVo>(*bag().GetItemByIndex(2));
    // Removal goes by the identity of the shared entry, so callers must pass a pointer they got
    // from the bag.
    bag().RemoveItem(copy); // an equal entry, not the bag's own: nothing
    EXPECT_EQ(bag().items.size(), 5u);
    bag().RemoveItem(bag().GetItemByIndex(2));
    EXPECT_EQ(indices(bag().items), (std::vector<int>{1, 3, 4, 5}));
}

TEST_F(BagTest, AResetMakesAnEmptyBag) {
    Receive(R"({"pd":1003,"a":[{"a":1,"b":20001,"c":5}]})");
    game().dataPool->Init();
    ASSERT_NE(game().dataPool->packageModel, nullptr);
    EXPECT_TRUE(game().dataPool->packageModel->items.empty());
}
