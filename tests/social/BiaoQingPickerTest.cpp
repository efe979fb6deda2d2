/*
 * Tests the chat strip's emoji picker from its button press to the code that lands in the chat
 * input. A hand-made table feeds the picker, which lays the emoji of the chosen tab out in rows of
 * three, while a server list decides which locked ones may be used. OpenPicker fills the table and
 * makes a new model before it opens anything, and Rows and Cell then read the result as data and
 * as widgets.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "ChatFixture.h"
#include "core/DataPool.h"
#include "platform/runtime/GameObject.h"
#include "platform/widgets/UIInput.h"
#include "social/chat/BiaoQingBar.h"
#include "social/chat/BiaoQingModel.h"
#include "social/chat/BiaoQingCell.h"
#include "social/chat/BiaoQingPanel.h"
#include "social/chat/ChatPanel.h"
#include "startup/config/StaticBiaoQingPool.h"
#include "ui/lists/EndlessScrollView.h"
#include "ui/panels/PANEL_ID.h"
#include "ui/panels/UIManager.h"
#include "ui/widgets/SelectGroup.h"

namespace {

// The strip's picker over a table of `count` tab-1 emoji (ids 1..count, codes "[e1]".., the
// first free and the rest locked, all drawn by the smile effect) and one tab-2 emoji.
class BiaoQingPicker : public ChatTest {
protected:
    // Replaces the whole table. Table(5) gives ids 1 to 5 on tab 1 and id 6 on tab 2. `icon` is
    // copied into the rows here, so a test must change it before OpenPicker.
    void Table(int count) {
        auto& rows = tables.staticBiaoQingPool->datapool;
        rows.clear();
        for (int id = 1; id <= count + 1; ++id) {
            StaticBiaoQingVo& r = rows.emplace_back();
            r.id = id, r.chatString = "[e" + std::to_string(id) + "]", r.type = id <= count ? 1 : 2;
            r.free = id == 1, r.icon = icon, r.width = 40, r.height = 40;
        }
    }
    // Leaves the strip in `chat` for later use and gives null if the strip or the picker fails to
    // open.
    BiaoQingPanel* OpenPicker(int count) {
        Table(count);
        DataPool& pool = *game().dataPool;
        pool.biaoQingModel = pool.factories.biaoQingModel();
        chat = Strip();
        if (!chat) return nullptr;
        Click(chat->btnBiaoQing.Get());
        Frame();
        plat::GameObject* go = ui->GetPanelById(PANEL_ID::BiaoQingPanel);
        return go ? go->GetComponent<BiaoQingPanel>() : nullptr;
    }
    // Each record's emoji ids, 0 for an empty place.
    static std::vector<std::array<int, 3>> Rows(BiaoQingPanel& picker) {
        std::vector<std::array<int, 3>> out;
        for (const auto& vo : picker.scrollView->datas) {
            // A record of another type gives a null row here and reads as three zeros.
            const auto* row = std::any_cast<BiaoQingRow>(&vo->data);
            std::array<int, 3> ids{};
            for (size_t i = 0; row && i < 3; ++i) ids[i] = row->vos[i] ? row->vos[i]->id : 0;
            out.push_back(ids);
        }
        return out;
    }
    // Gives null if the row has no bar. `place` must be 0 to 2, as the array index isn't checked.
    BiaoQingCell* Cell(BiaoQingPanel& picker, int row, int place) {
        auto* bar = dynamic_cast<BiaoQingBar*>(picker.scrollView->GetBar(row));
        if (!bar) return nullptr;
        return std::array<BiaoQingCell*, 3>{bar->biaoQingCell0.Get(), bar->biaoQingCell1.Get(), bar->biaoQingCell2.Get()}[place];
    }

    ChatPanel* chat = nullptr;
    std::string icon = "bq_smile";
};

TEST_F(BiaoQingPicker, RowsHoldThreeEmojiAndTheListHasAtLeastFour) {
    BiaoQingPanel* picker = OpenPicker(5);
    ASSERT_TRUE(picker);
    using R = std::array<int, 3>;
    // Five emoji fill one row and two places of the next; two empty rows pad the list to four.
    EXPECT_EQ(Rows(*picker), (std::vector<R>{{1, 2, 3}, {4, 5, 0}, {0, 0, 0}, {0, 0, 0}}));
    BiaoQingCell* empty = Cell(*picker, 1, 2);
    ASSERT_TRUE(empty);
    EXPECT_FALSE(empty->gameObject()->activeSelf());
    ASSERT_TRUE(Cell(*picker, 0, 0));
    EXPECT_FALSE(Cell(*picker, 0, 0)->imgLock->activeSelf()) << "free";
    EXPECT_TRUE(Cell(*picker, 0, 1)->imgLock->activeSelf()) << "locked";
    EXPECT_EQ(Cell(*picker, 0, 0)->tsBiaoQing->children().size(), 1u);

    // The second tab holds emoji 6 alone, and the list is again padded to four rows.
    picker->selectGroup->BtnClick(picker->selectGroup->selects[1]->gameObject());
    Frame();
    EXPECT_EQ(picker->nowType, 2);
    EXPECT_EQ(Rows(*picker), (std::vector<R>{{6, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}}));
}

TEST_F(BiaoQingPicker, ThirteenEmojiNeedFiveRowsAndNoTrailingEmptyOne) {
    // 13 is 4 x 3 + 1, so a fifth row holds the last emoji. Past four rows no padding is added.
    BiaoQingPanel* picker = OpenPicker(13);
    ASSERT_TRUE(picker);
    const auto rows = Rows(*picker);
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows[4], (std::array<int, 3>{13, 0, 0}));
}

TEST_F(BiaoQingPicker, ALockedEmojiWaitsForTheServerThenGoesIntoTheInput) {
    BiaoQingPanel* picker = OpenPicker(5);
    ASSERT_TRUE(picker);
    chat->txtMsg->SetValue("hi");
    // Emoji 2 is locked, so the press must leave the typed text as it is.
    Click(Cell(*picker, 0, 1)->gameObject());
    EXPECT_EQ(chat->txtMsg->value(), "hi");

    // The list unlocks emoji 2, while 3 stays locked. Codes are then added after the text already
    // there, and emoji 1 works without being listed because its row is free.
    Receive(nlohmann::json{{"pd", BiaoQingModel::kPd}, {"a", {2}}});
    Frame();
    ASSERT_TRUE(Cell(*picker, 0, 1));
    EXPECT_FALSE(Cell(*picker, 0, 1)->imgLock->activeSelf()) << "the open picker shows the unlock at once";
    EXPECT_TRUE(Cell(*picker, 0, 2)->imgLock->activeSelf());
    Click(Cell(*picker, 0, 1)->gameObject());
    EXPECT_EQ(chat->txtMsg->value(), "hi[e2]");
    Click(Cell(*picker, 0, 0)->gameObject());
    EXPECT_EQ(chat->txtMsg->value(), "hi[e2][e1]");
}

TEST_F(BiaoQingPicker, TheServerListReplacesTheUnlocksAndABadOneChangesNothing) {
    ASSERT_TRUE(OpenPicker(3));
    BiaoQingModel& model = *game().dataPool->biaoQingModel;
    Receive(nlohmann::json{{"pd", BiaoQingModel::kPd}, {"a", {2, 3}}});
    EXPECT_EQ(model.jieSuoList, (std::vector<int>{2, 3}));
    // One message has no list, one has text among the ids, and one has 4294967296, which is 2^32
    // and too big for a 32-bit int. The list is taken whole or not at all: [1,"x"] must not leave
    // a 1 behind.
    for (const char* bad : {R"({"pd":1136})", R"({"pd":1136,"a":[1,"x"]})", R"({"pd":1136,"a":[4294967296]})"}) {
        Receive(bad);
        EXPECT_EQ(model.jieSuoList, (std::vector<int>{2, 3})) << bad;
    }
    // Unlike the bad messages, an empty array is a valid list and takes back the unlocks.
    Receive(nlohmann::json{{"pd", BiaoQingModel::kPd}, {"a", nlohmann::json::array()}});
    EXPECT_TRUE(model.jieSuoList.empty());
}

TEST_F(BiaoQingPicker, ClosingTheStripClosesItsPicker) {
    BiaoQingPanel* picker = OpenPicker(3);
    ASSERT_TRUE(picker);
    // The strip is destroyed directly, without a press on the picker, and the picker must be gone
    // once time has moved on.
    runtime().Destroy(chat->gameObject());
    AdvanceTime(1);
    EXPECT_FALSE(IsOpen(PANEL_ID::BiaoQingPanel));
}

TEST_F(BiaoQingPicker, AMissingEffectLeavesThePlaceEmpty) {
    // No effect goes by this name, so the cell has nothing to draw.
    icon = "bq_none";
    BiaoQingPanel* picker = OpenPicker(1);
    ASSERT_TRUE(picker);
    BiaoQingCell* cell = Cell(*picker, 0, 0);
    ASSERT_TRUE(cell);
    // The place still belongs to an emoji, so its cell stays active, unlike a place past the end
    // of the list. The failed effect shows as a missing child and a logged error.
    EXPECT_TRUE(cell->gameObject()->activeSelf());
    EXPECT_TRUE(cell->tsBiaoQing->children().empty());
    EXPECT_FALSE(log.Errors().empty());
}

} // namespace
