/*
 * Feeds JSON messages to the hero model as the server would and checks what they leave behind:
 * owned heroes, the two idle caches, level-up events, worn pieces and halls, and at the end the
 * keys of outgoing requests. Most tests push a first load and then a second message that changes
 * it; the number after the hero list says which request the push answers, and that decides whether
 * a hero counts as new. Tests that read a cache field directly see what handling the message did,
 * without going through the query.
 */
#include "HeroFixture.h"

#include "core/GameEventTypeDefine.h"
#include "core/Opcodes.h"
#include "core/UIDataModel.h"
#include "equip/forge/JianDingRules.h"
#include "equip/model/EquipHeroSource.h"
#include "equip/model/EquipModel.h"
#include "hero/growth/HeroTuJianGuanModel.h"
#include "hero/growth/HeroTuJianGuanPacket.h"
#include "hero/model/HeroSuoPacket.h"
#include "hero/model/HeroModel.h"
#include "hero/model/SortTool.h"

namespace {

using Heroes = std::vector<std::shared_ptr<HeroVo>>;

// The result keeps the list's order, so comparisons check the order as well as the members.
std::vector<int> Indexes(const Heroes& list) {
    std::vector<int> out;
    for (const auto& h : list) out.push_back(h->index);
    return out;
}

// A worn piece in its full message form.
nlohmann::json Piece(int index, int templateId) {
    return {{"suo", false}, {"a", index}, {"b", templateId}, {"c", 1}, {"d", 2}, {"e", 0}, {"f", 0},
            {"g", 0},       {"h", 0},     {"atts", nlohmann::json::array()}};
}

class HeroModelTest : public HeroTest {
protected:
    HeroModelTest() {
        events.AddListener(GameEventTypeDefine::ShowLevelUp, CallBackFunctionWithObject(this, &HeroModelTest::OnLevelUp));
    }
    ~HeroModelTest() override {
        // The listener points at this fixture, so it has to go before the fixture does; a later
        // event would otherwise call a destroyed object. Removal names the same object and method
        // as the registration.
        events.RemoveListener(GameEventTypeDefine::ShowLevelUp, CallBackFunctionWithObject(this, &HeroModelTest::OnLevelUp));
    }
    // The cast throws std::bad_any_cast for another payload type, so the type of the event's value
    // is checked along with the value.
    void OnLevelUp(const EventParam& p) { levelUps.push_back(std::any_cast<bool>(p)); }
    std::vector<bool> levelUps;
};

} // namespace

