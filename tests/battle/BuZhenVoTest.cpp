/*
 * Checks the line-up model: how a server push is parsed into it, what its queries answer, and
 * which keys the outgoing requests carry. Tests push JSON and read the model afterwards, so each
 * push replaces or keeps state that the next lines rely on. Hero indexes in the slots are resolved
 * against the heroes pushed beforehand, and an index without a hero is kept in the list but
 * treated as empty by the hero queries.
 */
#include "BuZhenFixture.h"

#include "battle/lineup/BuZhenPacket.h"
#include "battle/lineup/BuZhenSetPacket.h"
#include "battle/lineup/BuZhenVo.h"
#include "core/DataPool.h"
#include "core/GameMain.h"
#include "core/Opcodes.h"
#include "hero/model/HeroLineUps.h"
#include "hero/model/HeroModel.h"
#include "support/LogCapture.h"

namespace {

using Ints = std::vector<int32_t>;

// Counts matching lines, not matches: a line holding the fragment twice still adds 1.
int Count(const testsupport::LogCapture& log, const std::string& fragment) {
    int n = 0;
    for (const std::string& l : log.Lines()) n += l.find(fragment) != std::string::npos;
    return n;
}
using nlohmann::json;

// Heroes 1 to 5 exist for every test here, which makes 99 an index without a hero.
class BuZhenVoTest : public BuZhenTest {
protected:
    BuZhenVoTest() {
        PushHeroes({Hero(1, 80000001), Hero(2, 10001), Hero(3, 10002), Hero(4, 10003), Hero(5, 10004)});
    }
};

} // namespace

TEST_F(BuZhenVoTest, PushWithoutBKeepsIndexesAndNameWithBChangesAllThree) {
    Push({{"pd", Opcodes::RESPONSE_BUZHEN}, {"b", 11}, {"a", "一队"}, {"c", 12}, {"buzhen", {1, 2, 0, 0, 0, 0}}, {"arys", json::array()}});
    EXPECT_EQ(Vo().nowFuBenIndex, 11);
    EXPECT_EQ(Vo().nowWuJinIndex, 12);
    EXPECT_EQ(Vo().buzhenName, "一队");
    PushLineUp({3, 0, 0, 0, 0, 0});
    EXPECT_EQ(Vo().nowFuBenIndex, 11);
    EXPECT_EQ(Vo().nowWuJinIndex, 12);
    EXPECT_EQ(Vo().buzhenName, "一队");
    // The push had no saved line-ups, yet the list has one entry, because the main line-up is kept
    // as entry 0.
    ASSERT_EQ(Vo().buzhens.size(), 1u);
    EXPECT_EQ(Vo().buzhens[0].buzhenName, "一队"); // the main entry takes the main name
    EXPECT_EQ(Vo().buzhens[0].poses, Vo().poses);  // and the model's own slot list
    // An empty name that is present in the push overwrites the old one; only a missing key keeps
    // it.
    Push({{"pd", Opcodes::RESPONSE_BUZHEN}, {"b", 0}, {"a", ""}, {"c", 6}, {"buzhen", {3, 0, 0, 0, 0, 0}}, {"arys", json::array()}});
    EXPECT_EQ(Vo().nowFuBenIndex, 0);
    EXPECT_EQ(Vo().nowWuJinIndex, 6);
    EXPECT_EQ(Vo().buzhenName, "");
}

