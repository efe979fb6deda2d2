/*
 * Exercises the event's hero pick panel in its two forms: the free pick, a filtered list in rows
 * of two, and the draft of three offered heroes. OpenPick sends the run state before it opens the
 * panel, since the state decides which form is shown. A chosen hero passes from the clicked cell
 * to the panel's templateId and, a second after btnChoose, into request 322, whose operate equals
 * the state. The free pick keeps its selection in the static nowSelectTemplateId, which is not
 * tied to one panel object.
 */
#include "BattlefieldFixture.h"

#include <unordered_set>

#include "platform/widgets/UILabel.h"
#include "platform/widgets/UITexture.h"
#include "pvp/battlefield/events/ZhanChangChuShiConfirmPanel.h"
#include "pvp/battlefield/kuangye/KuangYeZhanChangChuShiPanel.h"
#include "pvp/battlefield/kuangye/KuangYeZhanChangQuanXuanBar.h"
#include "pvp/battlefield/kuangye/KuangYeZhanChangQuanXuanComponent.h"
#include "pvp/battlefield/model/KuangYeZhanChangModel.h"
#include "startup/config/StaticHeroPool.h"
#include "ui/lists/EndlessScrollView.h"
#include "ui/widgets/TweenPositionBezier.h"

namespace {

using json = nlohmann::json;
using Free = KuangYeZhanChangQuanXuanComponent;
constexpr const char* kWin = "UIRoot/Center/KuangYeZhanChangChuShiPanel/Window/";

// The event table's free-pick rows: {id, colour, race, role, tjg}. The run's heroes are
// 10001.. (colour 0), so none of them is ever a candidate unless a row below gives it a colour.
struct Row {
    int id, color, zhongzu, type, tjg;
};
// Colours 6 and 7 qualify, while 10018 with colour 5 is there to be left out. Equal tjg values, as
// in 10011, 10012 and 10015, exercise the tie on id.
const Row kRows[] = {
    {10011, 6, 1, 1, 1}, {10012, 6, 1, 3, 1}, {10013, 7, 2, 2, 0}, {10014, 6, 0, 3, 2},
    {10015, 6, 4, 1, 1}, {10016, 6, 3, 2, 0}, {10017, 6, 1, 1, 0}, {10018, 5, 1, 3, 2},
};

class KuangYePickTest : public BattlefieldTest {
protected:
    KuangYePickTest() {
        // Only rows the base fixture already has are changed; an id in kRows without a matching
        // row is passed over silently.
        for (StaticHeroVo& h : tables.staticKuangYeZhanChangHeroPool->datapool)
            for (const Row& r : kRows)
                if (h.templeteId == r.id) {
                    h.color = r.color;
                    h.zhongzu = r.zhongzu;
                    h.type = r.type;
                    h.tjg = r.tjg;
                }
    }
    // The message must precede Open, as the panel takes its form and its first hero from the run
    // state. The result can be null, so callers that use it assert on it first.
    KuangYeZhanChangChuShiPanel* OpenPick(int state, const json& heros, const json& offers = json::array()) {
        Receive(Run({{"e", state}, {"f", offers}, {"heros", heros}}, true));
        auto* p = Open<KuangYeZhanChangChuShiPanel>(PANEL_ID::KuangYeZhanChangChuShiPanel);
        Frame(); // the component shown for the state starts its tabs
        return p;
    }
    static json Held(std::initializer_list<int> ids) {
        json list = json::array();
        for (int id : ids) list.push_back({{"a", id}, {"b", false}});
        return list;
    }
    EndlessScrollView* List() { return Find<EndlessScrollView>(std::string(kWin) + "free/list/scrollView"); }
    // Reads the list's data instead of its cells, so rows scrolled out of view count too. An odd
    // last row carries a null in its second place, which is skipped. any_cast throws if a row
    // holds another type.
    std::vector<int> Listed() {
        std::vector<int> ids;
        for (const auto& vo : List()->datas)
            for (const StaticHeroVo* h : std::any_cast<KuangYeZhanChangQuanXuanBar::Row>(vo->data))
                if (h) ids.push_back(h->templeteId);
        return ids;
    }
    // Rows and places both count from 0, with two places to a row: the fourth hero of the list is
    // Cell(1, 1).
    std::string Cell(int row, int place) {
        return std::string(kWin) + "free/list/scrollView/Anchor/" + std::to_string(row) + ": KuangYeZhanChangQuanXuanBar/cell" +
               std::to_string(place);
    }
    std::string RowCell(int i) {
        return std::string(kWin) + "row/scrollView/Anchor/" + std::to_string(i) + ": KuangYeZhanChangChuShiCell/";
    }
    std::vector<json> Picks() { return Sent(322); }
};

TEST_F(KuangYePickTest, TabsFilterByRaceAndRoleAndSortByTjgThenId) {
    const StaticHeroPool& pool = *tables.staticKuangYeZhanChangHeroPool;
    auto ids = [&](int tab, std::unordered_set<int32_t> held) {
        std::vector<int> out;
        for (const StaticHeroVo* h : Free::Candidates(pool, tab, held)) out.push_back(h->templeteId);
        return out;
    };
    struct Case {
        int tab;
        std::unordered_set<int32_t> held;
        std::vector<int> expected;
    };
    // Tab 1 takes any race and role, tabs 2 to 5 take races 0, 1, 4 and 3, and tabs 6 to 8 take
    // roles 1, 3 and 2. Tabs 0 and 9 match nothing and give an empty list. Held heroes drop out
    // and the rest keep their order.
    const Case cases[] = {
        // Colour 5 (10018) never; tjg 2 before 1 before 0, larger ids first within.
        {1, {}, {10014, 10015, 10012, 10011, 10017, 10016, 10013}},
        {1, {10015, 10013}, {10014, 10012, 10011, 10017, 10016}},
        {2, {}, {10014}},
        {3, {}, {10012, 10011, 10017}}, // race 2 (10013) has no tab of its own
        {4, {}, {10015}},
        {5, {}, {10016}},
        {6, {}, {10015, 10011, 10017}},
        {7, {}, {10014, 10012}},
        {8, {}, {10016, 10013}},
        {9, {}, {}},
        {0, {}, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(ids(c.tab, c.held), c.expected) << "tab " << c.tab;
}

TEST_F(KuangYePickTest, OpeningSelectsTheFirstCandidateAndATabKeepsIt) {
    KuangYeZhanChangChuShiPanel* p = OpenPick(1001, Held({10001, 10002}));
    ASSERT_TRUE(p);
    EXPECT_FALSE(Active(std::string(kWin) + "draft"));
    ASSERT_TRUE(Active(std::string(kWin) + "free"));
    ASSERT_EQ(List()->datas.size(), 4u); // seven candidates, the last row with one
    EXPECT_EQ(Listed(), (std::vector<int>{10014, 10015, 10012, 10011, 10017, 10016, 10013}));
    EXPECT_EQ(Free::nowSelectTemplateId, 10014);
    EXPECT_EQ(p->templateId, 10014);
    EXPECT_EQ(Text(std::string(kWin) + "free/hero/txtName"), "英雄14");
    EXPECT_TRUE(Active(Cell(0, 0) + "/objContainer/objXuanZe"));
    EXPECT_FALSE(Active(Cell(0, 1) + "/objContainer/objXuanZe"));

    // Tab 3 does not contain the selected 10014. The selection and the name shown stay as they
    // were, and no cell carries the mark.
    Click(std::string(kWin) + "free/tabs/tab3");
    EXPECT_EQ(Listed(), (std::vector<int>{10012, 10011, 10017}));
    EXPECT_EQ(Free::nowSelectTemplateId, 10014);
    EXPECT_EQ(Text(std::string(kWin) + "free/hero/txtName"), "英雄14");
    for (int place : {0, 1}) EXPECT_FALSE(Active(Cell(0, place) + "/objContainer/objXuanZe"));
    EXPECT_FALSE(Active(Cell(1, 1) + "/objContainer")); // the odd place of the last row

    // The second place under tab 3 is 10011. The selection moves only with such a click, and the
    // mark moves with it.
    Click(Cell(0, 1));
    EXPECT_EQ(p->templateId, 10011);
    EXPECT_EQ(Text(std::string(kWin) + "free/hero/txtName"), "英雄11");
    EXPECT_TRUE(Active(Cell(0, 1) + "/objContainer/objXuanZe"));
    EXPECT_FALSE(Active(Cell(0, 0) + "/objContainer/objXuanZe"));
}

TEST_F(KuangYePickTest, TapsDuringTheChooseAnimationAreIgnoredAndThePickGoesOutASecondLater) {
    OpenPick(1002, Held({10001, 10002, 10003, 10004, 10005, 10006, 10007, 10008}));
    // Eight heroes: one cell each, no marker, the row at its end.
    EXPECT_EQ(Find<EndlessScrollView>(std::string(kWin) + "row/scrollView")->datas.size(), 8u);
    for (int i = 0; i < 8; ++i) EXPECT_FALSE(Active(RowCell(i) + "objXuanZeZhong")) << i;
    EXPECT_TRUE(Find<EndlessScrollView>(std::string(kWin) + "row/scrollView")->CheckEnd());

    Click(Cell(0, 1)); // 10015
    Click(std::string(kWin) + "btnChoose");
    EXPECT_FALSE(Active(std::string(kWin) + "btnChoose"));
    // Cell(1, 0) holds 10012. If the tap counted, the pick would change after the choice had been
    // made.
    Click(Cell(1, 0)); // ignored while the spark flies
    EXPECT_EQ(Free::nowSelectTemplateId, 10015);
    // 0.9 seconds fall short of the one-second delay, and 0.2 more make 1.1, just past it.
    AdvanceTime(0.9);
    EXPECT_TRUE(Picks().empty());
    AdvanceTime(0.2);
    ASSERT_EQ(Picks().size(), 1u);
    EXPECT_EQ(Picks()[0]["operate"], 1002);
    EXPECT_EQ(Picks()[0]["id"], 10015);
    // The request alone brings no popup; that waits for the run state holding the ninth hero.
    EXPECT_FALSE(IsOpen(PANEL_ID::KuangYeZhanChangChuShiConfirmPanel));

    // The ninth hero brings the closing popup; the next pick is browsed afresh.
    for (StaticHeroVo& h : tables.staticHeroPool->datapool) h.icon = "icon_" + std::to_string(h.templeteId);
    Receive(Run({{"e", 99}, {"heros", Held({10001, 10002, 10003, 10004, 10005, 10006, 10007, 10008, 10015})}}, true));
    Frame();
    ASSERT_TRUE(IsOpen(PANEL_ID::KuangYeZhanChangChuShiConfirmPanel));
    EXPECT_TRUE(Active(std::string(kWin) + "btnChoose"));
    // The popup shows every one of the nine, each apart from the others and on the screen.
    auto* popup = ui->GetPanelById(PANEL_ID::KuangYeZhanChangChuShiConfirmPanel)->GetComponent<KuangYeZhanChangChuShiConfirmPanel>();
    ASSERT_EQ(popup->heroIcons.size(), 9u);
    // The loop above gave each row of the hero pool an icon name of its own, so nine different
    // textures mean nine different heroes. A repeated icon would leave the set smaller.
    std::unordered_set<std::string> shown;
    std::vector<plat::Rect> rects;
    for (const auto& ref : popup->heroIcons) {
        plat::UITexture* icon = ref.Get();
        ASSERT_TRUE(icon);
        EXPECT_TRUE(icon->gameObject()->activeInHierarchy());
        shown.insert(icon->texture());
        const plat::Rect r = icon->WorldRect();
        // World x runs from -360 to 360 across the screen, so both edges of an icon must lie
        // within it.
        EXPECT_GE(r.x, -360.f);
        EXPECT_LE(r.xMax(), 360.f);
        // An icon is compared with those before it, which covers each pair once. The comparisons
        // are strict, so rectangles that merely touch do not count as overlapping.
        for (const plat::Rect& o : rects)
            EXPECT_FALSE(r.x < o.xMax() && o.x < r.xMax() && r.y < o.yMax() && o.y < r.yMax()) << "icons overlap";
        rects.push_back(r);
    }
    EXPECT_EQ(shown.size(), 9u) << "one icon per hero of the run";
}

TEST_F(KuangYePickTest, TheThirdFreePickHasNoLeaveAndNoClosingPopup) {
    OpenPick(1003, Held({10001, 10002, 10003, 10004, 10005, 10006, 10007, 10008, 10009}));
    // A further frame gives a popup the chance to appear, so that its absence means something.
    // Nine heroes are held here too, as when the popup came up above, but the state is still a
    // pick.
    Frame();
    EXPECT_FALSE(Active(std::string(kWin) + "btnLeave"));
    EXPECT_FALSE(IsOpen(PANEL_ID::KuangYeZhanChangChuShiConfirmPanel));
    EXPECT_EQ(Find<EndlessScrollView>(std::string(kWin) + "row/scrollView")->datas.size(), 9u);
}

TEST_F(KuangYePickTest, NothingIsSentWhenThePanelClosesOrThereIsNoCandidate) {
    OpenPick(1001, Held({10001}));
    Click(std::string(kWin) + "btnChoose");
    // Leaving half a second into the animation must cancel the delayed pick. After the next
    // advance 1.5 seconds have gone by, past the moment it would have been sent.
    AdvanceTime(0.5);
    Click(std::string(kWin) + "btnLeave");
    AdvanceTime(1);
    EXPECT_TRUE(Picks().empty());
    EXPECT_FALSE(IsOpen(PANEL_ID::KuangYeZhanChangChuShiPanel));

    // Every candidate held: no hero to show and nothing to send.
    KuangYeZhanChangChuShiPanel* p = OpenPick(1001, Held({10011, 10012, 10013, 10014, 10015, 10016, 10017}));
    // The seven candidates are held and 10018 is barred by its colour, so templateId becomes -1
    // and the choose button must do nothing.
    ASSERT_TRUE(p);
    EXPECT_TRUE(List()->datas.empty());
    EXPECT_EQ(p->templateId, -1);
    EXPECT_EQ(Text(std::string(kWin) + "free/hero/txtName"), "");
    Click(std::string(kWin) + "btnChoose");
    AdvanceTime(1.5);
    EXPECT_TRUE(Picks().empty());
}

TEST_F(KuangYePickTest, TheDraftPickMarksTheCellItFillsAndTheSparkFliesThere) {
    // The draft starts with the first offer selected. Five heroes give seven cells: 0 to 4 filled,
    // 5 marked as the one this pick fills, and 6 empty.
    KuangYeZhanChangChuShiPanel* p = OpenPick(106, Held({10001, 10002, 10003, 10004, 10005}), {10021, 10022, 10023});
    ASSERT_TRUE(p);
    EXPECT_TRUE(Active(std::string(kWin) + "draft"));
    EXPECT_FALSE(Active(std::string(kWin) + "free"));
    EXPECT_EQ(p->templateId, 10021);
    EXPECT_EQ(Find<EndlessScrollView>(std::string(kWin) + "row/scrollView")->datas.size(), 7u);
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(Active(RowCell(i) + "objContainer"), i < 5) << i;
        EXPECT_EQ(Active(RowCell(i) + "objXuanZeZhong"), i == 5) << i;
    }
    Click(std::string(kWin) + "draft/offers/slot2");
    EXPECT_EQ(p->templateId, 10023);
    Click(std::string(kWin) + "btnChoose");
    // At 0.6 seconds the spark is on its way and its target can be read; the 0.5 further down
    // takes the clock past the full second.
    AdvanceTime(0.6);
    plat::GameObject* draft = driver.Find(std::string(kWin) + "draft");
    auto* spark = draft->GetComponentInChildren<TweenPositionBezier>(true);
    ASSERT_TRUE(spark);
    // The tween's end is in the draft object's local space, while t5 hangs under another parent,
    // so the expected point goes through t5's world position. t5 has the same index as the marked
    // cell.
    const plat::Vec3 target = draft->InverseTransformPoint(driver.Find(std::string(kWin) + "rowTargets/t5")->WorldPosition());
    EXPECT_FLOAT_EQ(spark->to.x, target.x);
    EXPECT_FLOAT_EQ(spark->to.y, target.y);
    AdvanceTime(0.5);
    ASSERT_EQ(Picks().size(), 1u);
    EXPECT_EQ(Picks()[0]["operate"], 106);
    EXPECT_EQ(Picks()[0]["id"], 10023);
}

} // namespace