TEST_F(HeroModelTest, FirstLoadThenCreatedHeroIsNewAndIdleAtOnce) {
    PushHeroes({Hero(1, 80000001), Hero(2, 10001)});
    EXPECT_FALSE(model().GetHero(1)->newHero);
    EXPECT_FALSE(model().GetHero(2)->newHero);
    // Both caches already hold the newcomer, before any rebuild; a locked one leaves the
    // unlocked cache in the very message that made it.
    model().GetNoShangZhenHero(false, false, -1);
    PushHeroes({Hero(3, 10002), Hero(4, 10003, {{"suo", true}})}, 110);
    EXPECT_TRUE(model().GetHero(3)->newHero);
    EXPECT_TRUE(model().GetHero(4)->newHero);
    EXPECT_FALSE(model().GetHero(2)->newHero);
    EXPECT_EQ(Indexes(model().noShangZhenHero), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(Indexes(model().noShangZhenHeroNoLock), (std::vector<int>{1, 2, 3}));
    model().SetAllOld();
    EXPECT_FALSE(model().GetHero(3)->newHero);
}

TEST_F(HeroModelTest, NoHeroIsNewWhileEveryPushAnswersARequest) {
    // Even the first load carries 110 here, so no unrequested push has come before hero 2. In the
    // test above the first load had no number, and there the later heroes did become new.
    PushHeroes({Hero(1, 80000001)}, 110);
    PushHeroes({Hero(2, 10001)}, 110);
    ASSERT_NE(model().GetHero(2), nullptr);
    EXPECT_FALSE(model().GetHero(2)->newHero);
}

TEST_F(HeroModelTest, UnlockingKeepsLineUpHeroesOutOfTheUnlockedCache) {
    PushHeroes({Hero(1, 10001, {{"suo", true}}), Hero(2, 10002, {{"suo", true}})});
    PushLineUp({1, 0, 0, 0, 0, 0});
    // Both heroes are locked, so the unlocked list starts empty. The push below unlocks both, but
    // hero 1 stands in the first line-up slot and only hero 2 may enter.
    EXPECT_EQ(Indexes(model().GetNoShangZhenHero(false, true, -1)), (std::vector<int>{}));
    PushHeroes({Hero(1, 10001), Hero(2, 10002)}, 252);
    EXPECT_EQ(Indexes(model().noShangZhenHeroNoLock), (std::vector<int>{2}));
}

TEST_F(HeroModelTest, LevelUpEventOncePerMessageAndTheShopOffer) {
    files["UI/ShopPanel/ShopLevelUpPanel"] = R"({ "format": 1, "root": { "name": "ShopLevelUpPanel", "components": [
        { "type": "UIPanel" }, { "type": "BasePanel", "panelIdString": "ShopLevelUpPanel", "useTween": false } ] } })";
    struct Case {
        int roleLevel, guaji;
        bool opens;
    };
    // The second and third cases each change one value of the first: role level 45 instead of 40,
    // or idle stage 30 instead of 31. Either change is enough to keep the shop closed.
    for (const Case c : {Case{40, 31, true}, Case{45, 31, false}, Case{40, 30, false}}) {
        // Marks a failure with its case, for example 40 * 100 + 31 = 4031.
        SCOPED_TRACE(c.roleLevel * 100 + c.guaji);
        pool->Init();
        pool->roleVo.level = c.roleLevel;
        pool->hooks.guajiLevel = [g = c.guaji] { return g; };
        levelUps.clear();
        // The first update of a record never reports a level-up, whatever its level.
        PushHeroes({Hero(1, 80000001, {{"level", 50}}), Hero(2, 10001)});
        EXPECT_TRUE(levelUps.empty());
        PushHeroes({Hero(1, 80000001, {{"level", 51}}), Hero(2, 10001, {{"level", 11}})}, 110);
        // Two heroes rise in this message but one event is sent. Its value is true with hero 1
        // among them and false when hero 2 rises alone, as at the end of the test.
        EXPECT_EQ(levelUps, std::vector<bool>{true});
        EXPECT_EQ(ui->GetPanelById(PANEL_ID::ShopLevelUpPanel) != nullptr, c.opens);
        // The panel from the first case must be gone, or the lookup in the next cases would find
        // it and report that the shop had opened.
        ui->Destroy(PANEL_ID::ShopLevelUpPanel);
        AdvanceTime(1);
    }
    pool->hooks.guajiLevel = nullptr;
    levelUps.clear();
    PushHeroes({Hero(2, 10001, {{"level", 12}})}, 110);
    EXPECT_EQ(levelUps, std::vector<bool>{false});
}

TEST_F(HeroModelTest, MalformedHeroIsSkippedAndLeftAsItWas) {
    PushHeroes({Hero(1, 10001), Hero(2, 10002), Hero(3, 10003)});
    log.Clear();
    // Hero 2 has a null star next to a valid level of 30. Neither is applied: it keeps star 3 and
    // level 10, while its neighbours 1 and 3 are updated.
    PushHeroes({Hero(1, 10001, {{"star", 5}}), Hero(2, 10002, {{"star", nullptr}, {"level", 30}}),
                Hero(3, 10003, {{"star", 6}})},
               110);
    EXPECT_EQ(model().GetHero(1)->star, 5);
    EXPECT_EQ(model().GetHero(2)->star, 3);
    EXPECT_EQ(model().GetHero(2)->level, 10);
    EXPECT_EQ(model().GetHero(3)->star, 6);
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_NE(log.Errors()[0].find("pd 1025: hero index 2"), std::string::npos) << log.Errors()[0];

    // Wrong types and widths are malformed the same way; a bad new hero is never created.
    for (const nlohmann::json& bad : {nlohmann::json{{"level", 4294967296LL}}, nlohmann::json{{"suo", 1}},
                                      nlohmann::json{{"skills", nlohmann::json::array({{{"a", 1}}})}}, nlohmann::json{{"zhuDongSkills", nlohmann::json::array({1.5})}}}) {
        // The four bad values are 2^32, which does not fit in 32 bits, a number where a bool
        // belongs, a skill with only its "a" key, and a fraction in a list of whole numbers. Each
        // is tried on an owned hero, which must not change, and on an unknown one, which must not
        // appear.
        PushHeroes({Hero(2, 10002, bad), Hero(9, 10004, bad)}, 110);
        EXPECT_EQ(model().GetHero(2)->level, 10) << bad.dump();
        EXPECT_EQ(model().GetHero(9), nullptr) << bad.dump();
    }
    // A message without its lists is turned away as a whole.
    log.Clear();
    Push({{"pd", Opcodes::RESPONSE_ROLE_HERO_INFO}, {"heros", nlohmann::json::array({Hero(1, 10001, {{"star", 1}})})}});
    EXPECT_EQ(model().GetHero(1)->star, 5);
    EXPECT_TRUE(log.Contains("pd 1025 skipped"));
}

