/*
 * Checks how the assist model takes in its server message and what other features then read from
 * it. Helpers build records with a main id, progress, slot indexes and hero data, and Receive
 * delivers them to the model made by SquadTest. Later tests look at the same heroes through the
 * artifact hook, the line-up hook and HubReads, and at the two request packets going out.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "SquadFixture.h"
#include "battle/lineup/BuZhenReads.h"
#include "core/DataPool.h"
#include "hero/model/HeroVo.h"
#include "herocraft/artifact/ShenQiHooks.h"
#include "hub/HubReads.h"
#include "squad/assist/ZhuZhanModel.h"
#include "squad/assist/ZuZhanHeroPacket.h"
#include "squad/assist/ZuZhanTaskPacket.h"
#include "support/HeroRecords.h"

namespace {
using json = nlohmann::json;

// "c" holds the hero index placed in each slot, with 0 for an empty one, and "d" the heroes those
// indexes point to.
json Record(int main, int progress, json c, json d) {
    return {{"a", main}, {"b", progress}, {"c", std::move(c)}, {"d", std::move(d)}};
}
// The task is fixed at id 7 and num 2, and id falls back to -1, so a message built without an id
// also resets the model's id to -1.
json Msg(json records, int id = -1) {
    return {{"pd", ZhuZhanModel::kPd}, {"task", {{"a", 7}, {"b", 2}, {"c", 0}}}, {"id", id}, {"zuzhanHeros", std::move(records)}};
}
json H(int index, int tpl) { return testsupport::HeroRecord(index, tpl, json::object()); }
} // namespace

class ZhuZhanModelTest : public SquadTest {
protected:
    ZhuZhanModel& zz() { return *game().dataPool->zhuzhanModel; }
};

TEST_F(ZhuZhanModelTest, MergesRecordsSlotBySlotAndKeepsOthers) {
    Receive(Msg({Record(10001, 1, {11, 12, 13, 14}, {H(11, 501), H(12, 502), H(13, 503), H(14, 504)}),
                 Record(10002, 0, {21, 0, 0, 0}, json::array({H(21, 501)}))}, 10001));
    EXPECT_EQ(zz().id, 10001);
    EXPECT_EQ(zz().task.id, 7);
    EXPECT_EQ(zz().task.num, 2);
    // A two-entry "c" changes slots 1 and 2 only; an empty "d" leaves every slot without a hero.
    Receive(Msg(json::array({Record(10001, 2, {31, 32}, json::array())})));
    // Slots 3 and 4 keep 13 and 14 from the first message, but their heroes are gone because the
    // hero data is replaced as a whole.
    const ZhuZhanVo* vo = zz().GetZuZhan(10001);
    ASSERT_NE(vo, nullptr);
    EXPECT_EQ(vo->taskProgress, 2);
    EXPECT_EQ(vo->posHeroIndexs, (std::array<int32_t, 4>{31, 32, 13, 14}));
    for (int pos = 1; pos <= 4; ++pos) EXPECT_EQ(vo->GetHeroVoByPos(pos), nullptr) << pos;
    EXPECT_EQ(zz().id, -1);
    ASSERT_EQ(zz().zuzhanHeros.size(), 2u);
    EXPECT_EQ(zz().GetHeroVo(21)->templateId, 501);
    // Heroes 11 and 21 both had template 501. Record 10001 lost its heroes, so the one left is 21
    // in the untouched record 10002.
    EXPECT_EQ(zz().GetHerosVo(501).size(), 1u);
    // An empty list still carries the task.
    Receive(json{{"pd", ZhuZhanModel::kPd}, {"task", {{"a", 9}, {"b", 5}}}, {"id", 10002}, {"zuzhanHeros", json::array()}});
    EXPECT_EQ(zz().task.id, 9);
    EXPECT_EQ(zz().id, 10002);
}

TEST_F(ZhuZhanModelTest, MalformedPartsAreDroppedNotApplied) {
    // Three faults of different weight: the six slots are cut to four, the record whose "a" is
    // text is skipped, and the good record after it is still applied.
    Receive(Msg({Record(10001, 0, {1, 2, 3, 4, 5, 6}, json::array({H(1, 501)})), json{{"a", "x"}}, Record(10003, 1, {0}, json::array())}, 10001));
    ASSERT_EQ(zz().zuzhanHeros.size(), 2u); // the bad element skipped
    EXPECT_EQ(zz().GetZuZhan(10001)->posHeroIndexs, (std::array<int32_t, 4>{1, 2, 3, 4}));
    EXPECT_EQ(zz().GetZuZhan(10001)->GetHeroVoByPos(1)->templateId, 501);
    // Without "task" or "id" nothing changes.
    Receive(json{{"pd", ZhuZhanModel::kPd}, {"id", 5}, {"zuzhanHeros", json::array({Record(10004, 0, {0}, json::array())})}});
    // This message lacks "id" as the one before it lacks "task". Both are ignored entirely, so
    // record 10004 is not added and the count stays at 2.
    Receive(json{{"pd", ZhuZhanModel::kPd}, {"task", {{"a", 1}, {"b", 1}}}, {"zuzhanHeros", json::array()}});
    EXPECT_EQ(zz().id, 10001);
    EXPECT_EQ(zz().task.id, 7);
    EXPECT_EQ(zz().zuzhanHeros.size(), 2u);
}

TEST_F(ZhuZhanModelTest, MainCharacterSlotsFollowRebirthAndLevel) {
    struct Case {
        // At rebirth 3, level 100 opens the second slot and level 150 the third. Rebirth 4 opens
        // all four even at level 1, while rebirth 2 stays at one slot even at level 200.
        int zhuanshen, level, open;
    } cases[] = {{3, 99, 1}, {3, 100, 2}, {3, 150, 3}, {4, 1, 4}, {2, 200, 1}};
    for (const Case& c : cases) {
        ZhuZhanVo vo;
        ZhuZhanModel::MainRoleProgress(vo, c.zhuanshen, c.level);
        // taskProgress counts from 0, so a progress of 0 means one open slot.
        EXPECT_EQ(vo.taskProgress + 1, c.open) << c.zhuanshen << "/" << c.level;
    }
}

TEST_F(ZhuZhanModelTest, OtherFeaturesReadTheAssistHeroesFromTheModel) {
    // Slots 2 and 4 are filled, and the heroes are listed in the opposite order. The marks below
    // must follow the slots: hero 41 with template 602 comes first.
    Receive(Msg(json::array({Record(10001, 3, {0, 41, 0, 42}, {H(42, 601), H(41, 602)})})));
    EXPECT_TRUE(ShenQiHooks::HasAssistHero(602));
    EXPECT_FALSE(ShenQiHooks::HasAssistHero(603));
    // The line-up's slot marks: the placed heroes are found though the hero list lacks them.
    ASSERT_TRUE(BuZhenReads::hooks.zuZhan);
    const std::optional<BuZhenReads::ZuZhan> marks = BuZhenReads::hooks.zuZhan(10001);
    ASSERT_TRUE(marks);
    ASSERT_EQ(marks->heros.size(), 2u);
    EXPECT_EQ(marks->heros[0]->templateId, 602);
    // A main id without a record gives an empty optional, not an empty list of heroes.
    EXPECT_FALSE(BuZhenReads::hooks.zuZhan(10002));
    const auto& reads = HubReads::Get().zhuzhan;
    ASSERT_NE(reads, nullptr);
    ASSERT_NE(reads->GetZuZhan(10001), nullptr);
    // Unlike the hook's list of heroes, this view keeps the empty slots as 0, so a position can
    // still be read from the place in the list.
    EXPECT_EQ(reads->GetZuZhan(10001)->posHeroIndexs, (std::vector<int32_t>{0, 41, 0, 42}));
}

TEST_F(ZhuZhanModelTest, RequestsCarryTheirFields) {
    ZuZhanTaskPacket::Send(1, 10001);
    ZuZhanHeroPacket::Send(1, 10001, 3, 41);
    // The size is asserted first because the lines after it index the first message.
    ASSERT_EQ(Sent(287).size(), 1u);
    EXPECT_EQ(Sent(287)[0]["operate"], 1);
    EXPECT_EQ(Sent(287)[0]["heroTemplateId"], 10001);
    ASSERT_EQ(Sent(288).size(), 1u);
    EXPECT_EQ(Sent(288)[0]["zuzhanId"], 10001);
    EXPECT_EQ(Sent(288)[0]["pos"], 3);
    EXPECT_EQ(Sent(288)[0]["heroIndex"], 41);
}
