/*
 * Feeds title messages straight into the model, without a screen, and checks the owned ids, the
 * worn id and the level counters of the four series. Update adds to what is there, so each test
 * relies on the order of its messages.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "hub/title/ChengHaoModel.h"

namespace {

// Each counter gets its own value, series * 10 + key position, so a mix-up shows: "b2" holds 2 *
// 10 + 2 = 22.
nlohmann::json AllSeries() {
    nlohmann::json m{{"als", nlohmann::json::array()}, {"nowUseId", 0}};
    const std::string keys = "abcdefg";
    for (int s = 1; s <= 4; ++s)
        for (int k = 0; k < 7; ++k)
            m[std::string(1, keys[size_t(k)]) + (s == 1 ? "" : std::to_string(s))] = s * 10 + k + 1;
    return m;
}

} // namespace

TEST(ChengHaoModel, OwnedIdsAreAppendedOnceInArrivalOrder) {
    ChengHaoModel m;
    m.Update({{"als", {5, 9, 5}}, {"nowUseId", 9}});
    m.Update({{"als", {12, 9}}, {"nowUseId", 0}});
    EXPECT_EQ(m.chIds, (std::vector<int32_t>{5, 9, 12}));
    EXPECT_EQ(m.IndexOf(9), 1);
    EXPECT_EQ(m.IndexOf(7), -1);
    EXPECT_EQ(m.nowUseId, 0);
}

// Several ids may share a counter: 200002 and 200008 both read 16, the value of "f". Ids outside
// the known titles give 0.
TEST(ChengHaoModel, LevelCountersByTitleId) {
    ChengHaoModel m;
    m.Update(AllSeries());
    struct Case {
        int32_t id, level;
    } cases[] = {
        {200007, 11}, {200013, 11}, {200006, 12}, {200012, 12}, {200004, 14}, {200003, 15}, {200002, 16},
        {200008, 16}, {200001, 17}, {200108, 26}, {200101, 27}, {200213, 31}, {200305, 43}, {200310, 44},
        {200014, 0},  {200000, 0},  {200100, 0},  {200413, 0},  {100001, 0},  {-5, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(m.GetLevel(c.id), c.level) << c.id;
    EXPECT_EQ(m.GetLevel(200108), m.chWMZ2_JunTuan);
}

TEST(ChengHaoModel, LaterSeriesOnlyWithTheirKeysAndBadValuesSkipped) {
    ChengHaoModel m;
    nlohmann::json first = AllSeries();
    m.Update(first);
    nlohmann::json onlyOne{{"als", {1}}, {"nowUseId", 1}, {"a", 99}, {"b", 98}, {"c", 97}, {"d", 96},
                           {"e", 95}, {"f", 94}, {"g", 93}, {"b2", 1}};
    // The "b2" in this message has no effect: without "a2" the whole second series is skipped and
    // keeps 22.
    m.Update(onlyOne);
    EXPECT_EQ(m.chWMZ_1, 99);
    EXPECT_EQ(m.chWMZ2_2, 22); // "a2" absent: series 2 to 4 untouched
    m.Update({{"als", {"x", 2, 1.5}}, {"nowUseId", "3"}, {"a2", 5}}); // no "a": nothing of the series
    EXPECT_EQ(m.chIds, (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(m.nowUseId, 1);
    EXPECT_EQ(m.chWMZ2_1, 21);
    m.Update(nlohmann::json::array());
    m.Update({{"als", 4}});
    EXPECT_EQ(m.chIds.size(), 2u);
}