TEST_F(HeroModelTest, OptionalKeysKeepTheirValuesButSkillLocksDoNot) {
    PushHeroes({Hero(1, 10001, {{"zs6", 2}, {"nowPiFu", 2}, {"suozhili", 1},
                                {"skills", nlohmann::json::array({{{"a", 5}, {"b", 1}, {"c", true}, {"d", true}}})}})});
    // The second message leaves out zs6, nowPiFu and suozhili, so their values 2, 2 and 1 stay.
    // Skill 5 comes without "d", and there the missing key means unlocked, so the earlier lock is
    // cleared.
    PushHeroes({Hero(1, 10001, {{"skills", nlohmann::json::array({{{"a", 5}, {"b", 2}, {"c", true}}})}})}, 110);
    const auto h = model().GetHero(1);
    EXPECT_EQ(h->zs6SkillLevel, 2);
    EXPECT_EQ(h->pifuId, 2);
    EXPECT_EQ(h->GetDanYaoLock(22), 1);
    ASSERT_NE(h->GetSkill(5), nullptr);
    EXPECT_FALSE(h->GetSkill(5)->skillLock);
    EXPECT_EQ(h->GetSkill(5)->skillLevel, 2);
}

TEST_F(HeroModelTest, RisesOnlyForTheShownHeroAndTheMainRole) {
    PushHeroes({Hero(1, 80000001), Hero(2, 10001), Hero(3, 10002)});
    pool->uiData->nowTipHero = model().GetHero(2).get();
    // Heroes start with 10 hp and 10 attack, so the changes are 15 - 10 = 5 for hero 1, and 17 -
    // 10 = 7 and 7 - 10 = -3 for hero 2. Hero 3 gains 20 but is neither shown nor the main role,
    // so nothing is recorded.
    PushHeroes({Hero(1, 80000001, {{"hp", 15}}), Hero(2, 10001, {{"hp", 17}, {"attack", 7}}), Hero(3, 10002, {{"hp", 30}})},
               110);
    EXPECT_EQ(model().GetHero(1)->deltahp, 5);
    EXPECT_EQ(model().GetHero(2)->deltahp, 7);
    EXPECT_EQ(model().GetHero(2)->deltaattack, -3);
    EXPECT_EQ(model().GetHero(3)->deltahp, 0);
    model().GetHero(2)->ResetDelta();
    EXPECT_EQ(model().GetHero(2)->deltahp, 0);
}

TEST_F(HeroModelTest, RemovalDropsKnownHeroesEverywhereAndSkipsUnknown) {
    PushHeroes({Hero(1, 10001), Hero(2, 10002)});
    model().GetNoShangZhenHero(false, false, -1);
    pool->uiData->nowTipHero = model().GetHero(1).get();
    // The query above has filled the caches, so the removal has something to drop from them. Index
    // 77 is not owned and must not stop the removal of 1. The shown hero is held as a raw pointer
    // and has to be cleared, because it would dangle once the hero is freed.
    Push({{"pd", Opcodes::RESPONSE_HERO_REMOVE}, {"indexs", {1, 77}}});
    EXPECT_EQ(Indexes(model().cells), (std::vector<int>{2}));
    EXPECT_EQ(Indexes(model().noShangZhenHero), (std::vector<int>{2}));
    EXPECT_EQ(Indexes(model().noShangZhenHeroNoLock), (std::vector<int>{2}));
    EXPECT_EQ(pool->uiData->nowTipHero, nullptr);
}