// The push is awkward on purpose: id 11 appears twice, id 7 lies outside the main-line range, and
// an entry with id 0 competes with the main line-up.
TEST_F(BuZhenVoTest, QueriesBySystemIdAndLineUpId) {
    Push({{"pd", Opcodes::RESPONSE_BUZHEN}, {"b", 11}, {"a", "主"}, {"c", 6},
          {"buzhen", {1, 2, 0, 0, 0, 0}},
          {"arys", {{{"id", 11}, {"a", "一队"}, {"poses", {1, 3, 0, 0, 0, 0}}},
                    {{"id", 11}, {"poses", {1, 5, 0, 0, 0, 0}}},
                    {{"id", 7}, {"poses", {4, 0, 0, 0, 0, 0}}},
                    {{"id", 0}, {"poses", {5, 5, 5, 5, 5, 5}}}}}});
    // System 0 answers with b and system 6 with c, while another id such as 3 stands for itself.
    EXPECT_EQ(Vo().GetSysIndex(0), 11);
    EXPECT_EQ(Vo().GetSysIndex(6), 6);
    EXPECT_EQ(Vo().GetSysIndex(3), 3);
    EXPECT_EQ(Vo().GetZhenRong(0), (Ints{1, 3, 0, 0, 0, 0}));   // the chosen saved line-up, the first of two
    EXPECT_EQ(Vo().GetZhenRong(6), (Ints{1, 2, 0, 0, 0, 0}));   // never stored: the main one
    EXPECT_EQ(Vo().GetZhenRong(7), (Ints{4, 0, 0, 0, 0, 0}));
    EXPECT_EQ(Vo().GetZhenRong(42), (Ints{1, 2, 0, 0, 0, 0}));  // unknown id: the main one
    EXPECT_EQ(Vo().GetIndexZhenRong(0), (Ints{1, 2, 0, 0, 0, 0})); // the main entry comes first
    // For -1 the filled slots of all entries are joined in stored order with repeats kept: 1, 2
    // from the main one, 1, 3 and 1, 5 from the two with id 11, 4 from id 7, then six times 5.
    EXPECT_EQ(Vo().GetZhenRong(-1), (Ints{1, 2, 1, 3, 1, 5, 4, 5, 5, 5, 5, 5, 5}));
    EXPECT_EQ(Vo().buzhens[1].buzhenName, "一队");
    EXPECT_EQ(Vo().buzhens[2].buzhenName, "");
    // System 0 resolves to line-up 11, where hero 3 is in slot 1. Hero 2 stands only in the main
    // line-up and so is not found.
    EXPECT_EQ(Vo().GetHeroPos(3, 0), 1);
    EXPECT_EQ(Vo().GetHeroPos(2, 0), -1);
    EXPECT_GE(Vo().GetHeroPos(4, -1), 0);
    EXPECT_EQ(Vo().GetHeroNum(), 2);
    // Main-line ids 0, 6, 11-16 only; the arena's hero 4 is left out; first appearance order.
    EXPECT_EQ(Vo().GetZhuXianHeros(), (Ints{1, 2, 3, 5}));
    // Template 10002 is hero 3. The second argument is a line-up id, not a system: 0 means the
    // main line-up here, although system 0 uses 11.
    EXPECT_TRUE(Vo().HadTemplateHero(10002, 11));
    EXPECT_FALSE(Vo().HadTemplateHero(10002, 0));
    // The hero model reads the same through its seam.
    ASSERT_NE(HeroLineUps::current, nullptr);
    EXPECT_EQ(HeroLineUps::current->GetZhenRong(0), (Ints{1, 3, 0, 0, 0, 0}));
    EXPECT_EQ(HeroLineUps::current->nowFuBenIndex(), 11);
}

TEST_F(BuZhenVoTest, UnknownHeroIsAnEmptySlotAndOddLengthsAreLogged) {
    // The capture has to exist before the push, since the length messages are logged while it is
    // parsed.
    testsupport::LogCapture log;
    PushLineUp({1, 99, 2, 0}, json::array({{{"id", 11}, {"poses", {99, 2, 0, 0, 0, 0, 3}}}}));
    EXPECT_EQ(Vo().GetIndexZhenRong(0), (Ints{1, 99, 2, 0, 0, 0})); // padded with empty slots
    EXPECT_EQ(Vo().GetIndexZhenRong(11), (Ints{99, 2, 0, 0, 0, 0})); // the seventh ignored
    EXPECT_EQ(Vo().GetHeroNum(), 2);
    // The slot list still shows 99 in slot 1, but a position is given only for a hero that exists.
    EXPECT_EQ(Vo().GetHeroPos(99, 0), -1);
    EXPECT_EQ(Vo().GetZhuXianHeros(), (Ints{1, 2}));
    EXPECT_GE(Count(log, "not 6"), 2);
}

