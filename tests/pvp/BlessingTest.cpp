/*
 * Drives the panel on which the player picks one of three offered buffs, and the popup that
 * follows the choice. Each test opens the panel with a chosen list of held buffs, clicks offers by
 * scene path and compares the held list, labels and colours. The last test follows a choice from
 * the request through the server's answer to the closing of both panels.
 */
#include "BattlefieldFixture.h"

#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "pvp/battlefield/events/ZhanChangBuffPanel.h"
#include "pvp/battlefield/model/ZhanChangModel.h"
#include "startup/config/StaticZhanChangBuffPool.h"
#include "ui/lists/EndlessScrollView.h"

namespace {

using json = nlohmann::json;
constexpr const char* kWin = "UIRoot/Center/ZhanChangBuffPanel/Window/";
constexpr const char* kPopup = "UIRoot/Center/ZhanChangBuffResultPanel/Window/";

// Buffs 7, 3 and 9 of values 15, 4 and 10 on the three kinds of background, and ten more
// (11..20) of value 1.
class BlessingTest : public BattlefieldTest {
protected:
    BlessingTest() {
        // The base fixture already has a buff 3 of value 20; it goes first so that id 3 has a
        // single row, the one of value 4 added below. Rows 1 and 2 stay.
        std::erase_if(tables.staticZhanChangBuffPool->datapool, [](const StaticZhanChangBuffVo& b) { return b.id == 3; });
        auto add = [this](int id, double value, const std::string& di) {
            StaticZhanChangBuffVo& b = tables.staticZhanChangBuffPool->datapool.emplace_back();
            b.id = id;
            b.atts.push_back({});
            b.atts.back().attLogic = 1;
            b.atts.back().attValue = value;
            b.name = "祝福" + std::to_string(id);
            b.desc = "说明" + std::to_string(id);
            b.iconDi = di;
            // The second background's name is the first with "_s" appended, which lets a test tell
            // from the sprite name which of the two was used.
            b.iconDi2 = di + "_s";
        };
        add(7, 15, "cqzcbfxz_06");
        add(3, 4, "cqzcbfxz_07");
        add(9, 10, "cqzcbfxz_05");
        for (int id = 11; id <= 20; ++id) add(id, 1, "cqzcbfxz_05");
    }
    ZhanChangBuffPanel* OpenBlessing(const json& held) {
        // "f" is the offer in cell order, so cell0 is buff 7, cell1 buff 3 and cell2 buff 9; "g"
        // is what the player already holds.
        Receive(Run({{"e", 4}, {"f", {7, 3, 9}}, {"g", held}, {"heros", Heros(3)}}));
        return Open<ZhanChangBuffPanel>(PANEL_ID::ZhanChangBuffPanel);
    }
    // The list's entries in order: id, level, highlighted, the rise text ("" when hidden).
    struct Entry {
        int id, level;
        bool lit;
        std::string rise;
        bool operator==(const Entry&) const = default;
    };
    std::vector<Entry> Held(ZhanChangBuffPanel* p) {
        std::vector<Entry> out;
        for (auto* bar : p->scrollView->gameObject()->GetComponentsInChildren<ZhanChangBuffBar>())
            for (auto& c : bar->cells) {
                auto* cell = c.Get();
                // Rows can have more cells than there are entries; unused ones have an inactive
                // container and are left out.
                if (!cell || !cell->container->activeSelf()) continue;
                // The label can keep a text while hidden, so its text counts only while its object
                // is active.
                const bool rise = cell->txtAdd2->gameObject()->activeSelf();
                out.push_back({cell->zhanChangBuffVo->id, cell->zhanChangBuffVo->level, cell->tsEft->activeSelf(),
                               rise ? cell->txtAdd2->text() : ""});
            }
        return out;
    }
    std::string Offer(int i, const char* label) { return Text(std::string(kWin) + "offers/cell" + std::to_string(i) + "/container/" + label); }
};

TEST_F(BlessingTest, OffersShowLevelOneValuesAndSelectionMovesThroughTheHeldList) {
    ZhanChangBuffPanel* p = OpenBlessing({7, 7});
    ASSERT_TRUE(p);
    // Buff 7 is held at level 2, yet its offer shows the level one value, 15% and not 30%.
    EXPECT_EQ(Offer(0, "vals/txtAdd1"), "15%");
    EXPECT_EQ(Offer(1, "vals/txtAdd1"), "4%");
    EXPECT_EQ(Offer(2, "vals/txtAdd1"), "10%");
    EXPECT_EQ(Held(p), (std::vector<Entry>{{7, 2, false, ""}}));
    EXPECT_EQ(p->rowCount, 3u);

    // Picking a buff already held lights its entry and shows the rise of one level, +15%, while
    // the level itself stays 2 until the server answers.
    Click(std::string(kWin) + "offers/cell0");
    EXPECT_EQ(Held(p), (std::vector<Entry>{{7, 2, true, "+15%"}}));
    EXPECT_TRUE(Active(std::string(kWin) + "offers/cell0/container/tsEft"));
    // Buff 3 is not held, so it joins the front of the list as a level 0 entry without a rise
    // text, and the light leaves buff 7.
    Click(std::string(kWin) + "offers/cell1");
    EXPECT_EQ(Held(p), (std::vector<Entry>{{3, 0, true, ""}, {7, 2, false, ""}}));
    EXPECT_FALSE(Active(std::string(kWin) + "offers/cell0/container/tsEft"));
}

TEST_F(BlessingTest, ValuesColoursAndBackgroundsFollowTheRow) {
    ZhanChangBuffPanel* p = OpenBlessing({7, 7, 7});
    ASSERT_TRUE(p);
    auto held = p->scrollView->gameObject()->GetComponentsInChildren<ZhanChangBuffCell>();
    ASSERT_FALSE(held.empty());
    // Three times buff 7 of value 15 gives 45%.
    EXPECT_EQ(held[0]->txtAdd1->text(), "45%");
    EXPECT_EQ(held[0]->imgIconDi->spriteName(), "cqzcbfxz_06_s"); // list cards: the small background
    EXPECT_EQ(Find<plat::UISprite>(std::string(kWin) + "offers/cell0/container/imgIconDi")->spriteName(), "cqzcbfxz_06");
    // The name's colour goes with the background: offers 0, 1 and 2 use the backgrounds ending in
    // 06, 07 and 05.
    const struct {
        int offer;
        plat::Color colour;
    } cases[] = {{0, plat::Color::FromBytes(255, 148, 165)},
                 {1, plat::Color::FromBytes(251, 211, 131)},
                 {2, plat::Color::FromBytes(228, 154, 255)}};
    for (const auto& c : cases)
        EXPECT_EQ(Find<plat::UILabel>(std::string(kWin) + "offers/cell" + std::to_string(c.offer) + "/container/txtName")->color(),
                  c.colour)
            << c.offer;
}

TEST_F(BlessingTest, TenHeldAndANewSelectionFillFourRows) {
    ZhanChangBuffPanel* p = OpenBlessing({11, 12, 13, 14, 15, 16, 17, 18, 19, 20});
    ASSERT_TRUE(p);
    EXPECT_EQ(p->rowCount, 4u);
    // Offer 2 is buff 9, which is not among the ten held, so the list grows to 11 with 9 in front.
    // The counts fit three entries to a row: 10 / 3 and 11 / 3 both round up to 4.
    Click(std::string(kWin) + "offers/cell2");
    EXPECT_EQ(p->showbuffVos.size(), 11u);
    EXPECT_EQ(p->showbuffVos.front().id, 9);
    EXPECT_EQ(p->rowCount, 4u);
}

TEST_F(BlessingTest, ConfirmSendsTheBuffAndThePopupWaitsForTheAnswer) {
    ZhanChangBuffPanel* p = OpenBlessing(json::array());
    ASSERT_TRUE(p);
    // With nothing selected the button only shows a tip; no request 315 may leave.
    Click(std::string(kWin) + "btnChoose");
    EXPECT_EQ(LastTip(), "请选择一个BUFF");
    EXPECT_TRUE(Sent(315).empty());

    Click(std::string(kWin) + "offers/cell2");
    Click(std::string(kWin) + "btnChoose");
    ASSERT_EQ(Sent(315).size(), 1u);
    EXPECT_EQ(Sent(315)[0]["operate"], 4);
    EXPECT_EQ(Sent(315)[0]["id"], 9);
    Frame();
    ASSERT_TRUE(IsOpen(PANEL_ID::ZhanChangBuffResultPanel));
    EXPECT_EQ(Text(std::string(kPopup) + "buff/container/txtName"), "祝福9");
    // The answer has not come yet, so the close button must leave the popup open.
    Click(std::string(kPopup) + "btnClose");
    EXPECT_TRUE(IsOpen(PANEL_ID::ZhanChangBuffResultPanel));

    // The answer moves the state on and lists buff 9 as held; now the same button closes the popup
    // and the blessing panel with it.
    Receive(Run({{"e", 99}, {"g", {9}}}));
    Click(std::string(kPopup) + "btnClose");
    Frame();
    EXPECT_FALSE(IsOpen(PANEL_ID::ZhanChangBuffResultPanel));
    EXPECT_FALSE(IsOpen(PANEL_ID::ZhanChangBuffPanel));
}

} // namespace