TEST_F(HeroModelTest, IdleQueriesLeaveOutLineUpsHallsAndLocks) {
    PushHeroes({Hero(1, 10001), Hero(2, 10002), Hero(3, 10003, {{"suo", true}}), Hero(4, 10004), Hero(5, 10005)});
    EXPECT_EQ(Indexes(model().GetNoShangZhenHero(false, false, -1)), (std::vector<int>{1, 2, 3, 4, 5}));
    // Hero 1 is placed by the main list, hero 2 by line-up 11 and hero 4 by line-up 7. The next
    // message puts hero 5 in a hall through "c". That leaves hero 3, which is locked, so the query
    // that skips locked heroes returns nothing.
    Push({{"pd", Opcodes::RESPONSE_BUZHEN}, {"b", 11}, {"a", ""}, {"c", 6}, {"buzhen", {1, 0, 0, 0, 0, 0}},
          {"arys", {{{"id", 11}, {"poses", {2, 0, 0, 0, 0, 0}}}, {{"id", 7}, {"poses", {4, 0, 0, 0, 0, 0}}}}}});
    Push({{"pd", Opcodes::RESPONSE_HERO_TUJIAN}, {"tujians", nlohmann::json::array({{{"a", 1}, {"b", 6}, {"c", 5}, {"d", 0}, {"e", 0}, {"f", 0}, {"g", 0}, {"h", 0}}})}});
    EXPECT_EQ(Indexes(model().GetNoShangZhenHero(false, false, -1)), (std::vector<int>{3}));
    EXPECT_EQ(Indexes(model().GetNoShangZhenHero(false, true, -1)), (std::vector<int>{}));
    // Per system: the main-line union for 0, one line-up otherwise; halls always count.
    EXPECT_EQ(Indexes(model().GetNoShangZhenHero(false, false, 0)), (std::vector<int>{3, 4}));
    // Line-up 7 holds hero 4, the hall holds 5 and hero 3 is locked, which leaves 1 and 2.
    EXPECT_EQ(Indexes(model().GetNoShangZhenHero(false, true, 7)), (std::vector<int>{1, 2}));
    // The message has no line-up 99. The result leaves out hero 1 from the main list and hero 5
    // from the hall, but keeps 2 and 4 from the other line-ups.
    EXPECT_EQ(Indexes(model().GetNoShangZhenHeroByBuZhenIndex(false, 99)), (std::vector<int>{2, 3, 4}));
    // A list handed out is the caller's own.
    auto list = model().GetNoShangZhenHero(false, false, -1);
    list.clear();
    EXPECT_EQ(model().noShangZhenHero.size(), 1u);
}

TEST_F(HeroModelTest, WeaponSlotLookupsAndWornTemplatesSeen) {
    // The bag model, as the equipment feature makes it.
    if (!pool->factories.equipModel) {
        // The factory must be in place before Init, which makes the model from it, and both must
        // come before the push, because worn templates are noted while the hero message is
        // handled.
        pool->factories.equipModel = [] { return MakeOwnedService<EquipModel>(); };
        pool->Init();
    }
    PushHeroes({Hero(1, 10001, {{"equips", {Piece(71, 30007), Piece(72, 30008)}}}), Hero(2, 10002, {{"equips", nlohmann::json::array({Piece(81, 30009)})}}),
                Hero(3, 10003, {{"equips", nlohmann::json::array({Piece(91, 30007)})}})});
    // Slot 9 finds the piece with template 30007 and slot 7 the one with 30009, so a lookup for
    // either accepts the other. Slot 8 does not take part: hero 2 wears 30009 and gets null for
    // it.
    EXPECT_EQ(model().GetHero(3)->GetEquip(9)->index, 91);
    EXPECT_EQ(model().GetHero(2)->GetEquip(7)->index, 81);
    EXPECT_EQ(model().GetHero(1)->GetEquip(8)->index, 72);
    EXPECT_EQ(model().GetHero(2)->GetEquip(8), nullptr);
    EXPECT_TRUE(model().GetHero(1)->ContainEquipById(30008));
    // The bag's seen list: once per template.
    ASSERT_TRUE(pool->equipModel);
    // Four pieces give three entries, in order of arrival: 30007 is worn by heroes 1 and 3 but
    // listed once.
    EXPECT_EQ(pool->equipModel->itemsWare, (std::vector<int32_t>{30007, 30008, 30009}));
    ASSERT_NE(EquipHeroSource::current, nullptr);
    const auto seen = EquipHeroSource::current->GetHero(1);
    ASSERT_TRUE(seen);
    EXPECT_EQ(seen->equips.size(), 2u);
    EXPECT_EQ(EquipHeroSource::current->Heroes().size(), 3u);
}

// The forge's appraisal window follows the main role's level, and is the lowest without one.
TEST_F(HeroModelTest, TheForgeAppraisalWindowFollowsTheMainRolesLevel) {
    EXPECT_EQ(JianDingRules::LevelWindow(), std::make_pair(1, 1));
    PushHeroes({Hero(1, 10001, {{"level", 90}}), Hero(2, 80000001, {{"isMainRole", true}, {"level", 52}})});
    ASSERT_TRUE(model().GetMainRole());
    // Hero 1 comes first and has level 90, yet the window follows the hero flagged as main role,
    // whose level 52 gives 45 to 55.
    EXPECT_EQ(JianDingRules::LevelWindow(), std::make_pair(45, 55));
}

