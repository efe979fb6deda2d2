/*
 * Checks the model of saved equipment configurations: how messages merge into it, how the order is
 * changed locally, and how empty configurations and worn pieces are looked up. A message carries
 * configurations in "als" and their display order in "indexs", and the two are handled apart, so
 * either can be empty or bad without spoiling the other. The model also consults the shared hero
 * list, because a configuration bound to a hero is not free.
 */
#include "EquipFixture.h"

#include "equip/save/EquipSaveModel.h"
#include "support/LogCapture.h"

namespace {

using nlohmann::json;

class EquipSaveModelTest : public EquipTest {
protected:
    EquipSaveModelTest() {
        Row(10, 7);
        Row(20, 8);
        Row(30, 9);
        Row(40, 1);
    }
    EquipSaveModel& save() { return *pool->equipSaveModel; }
    static json Config(int32_t index, const std::string& name, json equips = json::array()) {
        return {{"index", index}, {"pageName", name}, {"equips", equips}};
    }
};

TEST_F(EquipSaveModelTest, MessagesMergeByIndexIntoTheSameRecords) {
    // The configurations and their order are independent: cells keep the order of arrival, 1 then
    // 2, while indexs says 2, 1.
    Message({{"pd", EquipSaveModel::kPd}, {"als", {Config(1, "a"), Config(2, "b", json::array({Piece(5, 40, {})}))}}, {"indexs", {2, 1}}});
    ASSERT_EQ(save().cells.size(), 2u);
    const auto first = save().GetActive(1);
    EXPECT_EQ(save().indexs, (std::vector<int32_t>{2, 1}));

    Message({{"pd", EquipSaveModel::kPd}, {"als", {Config(3, "c"), Config(1, "renamed", json::array({Piece(6, 10, {})}))}}, {"indexs", json::array()}});
    // Configuration 2 is missing from the second message and stays; absence does not delete.
    ASSERT_EQ(save().cells.size(), 3u);
    EXPECT_EQ(save().GetActive(1), first) << "the same record, so open screens see the change";
    EXPECT_EQ(first->pageName, "renamed");
    EXPECT_EQ(first->name, "renamed");
    ASSERT_EQ(first->equips.size(), 1u);
    EXPECT_EQ(save().cells[2]->index, 3) << "new ones go last";
    EXPECT_EQ(save().indexs, (std::vector<int32_t>{2, 1})) << "an empty order keeps the order";
    EXPECT_EQ(save().GetActive(9), nullptr);
    EXPECT_TRUE(save().HaveEquip(6));
    EXPECT_FALSE(save().HaveEquip(99));

    // Up means one place towards the front, so in {2, 1} the 1 changes places with the 2.
    save().ChangeIndex(true, 1);
    EXPECT_EQ(save().indexs, (std::vector<int32_t>{1, 2}));
    Message({{"pd", EquipSaveModel::kPd}, {"als", json::array()}, {"indexs", {3, 2, 1}}});
    EXPECT_EQ(save().indexs, (std::vector<int32_t>{3, 2, 1})) << "the server's order wins over a local one";
}

TEST_F(EquipSaveModelTest, ChangeIndexAtEitherEndMarksTheOrderAndMovesNothing) {
    Message({{"pd", EquipSaveModel::kPd}, {"als", json::array()}, {"indexs", {1, 2, 3}}});
    struct Case {
        bool up;
        int32_t index;
        std::vector<int32_t> order;
    } cases[] = {
        {true, 1, {1, 2, 3}}, {false, 3, {1, 2, 3}}, {true, 9, {1, 2, 3}}, {false, 1, {2, 1, 3}}, {true, 3, {2, 3, 1}},
    };
    // The cases build on each other: moving 1 down turns {1, 2, 3} into {2, 1, 3}, and moving 3 up
    // then gives {2, 3, 1}. Only the flag is reset in between, to show that each call sets it,
    // even for the unknown index 9.
    for (const Case& c : cases) {
        save().updateIndex = false;
        save().ChangeIndex(c.up, c.index);
        EXPECT_TRUE(save().updateIndex);
        EXPECT_EQ(save().indexs, c.order) << c.up << " " << c.index;
    }
}

TEST_F(EquipSaveModelTest, EmptyConfigSkipsFilledAndBoundOnes) {
    Message({{"pd", EquipSaveModel::kPd}, {"als", {Config(1, "a", json::array({Piece(5, 40, {})})), Config(2, "b"), Config(3, "c")}}});
    EXPECT_EQ(save().GetEmptyConfig(), 2);
    EquipHeroSource::Hero bound;
    bound.index = 8;
    bound.savePageIndex = 2;
    // The list stores a copy, so changing bound below leaves this entry on page 2 and the second
    // entry adds page 3. With configuration 1 filled, nothing is left and the answer is 0.
    heroes.heroes = {bound};
    EXPECT_EQ(save().GetEmptyConfig(), 3);
    bound.savePageIndex = 3;
    heroes.heroes.push_back(bound);
    EXPECT_EQ(save().GetEmptyConfig(), 0);
}

TEST_F(EquipSaveModelTest, WeaponLookupsTreatMainHandAndTwoHandedAsOneSlot) {
    Message({{"pd", EquipSaveModel::kPd}, {"als", {Config(1, "two", json::array({Piece(1, 30, {})})), Config(2, "pair", {Piece(2, 10, {}), Piece(3, 20, {})})}}});
    const auto two = save().GetActive(1);
    const auto pair = save().GetActive(2);
    EXPECT_EQ(two->GetEquip(7)->index, 1);
    // Kinds 7 and 9 answer for each other in both directions: the two-handed piece is found under
    // 7, and below the main-hand piece is found under 9. Kind 8 stays separate.
    EXPECT_EQ(two->GetEquip(9)->index, 1);
    EXPECT_EQ(two->GetEquip(8), nullptr);
    EXPECT_EQ(pair->GetEquip(9)->index, 2);
    EXPECT_EQ(pair->GetEquip(8)->index, 3);
    // This lookup takes a template id, while GetEquipByIndex takes the index of a single piece.
    EXPECT_TRUE(pair->ContainEquipById(20));
    EXPECT_FALSE(pair->ContainEquipById(30));
    EquipVo probe;
    probe.index = 3;
    // The probe has nothing but its index set, so the match rests on the index alone.
    EXPECT_TRUE(pair->ContainEquip(probe));
    EXPECT_EQ(pair->GetEquipByIndex(3), pair->equips[1]);
}

TEST_F(EquipSaveModelTest, BadConfigurationsAndPiecesAreLoggedAndSkipped) {
    testsupport::LogCapture log;
    json noName = Config(2, "x");
    noName.erase("pageName");
    json badPiece = Piece(7, 10, {});
    badPiece.erase("a");
    Message({{"pd", EquipSaveModel::kPd},
             {"als", {Config(1, "a"), noName, json("x"), Config(3, "c", {badPiece, Piece(8, 20, {})})}},
             {"indexs", {1, "2"}}});
    ASSERT_EQ(save().cells.size(), 2u);
    // A bad piece costs only itself; configuration 3 is kept with piece 8.
    EXPECT_EQ(save().cells[1]->equips.size(), 1u);
    EXPECT_TRUE(save().indexs.empty()) << "a bad order is not half taken";
    // One error for each fault: the missing name, the entry that is no object, the piece without
    // "a" and the order with a text in it.
    EXPECT_EQ(log.Errors().size(), 4u);
    EXPECT_TRUE(log.Contains("pd 1087"));
}

} // namespace
