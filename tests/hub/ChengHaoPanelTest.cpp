/*
 * Checks the title screen from the server's message to the request a click sends. The message
 * updates the title model, the list is built from the title table and that model, and each bar
 * shows the buttons that fit its title's state. Wearing a title is a round trip: the click only
 * sends a request, and the bars change when the reply arrives.
 */
#include "SettingsFixture.h"

#include "core/DataPool.h"
#include "core/Opcodes.h"
#include "hub/title/ChengHaoModel.h"
#include "hub/title/TitleBar.h"
#include "hub/title/TitlePanel.h"
#include "platform/bundle/Asset.h"
#include "platform/widgets/UITexture.h"
#include "startup/config/StaticTitlePool.h"
#include "support/StartupGame.h"

namespace {

class TitlePanelTest : public SettingsTest {
protected:
    TitlePanelTest() {
        tables.staticTitlePool = std::make_unique<StaticTitlePool>();
        // id, group: plain, a group-7 title, plane-war titles, and later groups.
        for (auto [id, group] : std::vector<std::pair<int, int>>{
                 {9, 1}, {3, 2}, {5, 8}, {7, 7}, {8, 7}, {200001, 9}, {200101, 15}, {20, 16}, {1, 6}}) {
            StaticTitleVo t;
            t.id = id;
            t.groupId = group;
            t.name = "title" + std::to_string(id);
            tables.staticTitlePool->datapool.push_back(t);
        }
    }
    // Asks for the list directly, so the order can be checked without opening the screen.
    std::vector<int> Listed() {
        std::vector<int> ids;
        for (const StaticTitleVo* t : TitlePanel::Titles(tables.staticTitlePool.get(), pool().chenghaoModel.get()))
            ids.push_back(t->id);
        return ids;
    }
    // Bars exist for drawn rows, so this gives nullptr for a title without one; the tests check
    // the result before using it.
    TitleBar* BarOf(TitlePanel* p, int id) {
        for (const auto& b : p->scrollerTitle->bars)
            if (auto* bar = static_cast<TitleBar*>(b.Get()); bar && bar->staticTitleVo && bar->staticTitleVo->id == id)
                return bar;
        return nullptr;
    }
    static bool Shown(const plat::Ref<plat::GameObject>& go) { return go && go->activeSelf(); }
};

} // namespace

// Of the owned ids 5, 9 and 200001 the later one, 9, comes before 5, and 200001 is left out
// because of its group. Of the others, 1, 3 and 20 follow by id, while 7 and 8 in group 7 stay
// hidden. Once 7 is owned it comes first; 8 is still missing.
TEST_F(TitlePanelTest, OwnedTitlesComeNewestFirstThenTheRestById) {
    Receive({{"pd", Opcodes::RESPONSE_CHENGHAO}, {"als", {5, 9, 200001, 5}}, {"nowUseId", 0}});
    EXPECT_EQ(Listed(), (std::vector<int>{9, 5, 1, 3, 20}));
    Receive({{"pd", Opcodes::RESPONSE_CHENGHAO}, {"als", {7}}, {"nowUseId", 7}});
    EXPECT_EQ(Listed(), (std::vector<int>{7, 9, 5, 1, 3, 20}));
    // The main screen's prompts read the same titles.
    ASSERT_TRUE(hub.chIds);
    // This list is the raw one: arrival order, the second 5 dropped, and 200001 included although
    // the screen does not list it.
    EXPECT_EQ(*hub.chIds, (std::vector<int32_t>{5, 9, 200001, 7}));
    EXPECT_EQ(hub.nowUseChengHao, 7);
    // Ids of 2^64 - 1 (once -1) are no titles and leave the worn one as it is.
    Receive({{"pd", Opcodes::RESPONSE_CHENGHAO}, {"als", {18446744073709551615ULL}}, {"nowUseId", 18446744073709551615ULL}});
    EXPECT_EQ(*hub.chIds, (std::vector<int32_t>{5, 9, 200001, 7}));
    EXPECT_EQ(hub.nowUseChengHao, 7);
}

// A row's picture comes at its own size, whatever size the row template gave it.
TEST_F(TitlePanelTest, ARowsPictureTakesItsOwnPixelSize) {
    // The lengths are given because the pieces contain zero bytes, at which a plain C string would
    // end. The header's length 0x0d is 13: four bytes of width, four of height and five more.
    std::string png = std::string("\x89PNG\r\n\x1a\n", 8) + std::string("\0\0\0\x0dIHDR", 8) +
                      std::string("\0\0\0\x78\0\0\0\x28", 8) + std::string(5, '\0'); // 120 x 40
    testsupport::WriteBundle(folders().DataFolder() / "AssetBundle/picres/chengjiu/wide.ab",
                             {{"wide", plat::AssetKind::Texture, png}});
    for (StaticTitleVo& t : tables.staticTitlePool->datapool)
        if (t.id == 9) t.icon = "wide";
    Receive({{"pd", Opcodes::RESPONSE_CHENGHAO}, {"als", {9}}, {"nowUseId", 0}});
    auto* p = Open<TitlePanel>(PANEL_ID::TitlePanel);
    ASSERT_TRUE(p);
    TitleBar* nine = BarOf(p, 9);
    ASSERT_TRUE(nine && nine->imgIcon);
    EXPECT_EQ(nine->imgIcon->texture(), "wide");
    EXPECT_EQ(nine->imgIcon->width(), 120);
    EXPECT_EQ(nine->imgIcon->height(), 40);
}

TEST_F(TitlePanelTest, WearingSendsTheIdAndTheButtonsSwapOnlyOnTheReply) {
    Receive({{"pd", Opcodes::RESPONSE_CHENGHAO}, {"als", {5, 9}}, {"nowUseId", 5}});
    auto* p = Open<TitlePanel>(PANEL_ID::TitlePanel);
    ASSERT_TRUE(p);
    TitleBar* nine = BarOf(p, 9);
    TitleBar* three = BarOf(p, 3);
    ASSERT_TRUE(nine && three);
    EXPECT_TRUE(Shown(nine->btnChange));
    EXPECT_FALSE(Shown(nine->btnXieXia));
    EXPECT_FALSE(Shown(three->btnChange) || Shown(three->btnXieXia)); // not owned
    EXPECT_EQ(three->imgIcon->color().r, 0.f);
    EXPECT_EQ(nine->txtName->text(), "title9");

    Click(nine->btnChange.Get());
    ASSERT_EQ(Sent(255).size(), 1u);
    EXPECT_EQ(Sent(255)[0]["id"], 9);
    EXPECT_TRUE(Shown(nine->btnChange));

    // The reply names no new title, which leaves the owned ones alone and changes just the worn
    // id.
    Receive({{"pd", Opcodes::RESPONSE_CHENGHAO}, {"als", nlohmann::json::array()}, {"nowUseId", 9}});
    // Looked up again, since the reply may have rebuilt the bars and the earlier pointer need not
    // belong to title 9 any more.
    nine = BarOf(p, 9);
    ASSERT_TRUE(nine);
    EXPECT_FALSE(Shown(nine->btnChange));
    EXPECT_TRUE(Shown(nine->btnXieXia));

    // Without this the request of the first click would be counted too.
    session().ClearRequests();
    Click(nine->btnXieXia.Get());
    ASSERT_EQ(Sent(255).size(), 1u);
    // Taking a title off is the same request with id 0.
    EXPECT_EQ(Sent(255)[0]["id"], 0);
}
