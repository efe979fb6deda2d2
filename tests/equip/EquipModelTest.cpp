/*
 * Feeds JSON messages to the player data pool and checks what the equipment models make of them:
 * the bag, the held-back pieces, the appraisal list, the refining count and the page of positions.
 * In a package message "a" selects the action, where 1 adds or updates, 2 removes and 3 holds
 * back, and "b" carries the pieces. The events raised are recorded in order in events and their
 * payloads in args, so a test clears both before the step it wants to examine.
 */
#include "EquipFixture.h"

#include "core/GameEventTypeDefine.h"
#include "equip/model/EquipJianDingModel.h"
#include "equip/model/EquipModel.h"
#include "equip/model/EquipPage.h"
#include "support/LogCapture.h"

namespace {

using nlohmann::json;
constexpr int kPackage = GameEventTypeDefine::EquipPackageUpdate;

// Keeps the list's order, so comparisons with the result also check the order of the pieces.
std::vector<int32_t> Indices(const EquipList& list) {
    std::vector<int32_t> out;
    for (const auto& e : list) out.push_back(e->index);
    return out;
}

class EquipModelTest : public EquipTest {
protected:
    EquipModelTest() {
        Row(100, 1);
        Row(200, 2);
        Watch(kPackage);
        Watch(1007);
    }
    // A package change is three lists by position: 0 the added pieces, 1 the removed ones, 2 the
    // updated ones. A wrong payload type or a missing event throws here, which fails the test.
    const EquipPackageChange& Change(size_t i) const { return std::any_cast<const EquipPackageChange&>(args.at(i)); }
};

TEST_F(EquipModelTest, FirstMessageFillsTheBagWithoutNewFlagsAndReportsTheAddedPieces) {
    Message({{"pd", EquipModel::kPd}, {"a", 1}, {"b", {Piece(1, 100, {{35, 100}, {2, 40}}, 10)}}});
    ASSERT_EQ(model().items.size(), 1u);
    const EquipVo& a = *model().items[0];
    EXPECT_EQ(a.zhanli, 82); // trunc(trunc(100 x 1.1) x 0.2) + trunc(40 x 1.5)
    EXPECT_FALSE(a.newEquip);
    // The model's newEquip points at the last piece added and is set even when that piece's own
    // newEquip flag stays false, as it does for the first message.
    EXPECT_EQ(model().newEquip, model().items[0]);
    EXPECT_TRUE(model().bl);
    ASSERT_EQ(events, (std::vector<int>{kPackage, 1007}));
    ASSERT_EQ(Change(0).size(), 3u);
    EXPECT_EQ(Indices(Change(0)[0]), (std::vector<int32_t>{1}));
    EXPECT_TRUE(Change(0)[1].empty());
    EXPECT_TRUE(Change(0)[2].empty());
}

TEST_F(EquipModelTest, LaterPiecesAreNewOnlyWhenNoHeroHasWornTheirTemplate) {
    // An empty list still counts as the first message and sets bl, so the pieces that come
    // afterwards can be flagged as new.
    Message({{"pd", EquipModel::kPd}, {"a", 1}, {"b", json::array()}});
    EXPECT_TRUE(model().bl);
    EXPECT_TRUE(events == std::vector<int>{1007}) << "an empty list reports no package change";
    model().AddWareTemplate(200);
    // Adding the same template twice must leave one entry.
    model().AddWareTemplate(200);
    EXPECT_EQ(model().itemsWare, (std::vector<int32_t>{200}));
    Message({{"pd", EquipModel::kPd}, {"a", 1}, {"b", {Piece(1, 100, {}), Piece(2, 200, {})}}});
    EXPECT_TRUE(model().GetEquipByIndex(1)->newEquip);
    EXPECT_FALSE(model().GetEquipByIndex(2)->newEquip);
    // Piece 2 is not flagged, since template 200 was worn, but it was added last and so becomes
    // newEquip.
    EXPECT_EQ(model().newEquip->index, 2);
    model().SetAllOld();
    EXPECT_FALSE(model().GetEquipByIndex(1)->newEquip);
}

TEST_F(EquipModelTest, KnownIndexIsUpdatedInPlaceKeepingOmittedFlags) {
    json first = Piece(5, 100, {{35, 10}});
    // "k" and "j" are sent only this once. The second message omits them, and strengSuo and
    // fengying must still be true afterwards.
    first["k"] = true;
    first["j"] = true;
    Message({{"pd", EquipModel::kPd}, {"a", 1}, {"b", {first}}});
    const auto held = model().items[0];
    events.clear();
    args.clear();

    Message({{"pd", EquipModel::kPd}, {"a", 1}, {"b", {Piece(5, 100, {{35, 50}}, 3)}}});
    ASSERT_EQ(model().items.size(), 1u);
    // The bag keeps the same object, so a holder of the pointer sees the new level and attributes
    // without looking the piece up again.
    EXPECT_EQ(model().items[0], held);
    EXPECT_EQ(held->strengLevel, 3);
    EXPECT_EQ(held->attributes[0].attValue, 50);
    EXPECT_TRUE(held->strengSuo);
    EXPECT_TRUE(held->fengying);
    EXPECT_FALSE(held->newEquip);
    // The second message added nothing, so newEquip falls back to null rather than keeping piece
    // 5.
    EXPECT_EQ(model().newEquip, nullptr);
    ASSERT_EQ(events.front(), kPackage);
    EXPECT_TRUE(Change(0)[0].empty());
    EXPECT_TRUE(Change(0)[1].empty());
    EXPECT_EQ(Indices(Change(0)[2]), (std::vector<int32_t>{5}));
    EXPECT_NE(Change(0)[2][0], held) << "the fresh copy is reported";
}

TEST_F(EquipModelTest, RemovalsDropByIndexAndUnknownIndicesChangeNothing) {
    Message({{"pd", EquipModel::kPd}, {"a", 1}, {"b", {Piece(1, 100, {}), Piece(2, 200, {})}}});
    events.clear();
    args.clear();
    Message({{"pd", EquipModel::kPd}, {"a", 2}, {"b", {Piece(1, 100, {}), Piece(99, 100, {})}}});
    EXPECT_EQ(Indices(model().items), (std::vector<int32_t>{2}));
    // The removed list repeats what the server named: 99 is reported although it was not in the
    // bag, and only piece 1 really leaves it.
    EXPECT_EQ(Indices(Change(0)[1]), (std::vector<int32_t>{1, 99}));
    EXPECT_EQ(model().GetEquipByIndex(99), nullptr);
    EXPECT_EQ(model().GetEquip(1), nullptr);
}

TEST_F(EquipModelTest, HeldBackPiecesWaitForUseHide) {
    Message({{"pd", EquipModel::kPd}, {"a", 1}, {"b", {Piece(1, 100, {})}}});
    events.clear();
    args.clear();
    // Action 3 puts the pieces in hideItems and raises 1007 alone; the bag and the package event
    // wait for UseHide.
    Message({{"pd", EquipModel::kPd}, {"a", 3}, {"b", {Piece(7, 100, {}), Piece(8, 200, {})}}});
    EXPECT_EQ(model().items.size(), 1u);
    EXPECT_EQ(events, (std::vector<int>{1007}));
    EXPECT_EQ(Indices(model().hideItems), (std::vector<int32_t>{7, 8}));

    events.clear();
    args.clear();
    model().UseHide();
    EXPECT_EQ(Indices(model().items), (std::vector<int32_t>{1, 7, 8}));
    // The bag had already received its first message, so a released piece is flagged as new like
    // any later one.
    EXPECT_TRUE(model().items[1]->newEquip);
    EXPECT_TRUE(model().hideItems.empty());
    // UseHide raises 1007 without a payload before the package change, the reverse of the order
    // after an ordinary add.
    ASSERT_EQ(events, (std::vector<int>{1007, kPackage}));
    EXPECT_FALSE(args[0].has_value());
    EXPECT_EQ(Indices(Change(1)[0]), (std::vector<int32_t>{7, 8}));

    events.clear();
    // With nothing held back, UseHide still raises 1007 but reports no package change.
    model().UseHide();
    EXPECT_EQ(events, (std::vector<int>{1007}));
}

TEST_F(EquipModelTest, BadPiecesAreLoggedAndSkippedAndTheOthersApplied) {
    json bad = Piece(2, 100, {});
    bad["b"] = "100";
    json noAtts = Piece(3, 100, {});
    noAtts.erase("atts");
    json badAtt = Piece(4, 100, {});
    badAtt["atts"] = {{{"l", 35}, {"v", "x"}}};
    testsupport::LogCapture log;
    Message({{"pd", EquipModel::kPd}, {"a", 1}, {"b", {Piece(1, 100, {}), bad, Piece(5, 100, {})}}});
    EXPECT_EQ(Indices(model().items), (std::vector<int32_t>{1, 5}));
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_TRUE(log.Contains("pd 1007")) << log.Errors()[0];
    // The log gives the zero-based place in the message, so the middle piece of three is "piece
    // 1", whatever its own index.
    EXPECT_TRUE(log.Contains("piece 1")) << log.Errors()[0];

    log.Clear();
    // Missing attributes, a text where an attribute value belongs and an entry that is no object
    // are three separate failures, one logged error for each.
    Message({{"pd", EquipModel::kPd}, {"a", 1}, {"b", {noAtts, badAtt, 7}}});
    EXPECT_EQ(model().items.size(), 2u);
    EXPECT_EQ(log.Errors().size(), 3u);

    // The whole message is refused when its own keys are wrong.
    log.Clear();
    Message({{"pd", EquipModel::kPd}, {"a", "1"}, {"b", {Piece(9, 100, {})}}});
    Message({{"pd", EquipModel::kPd}, {"a", 1}, {"b", "none"}});
    EXPECT_EQ(model().items.size(), 2u);
    EXPECT_EQ(log.Errors().size(), 2u);
}

// Each attribute is multiplied by the weight of its id and truncated, and the results are added
// up. Strengthening adds one percent per level to the first attribute only: in the first row 100
// becomes 110 and gives 22, while 40 stays 40 and gives 60, in total 82. Had the second been
// raised too, 44 x 1.5 would give 66 and the total 88.
TEST_F(EquipModelTest, CombatPowerWeighsOnlyKnownIdsAndStrengthensOnlyTheFirst) {
    struct Case {
        std::vector<std::pair<int32_t, double>> atts;
        int32_t streng;
        int32_t zhanli;
    } cases[] = {
        {{{35, 100}, {2, 40}}, 10, 82},
        {{{7, 1000}, {35, 100}}, 10, 20},   // unweighted first id adds nothing at any level
        {{{7, 1000}, {35, 100}}, 90, 20},
        {{{2, 40}, {35, 100}}, 50, 110},    // 60 x 1.5 = 90, then 100 x 0.2
        {{{6, 999}}, 0, 39},                // 39.96 truncated
        {{{12, -3.5}}, 0, -15},             // toward zero, first trunc(-3.5) then x 5
        {{}, 5, 0},
        {{{35, 1e300}, {35, 1e300}}, 0, 2147483647}, // saturates, never wraps
    };
    // The row with -3.5 pins the early truncation: -3 x 5 is -15, while truncating only at the end
    // would turn -17.5 into -17. In the last row the sum lies far beyond int32, where a plain
    // conversion from double is undefined, so it has to be clamped.
    for (const Case& c : cases) {
        EquipVo e;
        ASSERT_TRUE(e.Update(Piece(1, 100, c.atts, c.streng)));
        EXPECT_EQ(e.zhanli, c.zhanli) << c.streng;
    }
}

TEST_F(EquipModelTest, AppraisalFormKeepsTheOtherFieldsAndHasNoCombatPower) {
    EquipVo e;
    json full = Piece(1, 100, {{35, 100}});
    full["suo"] = true;
    full["f"] = 3;
    ASSERT_TRUE(e.Update(full));
    ASSERT_TRUE(e.UpdateJianDing({{"a", 2}, {"b", 200}, {"c", 5}, {"d", 6}, {"e", 7}, {"atts", {{{"l", 2}, {"v", 9}}}}}));
    EXPECT_EQ(e.index, 2);
    EXPECT_EQ(e.equipTemlateId, 200);
    // Zero although attribute id 2 does carry a weight: the appraisal form does not compute combat
    // power.
    EXPECT_EQ(e.zhanli, 0);
    EXPECT_TRUE(e.suo);
    EXPECT_EQ(e.xilianTimes, 3);
    // A form without its other keys is refused as a whole, so index keeps 2 and does not become 3.
    EXPECT_FALSE(e.UpdateJianDing({{"a", 3}}));
    EXPECT_EQ(e.index, 2);
}

TEST_F(EquipModelTest, LookupsFilterTheBagInOrder) {
    Row(300, 9, 3);
    Row(400, 3, 4);
    Row(500, 3, 0);
    json locked = Piece(3, 300, {});
    locked["suo"] = true;
    Message({{"pd", EquipModel::kPd},
             {"a", 1},
             {"b", {Piece(1, 100, {}), Piece(2, 300, {}), locked, Piece(4, 400, {}), Piece(5, 500, {}), Piece(6, 999, {})}}});
    // Entry i of the filter stands for colour i + 1, so the third flag selects colour 3. Piece 3
    // has that colour as well but is locked.
    EXPECT_EQ(Indices(model().GetRongLianEquip({false, false, true})), (std::vector<int32_t>{2}));
    // Even with all seven flags set, piece 5 with colour 0 and piece 6 without a row match no
    // entry.
    EXPECT_EQ(Indices(model().GetRongLianEquip({true, true, true, true, true, true, true})), (std::vector<int32_t>{1, 2, 4}));
    EXPECT_TRUE(model().GetRongLianEquip({}).empty());
    // This lookup leaves out the locked piece alone; colour and a missing row do not matter to it.
    EXPECT_EQ(Indices(model().GetCanRongLianEquip()), (std::vector<int32_t>{1, 2, 4, 5, 6}));
    // Position 7 is answered here by pieces of kind 9, the two-handed ones.
    EXPECT_EQ(Indices(model().GetEquipByPos(7)), (std::vector<int32_t>{2, 3}));
    EXPECT_EQ(Indices(model().GetEquipByType(9)), (std::vector<int32_t>{2, 3}));
    EXPECT_EQ(Indices(model().GetEquipByType(0)), (std::vector<int32_t>{})) << "a piece without a row has no kind";
    EXPECT_EQ(model().GetOfferEquip().size(), 6u);

    EquipHeroSource::Hero hero;
    hero.index = 11;
    auto worn = std::make_shared<EquipVo>();
    worn->index = 70;
    worn->equipTemlateId = 300;
    hero.equips = {worn};
    // The hero's worn pieces follow those of the bag.
    EXPECT_EQ(Indices(model().GetAllEquipByType(9, hero)), (std::vector<int32_t>{2, 3, 70}));
    heroes.heroes = {hero};
    EXPECT_EQ(EquipHeroSource::GetWareHeroIndex(*worn), 11);
    // 0 means that no hero wears the piece.
    EXPECT_EQ(EquipHeroSource::GetWareHeroIndex(*model().items[0]), 0);
}

TEST_F(EquipModelTest, RefiningCountAndAppraisalList) {
    Message({{"pd", EquipModel::kXiLianPd}, {"a", 4}});
    EXPECT_EQ(model().xilianTimes, 4);

    Row(600, 9, 5, 1);
    Row(700, 7, 5);
    testsupport::LogCapture log;
    Message({{"pd", EquipJianDingModel::kPd},
             {"equips", {{{"a", 1}, {"b", 600}, {"c", 0}, {"d", 0}, {"e", 0}, {"atts", json::array()}},
                         {{"a", 2}, {"b", 700}},
                         {{"a", 3}, {"b", 700}, {"c", 0}, {"d", 0}, {"e", 0}, {"atts", json::array()}}}}});
    EquipJianDingModel& jd = *pool->equipJianDingModel;
    ASSERT_EQ(jd.items.size(), 2u);
    EXPECT_EQ(log.Errors().size(), 1u);
    EXPECT_TRUE(jd.items[0]->suo) << "set pieces arrive locked";
    EXPECT_FALSE(jd.items[1]->suo);
    // Piece 3 is of kind 7 itself, but piece 1 of kind 9 comes earlier in the list and wins.
    EXPECT_EQ(jd.GetEquip(7)->index, 1) << "a two-handed piece answers for the main hand";
    EXPECT_EQ(jd.GetEquip(9)->index, 1);
    EXPECT_EQ(jd.GetEquip(8), nullptr);
    // An appraisal message replaces the whole list, so an empty one clears it; it does not merge
    // as the bag does.
    Message({{"pd", EquipJianDingModel::kPd}, {"equips", json::array()}});
    EXPECT_TRUE(jd.items.empty());
}

TEST(EquipPageTest, PositionsAndTheFirstEmptyOne) {
    EquipPage page;
    // Positions count from 1, which leaves 0 free to mean that none is empty.
    EXPECT_EQ(page.GetNullIndex(), 1);
    page.Update({{"p1", 4}, {"p2", 5}, {"p3", 6}, {"p4", 7}, {"p5", 8}, {"p6", 9}});
    EXPECT_EQ(page.GetNullIndex(), 0);
    EXPECT_EQ(page.GetIndex(3), 6);
    EXPECT_EQ(page.GetIndex(7), 0);
    // Keys left out and values of the wrong type keep the old number: p5 stays 8, while p4 is
    // really set to 0 and becomes the first empty position.
    page.Update({{"p4", 0}, {"p5", "x"}});
    EXPECT_EQ(page.GetNullIndex(), 4);
    EXPECT_EQ(page.GetIndex(5), 8);
}

} // namespace

namespace {

TEST_F(EquipModelTest, AResetOfThePlayerDataGivesEmptyModelsStillRouted) {
    Message({{"pd", EquipModel::kPd}, {"a", 1}, {"b", {Piece(1, 100, {})}}});
    // Init replaces the models, so a reference taken before it must not be used afterwards. Piece
    // 2 alone in the bag shows that messages reach the new model and that nothing was carried
    // over.
    pool->Init();
    ASSERT_NE(pool->equipModel, nullptr);
    EXPECT_TRUE(model().items.empty());
    EXPECT_FALSE(model().bl);
    ASSERT_NE(pool->equipJianDingModel, nullptr);
    ASSERT_NE(pool->equipSaveModel, nullptr);
    Message({{"pd", EquipModel::kPd}, {"a", 1}, {"b", {Piece(2, 100, {})}}});
    EXPECT_EQ(Indices(model().items), (std::vector<int32_t>{2}));
}

} // namespace