TEST_F(BuZhenVoTest, MalformedPushKeepsTheOldState) {
    Push({{"pd", Opcodes::RESPONSE_BUZHEN}, {"b", 11}, {"a", "甲"}, {"c", 6}, {"buzhen", {1, 2, 0, 0, 0, 0}},
          {"arys", {{{"id", 11}, {"poses", {3, 0, 0, 0, 0, 0}}}}}});
    testsupport::LogCapture log;
    // Each push would change something visible if it were applied in part, such as b = 12 or hero
    // 4 in the first slot. In some the main slots are valid and only a saved line-up is bad, so
    // everything must be parsed before anything is stored.
    const json bad[] = {
        {{"pd", Opcodes::RESPONSE_BUZHEN}, {"b", 12}, {"a", "乙"}, {"c", 6}, {"arys", json::array()}},         // no buzhen
        {{"pd", Opcodes::RESPONSE_BUZHEN}, {"b", 12}, {"a", "乙"}, {"c", 6}, {"buzhen", {4, 0, 0, 0, 0, 0}}}, // no arys
        {{"pd", Opcodes::RESPONSE_BUZHEN}, {"b", 12}, {"a", "乙"}, {"c", 6}, {"buzhen", {4, "x", 0, 0, 0, 0}}, {"arys", json::array()}},
        {{"pd", Opcodes::RESPONSE_BUZHEN}, {"buzhen", {4, 0, 0, 0, 0, 0}}, {"arys", {{{"id", 12}, {"poses", {1.5, 0, 0, 0, 0, 0}}}}}},
        {{"pd", Opcodes::RESPONSE_BUZHEN}, {"buzhen", {4, 0, 0, 0, 0, 0}}, {"arys", {{{"poses", {1, 0, 0, 0, 0, 0}}}}}}, // no id
        {{"pd", Opcodes::RESPONSE_BUZHEN}, {"b", 12}, {"c", 6}, {"buzhen", {4, 0, 0, 0, 0, 0}}, {"arys", json::array()}},  // b without a
    };
    for (const json& m : bad) {
        Push(m);
        EXPECT_EQ(Vo().nowFuBenIndex, 11) << m.dump();
        EXPECT_EQ(Vo().buzhenName, "甲") << m.dump();
        EXPECT_EQ(Vo().GetIndexZhenRong(0), (Ints{1, 2, 0, 0, 0, 0})) << m.dump();
        EXPECT_EQ(Vo().buzhens.size(), 2u) << m.dump();
        // Heroes 1 and 2 from the main line-up and 3 from line-up 11, so the saved entry survived
        // as well.
        EXPECT_EQ(Vo().GetZhenRong(-1), (Ints{1, 2, 3})) << m.dump();
    }
    EXPECT_GE(Count(log, "1047"), int(std::size(bad)));
}

// Two heroes of 2000000000 make 4000000000, which would wrap to -294967296 in 32 bits. The sum
// stops at the largest int32 value instead.
TEST_F(BuZhenVoTest, PowerIsSummedInSixtyFourBitsAndClamped) {
    PushHeroes({Hero(2, 10001, {{"zhanli", 2000000000}}), Hero(3, 10002, {{"zhanli", 2000000000}})});
    PushLineUp({2, 3, 99, 0, 0, 0});
    EXPECT_EQ(Vo().GetZhanLi(), 2147483647);
}

TEST_F(BuZhenVoTest, RequestsCarryTheirKeys) {
    BuZhenPacket place(BuZhenPacket::SHANGZHEN, 2, 5, 11);
    game().Send(place);
    BuZhenSetPacket use(BuZhenSetPacket::ID_WuJin, 13);
    game().Send(use);
    BuZhenSetPacket rename(BuZhenSetPacket::SetName, 11, "一队");
    game().Send(rename);
    // Sent filters by packet id and keeps the sending order, so the use request is entry 0 and the
    // rename entry 1.
    const auto set = Sent(330);
    const auto bz = Sent(23);
    ASSERT_EQ(bz.size(), 1u);
    EXPECT_EQ(bz[0]["operate"], 1);
    EXPECT_EQ(bz[0]["pos"], 2);
    EXPECT_EQ(bz[0]["heroIndex"], 5);
    EXPECT_EQ(bz[0]["id"], 11);
    ASSERT_EQ(set.size(), 2u);
    EXPECT_EQ(set[0]["operate"], 3);
    // A use request has no name to give but still carries the key, with an empty string.
    EXPECT_EQ(set[0]["bzName"], "");
    EXPECT_EQ(set[0]["id"], 13);
    EXPECT_EQ(set[1]["bzName"], "一队");
}
