/*
 * Tests the one-press equip: which bag and worn pieces it picks for a hero, and the request it
 * sends. The expected lists show its stages: the best piece for each armour slot, then the weapons
 * by hero type and value, then the pieces of a set in place of those chosen. The fixture sets up
 * the table, a connected client and the hero source before a press, and reads the recorded
 * requests afterwards. A listener keeps the table rows that the tip event carries.
 */
#include "EquipFixture.h"

#include "core/GameEventTypeDefine.h"
#include "core/GameMain.h"
#include "equip/yijian/YiJianEquip.h"
#include "support/ClientGame.h"

namespace {

using nlohmann::json;
using Att = std::pair<int32_t, double>;

constexpr int32_t kWu = 35, kFa = 9, kFang = 11;

// The bag and one hero on a client whose sent requests are recorded.
class YiJianEquipTest : public ::testing::Test {
protected:
    YiJianEquipTest() {
        EnsureEquipRegistered();
        tables.staticEquipPool = std::make_unique<StaticEquipPool>();
        client = std::make_unique<testsupport::ClientGame>();
        client->Connect();
        client->session().AcceptOpen();
        client->Frame();
        // Drops what connecting sent, so the log holds the requests of the press.
        client->session().ClearRequests();
        EquipHeroSource::current = &heroes;
        hero.index = 42;
        EventCenter::instance->AddListener(GameEventTypeDefine::ShowTaoZhuangTip,
                                           CallBackFunctionWithObject::Keyed(this, 1, [this](const EventParam& a) {
                                               tipRows.push_back(std::any_cast<std::vector<const StaticEquipVo*>>(a));
                                           }));
    }

    void Template(int32_t id, int32_t wareType, int32_t set = 0) {
        StaticEquipVo& r = tables.staticEquipPool->datapool.emplace_back();
        r.id = id;
        r.wareType = wareType;
        r.taozhuangId = set;
    }
    // A bag piece of a template of its own unless one is named.
    std::shared_ptr<EquipVo> Bag(int32_t index, int32_t wareType, std::vector<Att> atts, int32_t templateId = 0,
                                 int32_t set = 0) {
        // With a named template, wareType and set are ignored: both come from that template's row.
        if (templateId == 0) {
            templateId = nextTemplate++;
            Template(templateId, wareType, set);
        }
        auto e = std::make_shared<EquipVo>();
        EXPECT_TRUE(e->Update(EquipTest::Piece(index, templateId, atts)));
        client->game().dataPool->equipModel->items.push_back(e);
        return e;
    }
    // The equipIndexs of each wear request sent.
    std::vector<std::vector<int32_t>> Sent() const {
        std::vector<std::vector<int32_t>> out;
        for (const json& r : client->session().RequestJson()) {
            // Other packets are passed over; each wear request must name hero 42 and operate 1.
            if (r["pktId"] != 250) continue;
            EXPECT_EQ(r["heroIndex"], 42);
            EXPECT_EQ(r["operate"], 1);
            out.push_back(r["equipIndexs"].get<std::vector<int32_t>>());
        }
        return out;
    }
    void Press(int32_t weaponType) {
        // The hero list takes a copy, so the weapon type has to be set first.
        hero.weaponType = weaponType;
        heroes.heroes = {hero};
        YiJianEquip(hero).Equip();
    }