TEST_F(HeroModelTest, SortsAreStableStrictOrders) {
    Heroes list;
    for (auto [i, t, s, z] : std::vector<std::array<int, 4>>{{1, 1005, 3, 50}, {2, 1002, 4, 70}, {3, 1002, 3, 50}, {4, 1005, 3, 90}}) {
        auto h = std::make_shared<HeroVo>();
        h->index = i, h->templateId = t, h->star = s, h->zhanli = z;
        list.push_back(h);
    }
    SortTool::Sort(list, SortTool::SortHeroByStar);
    // Fewer stars come first, then the lower template: hero 3 (1002) leads those with three stars.
    // Heroes 1 and 4 match in both and keep their order.
    EXPECT_EQ(Indexes(list), (std::vector<int>{3, 1, 4, 2}));
    SortTool::Sort(list, SortTool::SortHeroByZhanLi);
    EXPECT_EQ(Indexes(list), (std::vector<int>{4, 2, 3, 1}));
    // Each sort starts from the result of the one before. From 4, 2, 3, 1 the template order gives
    // 2, 3 for 1002 and 4, 1 for 1005, so changing the order of the calls changes the expected
    // lists.
    SortTool::Sort(list, SortTool::SortHeroByTemplateId);
    EXPECT_EQ(Indexes(list), (std::vector<int>{2, 3, 4, 1}));
    HeroVo slots;
    // Zero marks an empty slot. The first one is at position 1 here, and a full list gives -1.
    slots.zhuDongSkills = {12, 0, 0};
    EXPECT_EQ(slots.GetNoneZhuDongPos(), 1);
    slots.zhuDongSkills = {12, 13, 14};
    EXPECT_EQ(slots.GetNoneZhuDongPos(), -1);
}

TEST_F(HeroModelTest, HallsUpdateInPlaceAndFreshDefaultsAreNotStored) {
    const nlohmann::json hall = {{"a", 3}, {"b", 4}, {"c", 11}, {"d", 0}, {"e", 0}, {"f", 0}, {"g", 0}, {"h", 12}};
    Push({{"pd", Opcodes::RESPONSE_HERO_TUJIAN}, {"tujians", nlohmann::json::array({hall})}});
    HeroTuJianGuanModel& halls = *pool->heroTuJianGuanModel;
    const auto first = halls.GetHeroTuJianVo(3);
    ASSERT_TRUE(first);
    nlohmann::json moved = hall;
    moved["h"] = 0;
    log.Clear();
    // Hall 4 has no other keys, so it is logged and dropped, while hall 3 in the same message is
    // still updated. The stored object stays the same, so code holding the shared pointer sees the
    // change. "h" goes from 12 to 0, which frees hero 12; hero 11 in "c" remains.
    Push({{"pd", Opcodes::RESPONSE_HERO_TUJIAN}, {"tujians", nlohmann::json::array({{{"a", 4}}, moved})}});
    EXPECT_EQ(halls.cells.size(), 1u);
    EXPECT_EQ(halls.GetHeroTuJianVo(3), first);
    EXPECT_FALSE(halls.HadHero(12));
    EXPECT_TRUE(halls.HadHero(11));
    EXPECT_TRUE(log.Contains("pd 1073"));
    // Hall 9 is not stored, so this returns a new default with six places. Writing hero 5 into it
    // must not reach the model.
    auto fresh = halls.GetHeroTuJian(9);
    EXPECT_EQ(fresh->caoNum, 6);
    fresh->heroIndex[0] = 5;
    EXPECT_FALSE(halls.HadHero(5));
    EXPECT_EQ(halls.cells.size(), 1u);
}

TEST_F(HeroModelTest, RequestsCarryTheirKeysInOrder) {
    HeroTuJianGuanPacket hall;
    hall.id = 3;
    hall.operate = HeroTuJianGuanPacket::DOWN;
    hall.caoId = 6;
    hall.heroIndex = 42;
    std::vector<std::string> keys;
    // The data needs a named variable because items() only refers to the object it walks over. The
    // ordered type matters too: plain nlohmann::json sorts its keys, which would hide the order
    // under test.
    const nlohmann::ordered_json data = hall.GetData();
    for (const auto& [k, v] : data.items()) keys.push_back(k);
    ASSERT_GE(keys.size(), 4u);
    // Only the last four keys are compared, since the common ones such as pktId come before them.
    EXPECT_EQ(std::vector<std::string>(keys.end() - 4, keys.end()),
              (std::vector<std::string>{"id", "operate", "caoId", "heroIndex"}));
    EXPECT_EQ(data["pktId"], 111);
    EXPECT_EQ(data["operate"], 3);
    HeroSuoPacket lock;
    lock.heroIndex = 7;
    EXPECT_EQ(lock.GetData()["pktId"], 252);
    EXPECT_EQ(lock.GetData()["heroIndex"], 7);
}