    // The loader finds nothing for any path, so the rows are those that the tests add.
    StaticDataPool tables{[](const std::string&) { return std::nullopt; }};
    std::unique_ptr<testsupport::ClientGame> client;
    FakeHeroes heroes;
    EquipHeroSource::Hero hero;
    std::vector<std::vector<const StaticEquipVo*>> tipRows;
    int32_t nextTemplate = 1001;
};

struct W {
    int32_t wareType;
    Att main;
};
struct WeaponCase {
    const char* what;
    int32_t weaponType;
    std::vector<W> weapons; // indices 1, 2, 3 ... in this order
    // Each case expects one request, so an empty list here would not mean that none is sent.
    std::vector<int32_t> sent;
};

TEST_F(YiJianEquipTest, WeaponChoiceByTypeAndMainAttribute) {
    // A pair is worth its sum: 200 + 150 = 350 beats 300, but against a two-handed 350 the tie
    // goes to the two-handed piece. Whether the main attribute suits the type counts before its
    // value: for type 2, a two-handed kFa 100 is taken over a kWu 5000. The helmet in the last
    // case is the one piece left to send.
    const WeaponCase cases[] = {
        {"pair values more, but the off hand does not suit", 1, {{9, {kWu, 300}}, {7, {kWu, 200}}, {8, {kFang, 150}}}, {1}},
        {"both hands suit", 1, {{9, {kWu, 300}}, {7, {kWu, 200}}, {8, {kWu, 150}}}, {2, 3}},
        {"two-handed values at least the pair", 1, {{9, {kWu, 350}}, {7, {kWu, 200}}, {8, {kWu, 150}}}, {1}},
        {"a two-handed piece that does not suit gives way to a suiting hand", 2,
         {{9, {kWu, 900}}, {7, {kFa, 100}}}, {2}},
        {"type 0: one hand missing keeps the two-handed piece", 0, {{9, {kWu, 300}}, {7, {kWu, 400}}}, {1}},
        {"only two-handed pieces: the best suiting one", 2, {{9, {kWu, 5000}}, {9, {kFa, 100}}}, {2}},
        {"type 3 off hand: defence first, else attack counts as suiting", 3,
         {{7, {kWu, 100}}, {8, {kFa, 9000}}, {8, {kWu, 50}}}, {1, 3}},
        {"hands of value 0 and no two-handed piece wear no weapon", 1, {{1, {kFang, 10}}, {7, {kWu, 0}}, {8, {kWu, 0}}}, {1}},
    };
    for (const WeaponCase& c : cases) {
        SCOPED_TRACE(c.what);
        client->game().dataPool->equipModel->items.clear();
        client->session().ClearRequests();
        int32_t index = 0;
        for (const W& w : c.weapons) Bag(++index, w.wareType, {w.main});
        Press(c.weaponType);
        EXPECT_EQ(Sent(), (std::vector<std::vector<int32_t>>{c.sent}));
    }
}

TEST_F(YiJianEquipTest, ArmourBySlotThenWeaponsWithWornPiecesAsCandidates) {
    Bag(1, 3, {{kFang, 100}});
    Bag(2, 1, {{kFang, 100}});
    Bag(3, 1, {{kFang, 300}});
    Bag(4, 7, {{kWu, 100}});
    Bag(5, 10, {{kWu, 999}}); // no such slot kind
    auto worn = std::make_shared<EquipVo>();
    Template(2000, 1);
    ASSERT_TRUE(worn->Update(EquipTest::Piece(9, 2000, {{kFang, 900}})));
    // Worn pieces compete too: 900 beats the bag's helmet with 300, and index 9 is sent although
    // it is already worn.
    hero.equips = {worn};
    // Another hero's pieces are no candidates.
    EquipHeroSource::Hero other;
    other.index = 7;
    auto theirs = std::make_shared<EquipVo>();
    Template(3000, 2);
    ASSERT_TRUE(theirs->Update(EquipTest::Piece(30, 3000, {{kFang, 900}})));
    other.equips = {theirs};
    heroes.heroes = {other};
    hero.weaponType = 1;
    heroes.heroes.push_back(hero);
    YiJianEquip(hero).Equip();
    // The helmet, slot kind 3, then the main hand; the piece of kind 10 and the other hero's chest
    // are left out.
    EXPECT_EQ(Sent(), (std::vector<std::vector<int32_t>>{{9, 1, 4}}));
}

TEST_F(YiJianEquipTest, NoCandidatesSendNothingAndRaiseNothing) {
    // Neither the bag nor the hero holds a piece, and no empty request goes out.
    Press(1);
    EXPECT_TRUE(client->session().Requests().empty());
    EXPECT_TRUE(tipRows.empty());
}

TEST_F(YiJianEquipTest, SetPiecesReplaceTheChosenOnesAndTheOffHandCompletesThePair) {
    Template(500, 1, 1); // helmet of set 1
    Template(501, 2, 1); // its chest
    Template(502, 7, 1); // its main hand
    Bag(1, 0, {{kWu, 1000}}, 500);   // zhanli 200
    Bag(2, 0, {{kWu, 500}}, 500);    // the same template, weaker: not taken
    Bag(3, 2, {{kWu, 900}});         // a better chest outside the set
    Bag(4, 0, {{kWu, 400}}, 501);    // zhanli 80
    Bag(5, 0, {{kWu, 600}}, 502);    // zhanli 120
    Bag(6, 9, {{kWu, 1000}});        // two-handed, chosen by value
    Bag(7, 8, {{kWu, 100}});         // the computed off hand
    Bag(8, 4, {{kWu, 10}});          // shoes outside the set stay
    Press(1);
    // Set pieces come first, by falling zhanli: 1 (200), 5 (120), 4 (80). The shoes follow, then
    // off hand 7, which joins because the set's main hand displaced the two-handed 6.
    EXPECT_EQ(Sent(), (std::vector<std::vector<int32_t>>{{1, 5, 4, 8, 7}}));
    ASSERT_EQ(tipRows.size(), 1u);
    std::vector<int32_t> rowIds;
    for (const StaticEquipVo* r : tipRows[0]) rowIds.push_back(r ? r->id : 0);
    // Pieces 3, 6, 7 and 8 took templates 1001 to 1004, so 8 is 1004 and 7 is 1003.
    EXPECT_EQ(rowIds, (std::vector<int32_t>{500, 502, 501, 1004, 1003})) << "rows in request order";
}

TEST_F(YiJianEquipTest, ASetWithATwoHandedPieceDropsTheHands) {
    Template(600, 1, 2);
    Template(601, 9, 2);
    Bag(1, 0, {{kWu, 100}}, 600);
    Bag(2, 0, {{kWu, 10}}, 601);
    Bag(3, 7, {{kWu, 500}});
    Bag(4, 8, {{kWu, 500}});
    Press(1);
    // The set's two-handed piece takes both hands, although it is worth 10 against 500 + 500.
    EXPECT_EQ(Sent(), (std::vector<std::vector<int32_t>>{{1, 2}}));
}

} // namespace
