/*
 * Drives the friend screen as a player would: it opens the panel, switches tabs, clicks row
 * buttons and feeds server messages, then compares the requests sent, the tips and the drawn text.
 * Rows come from a tab's scroller and are looked up after a frame has run, so the usual step is
 * Receive, Frame, RowAt. Requests pile up during a test, and ClearRequests marks where the traffic
 * under check begins. Remarks are kept in localStorage under a key that ends in the role id, apart
 * from the model, so a new remark needs no server message.
 */
#include "FriendFixture.h"

#include "core/DataPool.h"
#include "core/localStorage.h"
#include "platform/runtime/BoxCollider.h"
#include "platform/widgets/UIInput.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/Widget.h"
#include "social/friend/FriendApplyCell.h"
#include "social/friend/FriendApplyPanel.h"
#include "social/friend/FriendBlackListPanel.h"
#include "social/friend/FriendBattleBar.h"
#include "social/friend/BaseFriendBar.h"
#include "social/friend/FriendBeiZhuPanel.h"
#include "social/friend/FriendBlackListCell.h"
#include "social/friend/FriendFindPanel.h"
#include "social/friend/FriendListCell.h"
#include "social/friend/FriendListPanel.h"
#include "social/friend/FriendModel.h"
#include "social/friend/FriendPanel.h"
#include "hero/view/HeroIcon.h"
#include "hero/view/HeroStarComponent.h"
#include "startup/config/StaticDataPool.h"
#include "support/ShownRect.h"
#include "ui/lists/EndlessScrollView.h"
#include "ui/widgets/SelectGroup.h"

namespace {

using Requests = std::vector<std::pair<int, std::string>>;

class FriendScreen : public FriendTest {
protected:
    // Drops the request that opening sends, so a test sees just the traffic of its own steps. A
    // test that checks the opening request has to call Open itself.
    FriendPanel* Screen() {
        auto* p = Open<FriendPanel>(PANEL_ID::FriendPanel);
        session().ClearRequests();
        return p;
    }
    // Gives null for a missing tab, scroller or bar and for a bar of another type, so one
    // assertion at the caller covers all of these. The index counts every entry of the scroller,
    // and the sparring row takes one too.
    template <class Row>
    Row* RowAt(FriendTabView* tab, int index) {
        EndlessScrollerBar* bar = tab && tab->scroller ? tab->scroller->GetBar(index) : nullptr;
        return bar ? dynamic_cast<Row*>(bar) : nullptr;
    }
    // The frame after the change lets the rows of the new tab start before a test touches them.
    void Tab(FriendPanel* p, int page) {
        p->ChangePage(page);
        Frame();
    }
    // Runs a frame after the click, so that a redraw it leads to is done before the caller looks
    // at rows or panels.
    void Press(const plat::Ref<plat::GameObject>& btn) {
        Click(btn.Get());
        Frame();
    }
};

TEST_F(FriendScreen, OpeningAsksOnceAndTabsAskForTheirOwn) {
    auto* p = Open<FriendPanel>(PANEL_ID::FriendPanel);
    ASSERT_TRUE(p);
    EXPECT_EQ(FriendRequests(), (Requests{{12, ""}}));
    EXPECT_EQ(p->txtNum->text(), "") << "the count waits for the answer";
    Receive(AddFriends({Role("f1", "Amy", true), Role("f2", "Bob")}));
    EXPECT_EQ(p->txtNum->text(), "2 / 150");
    session().ClearRequests();
    Tab(p, FriendPanel::ADD_FRIEND);
    Tab(p, FriendPanel::BLACK_LIST);
    // The add-friend tab asks with 1. The blacklist asks with 12, the same number that the friend
    // list used on opening.
    EXPECT_EQ(FriendRequests(), (Requests{{1, ""}, {12, ""}}));
}

TEST_F(FriendScreen, RowButtonsSendTheirRequests) {
    FriendPanel* p = Screen();
    ASSERT_TRUE(p);
    nlohmann::json m = AddFriends({Role("f1", "Amy", true), Role("a1", "App"), Role("b1", "Blk")});
    // AddFriends makes friends of all three roles. The lists are overwritten so that each role
    // appears in one tab, where row 0 is sure to be the wanted one.
    m["friends"] = {"f1"};
    m["applyIds"] = {"a1"};
    m["blackList"] = {"b1"};
    Receive(m);
    Frame(); // the rows bind their buttons when they start
    auto* row = RowAt<FriendListCell>(p->friendListPanel.Get(), 0);
    ASSERT_TRUE(row);
    Press(row->btnDelete);
    // Delete asks first: no request goes out until the dialog is confirmed, and then it is 3 with
    // the role id.
    ASSERT_EQ(ui->confirms.size(), 1u);
    EXPECT_EQ(ui->confirms.back().text, "是否删除好友？");
    EXPECT_TRUE(FriendRequests().empty());
    ui->PressOK();
    Press(row->btnInfo);
    EXPECT_EQ(FriendRequests(), (Requests{{3, "f1"}}));
    // The info button sends a different message, 47, which names the role by its name and not by
    // its id. The friend requests therefore still hold just the delete.
    ASSERT_EQ(Sent(47).size(), 1u);
    EXPECT_EQ(Sent(47)[0]["roleName"], "Amy");

    Tab(p, FriendPanel::APPLY_LIST);
    // The same message is fed again as the answer to the request of the tab just opened.
    // ClearRequests then removes that request from the record.
    Receive(m);
    Frame();
    session().ClearRequests();
    auto* apply = RowAt<FriendApplyCell>(p->friendApplyPanel.Get(), 0);
    ASSERT_TRUE(apply);
    // With the limit at 1, the friend f1 already fills the list. Agreeing is then refused on the
    // client with a tip and no request, while refusing an applicant does not depend on the limit
    // and goes out as 5.
    friends().maxFriend = 1;
    Press(apply->btnAgree);
    EXPECT_EQ(LastTip(), "好友人数已满");
    Press(apply->btnRefuse);
    EXPECT_EQ(FriendRequests(), (Requests{{5, "a1"}}));

    Tab(p, FriendPanel::BLACK_LIST);
    Receive(m);
    Frame();
    session().ClearRequests();
    auto* black = RowAt<FriendBlackListCell>(p->friendBlackListPanel.Get(), 0);
    ASSERT_TRUE(black);
    EXPECT_EQ(black->txtName->text(), "Blk");
    Press(black->btnDelete);
    EXPECT_EQ(FriendRequests(), (Requests{{13, "b1"}}));
}

TEST_F(FriendScreen, SearchSendsTheNameAsTypedAndRefreshCountsDown) {
    FriendPanel* p = Screen();
    ASSERT_TRUE(p);
    Tab(p, FriendPanel::ADD_FRIEND);
    FriendFindPanel* find = p->friendFindPanel.Get();
    session().ClearRequests();
    Press(find->btnFind);
    EXPECT_TRUE(FriendRequests().empty()) << "an empty name sends nothing";
    // The trailing space has to survive into the request; trimming anywhere between the input and
    // the message would fail this check.
    find->txtRoleName->SetValue("Bob ");
    Press(find->btnFind);
    EXPECT_EQ(FriendRequests(), (Requests{{11, "Bob "}}));

    session().ClearRequests();
    Press(find->btnFlesh);
    EXPECT_EQ(FriendRequests(), (Requests{{1, ""}}));
    // The collider is off while the countdown runs, so further clicks cannot reach it. It comes
    // back when the countdown ends.
    EXPECT_FALSE(find->box->enabled());
    std::vector<std::string> shown;
    // The text is read before time moves on, so 9 is the first value seen, and nine steps of a
    // second use the countdown up. ifFrame falls at its end and stops the loop; the bound of 11 is
    // there for a countdown that would not end.
    for (int i = 0; i < 11 && find->ifFrame; ++i) {
        shown.push_back(find->txtTime->text());
        AdvanceTime(1.0);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"9", "8", "7", "6", "5", "4", "3", "2", "1"}));
    EXPECT_TRUE(find->box->enabled());
    EXPECT_FALSE(find->txtTime->gameObject()->activeSelf());
}

TEST_F(FriendScreen, AtMostSixRecommendationsAndAFoundRoleReplacesThem) {
    FriendPanel* p = Screen();
    ASSERT_TRUE(p);
    Tab(p, FriendPanel::ADD_FRIEND);
    nlohmann::json m = {{"pd", FriendModel::kPdTuiJian}, {"tuijians", nlohmann::json::array()}, {"roleList", nlohmann::json::array()}};
    // Eight are sent so that two lie past the panel's limit of six and have to be left out of the
    // list.
    for (int i = 0; i < 8; ++i) {
        m["tuijians"].push_back("t" + std::to_string(i));
        m["roleList"].push_back(Role("t" + std::to_string(i), "T" + std::to_string(i)));
    }
    Receive(m);
    EXPECT_EQ(p->friendFindPanel->scroller->datas.size(), 6u);
    Receive(nlohmann::json{{"pd", FriendModel::kPdFind}, {"role", Role("x", "Found")}});
    ASSERT_EQ(p->friendFindPanel->scroller->datas.size(), 1u);
}

TEST_F(FriendScreen, SparringRowLockAndBattle) {
    FriendPanel* p = Screen();
    ASSERT_TRUE(p);
    Receive(AddFriends({Role("f1", "Amy", true)}));
    Frame();
    auto* row = RowAt<FriendListCell>(p->friendListPanel.Get(), 0);
    ASSERT_TRUE(row);
    // The row's battle button does not start a fight. It looks the friend up by name with 11, as
    // the search does, and the answer under kPdFind opens the sparring row.
    Press(row->btnBattle);
    EXPECT_EQ(FriendRequests(), (Requests{{11, "Amy"}}));
    nlohmann::json role = Role("f1", "Amy", true);
    // The first hero is the main role's and is left out before the slots are filled. So 10001
    // lands in slot 0, and slot 1 has nothing to show and is hidden.
    role["heros"] = {{{"templateId", 80000001}}, {{"templateId", 10001}}};
    Receive(nlohmann::json{{"pd", FriendModel::kPdFind}, {"role", role}});
    Frame();
    // The sparring row is an entry of the same scroller, placed right after the friend it belongs
    // to, hence index 1.
    auto* bar = RowAt<FriendBattleBar>(p->friendListPanel.Get(), 1);
    ASSERT_TRUE(bar);
    EXPECT_TRUE(bar->btnBattle->activeSelf());
    ASSERT_GE(bar->heros.size(), 2u);
    ASSERT_TRUE(bar->heros[0]->simpleVo);
    EXPECT_EQ(bar->heros[0]->simpleVo->templateId, 10001) << "the main role's hero is not shown";
    EXPECT_FALSE(bar->heros[1]->gameObject()->activeSelf());

    session().ClearRequests();
    AdvanceTime(1.0);
    Press(bar->btnBattle);
    EXPECT_EQ(FriendRequests(), (Requests{{8, "f1"}}));
    // The wait is not over after 6.8 seconds, so the click gives a tip and no request. The
    // fraction makes the step fall between whole seconds, while the tip names a whole number.
    AdvanceTime(6.8);
    Press(bar->btnBattle);
    EXPECT_EQ(LastTip(), "4秒后才能再次切磋");
    // The wait is still running here, yet the tip is about the battle: a battle in progress is
    // checked before the remaining seconds. The request count stays at the one fight sent earlier.
    game().dataPool->inFuBenBattle = true;
    Press(bar->btnBattle);
    EXPECT_EQ(LastTip(), "正在战斗中！");
    EXPECT_EQ(FriendRequests().size(), 1u);

    Press(row->btnInfo); // any list-row click closes the sparring row
    bar->BtnClick(bar->gameObject());
    Frame();
    EXPECT_FALSE(p->friendListPanel->showBattle);
    EXPECT_EQ(p->friendListPanel->scroller->datas.size(), 1u);
}

TEST_F(FriendScreen, SparringRowHidesTheFightForANonFriend) {
    auto bar_vo = std::make_shared<RoleSimpleInfo>();
    bar_vo->roleId = "stranger";
    FriendPanel* p = Screen();
    ASSERT_TRUE(p);
    Receive(AddFriends({Role("f1", "Amy", true)}));
    // Sets by hand the state from which the list draws its sparring row, without a lookup and its
    // answer. f1 must be a friend in the list for the row to follow; the bar is then bound anew to
    // the stranger.
    p->friendListPanel->showBattle = true;
    friends().roleInfo->roleId = "f1";
    p->friendListPanel->ShowView();
    Frame();
    auto* bar = RowAt<FriendBattleBar>(p->friendListPanel.Get(), 1);
    ASSERT_TRUE(bar);
    // The row takes a std::any, and a cast out of it matches just the exact type stored. The
    // record therefore goes in as a shared_ptr to RoleSimpleInfo, not as a raw pointer or a
    // pointer to const.
    bar->Create(std::any(bar_vo));
    EXPECT_FALSE(bar->btnBattle->activeSelf());
}

TEST_F(FriendScreen, RemarkChecksLengthAndBannedWordsThenReplacesTheName) {
    tables.pbzList = {"坏"};
    FriendPanel* p = Screen();
    ASSERT_TRUE(p);
    Receive(AddFriends({Role("f1", "Amy", true)}));
    Frame();
    auto* friendRow = RowAt<FriendListCell>(p->friendListPanel.Get(), 0);
    ASSERT_TRUE(friendRow);
    // Stored before the click, because the edit panel reads the present remark when it opens and
    // offers it for change.
    localStorage::setItem("friendBeiZhumef1", "老友");
    Press(friendRow->btnEdit);
    Frame();
    plat::GameObject* opened = ui->GetPanelById(PANEL_ID::FriendBeiZhuPanel);
    auto* beizhu = opened ? opened->GetComponent<FriendBeiZhuPanel>() : nullptr;
    ASSERT_TRUE(beizhu);
    EXPECT_EQ(beizhu->roleId, "f1");
    EXPECT_EQ(beizhu->txtName->text(), "Amy");
    EXPECT_EQ(beizhu->txtBeiZhu->value(), "老友");
    // The row hands over where its level stands; the panel keeps its own place.
    const plat::Vec3 before = beizhu->gameObject()->WorldPosition();
    beizhu->Create(friendRow->txtLevel->gameObject()->WorldPosition() + plat::Vec3{300, 300, 0}, friends().GetRoleById("f1"));
    EXPECT_EQ(beizhu->gameObject()->WorldPosition(), before);
    // Seven characters are one past the limit of 6; they are counted as characters, not as the
    // three bytes that each takes in UTF-8. The second text has four, so it passes the length
    // check and is stopped by the word put into pbzList above, which the tip names. After either
    // refusal the panel stays open, so the text can be changed.
    struct Case {
        const char* text;
        const char* tip;
    };
    for (const Case& c : {Case{"一二三四五六七", "用户名长度不能超过6"}, Case{"好人坏蛋", "存在非法字符:坏"}}) {
        beizhu->txtBeiZhu->SetValue(c.text);
        beizhu->OnOK();
        EXPECT_EQ(LastTip(), c.tip) << c.text;
        EXPECT_TRUE(IsOpen(PANEL_ID::FriendBeiZhuPanel));
    }
    // Five characters without a listed word pass both checks. The remark is then stored, the panel
    // closes and the friend list redraws, with no server message in between.
    beizhu->txtBeiZhu->SetValue("老朋友六个");
    beizhu->OnOK();
    Frame();
    EXPECT_EQ(localStorage::getItem("friendBeiZhumef1"), "老朋友六个");
    EXPECT_FALSE(IsOpen(PANEL_ID::FriendBeiZhuPanel));
    // Looked up again instead of using friendRow, since a redraw need not put the role on the same
    // row object.
    auto* row = RowAt<FriendListCell>(p->friendListPanel.Get(), 0);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->txtName->text(), "老朋友六个");
    // An empty stored remark counts as none, so the redrawn row falls back to the role's own name.
    localStorage::setItem("friendBeiZhumef1", "");
    p->friendListPanel->ShowView();
    Frame();
    EXPECT_EQ(RowAt<FriendListCell>(p->friendListPanel.Get(), 0)->txtName->text(), "Amy");
}

} // namespace

// A reborn role's badge stands on the name's line of a two-line row, in every list of the screen:
// it reaches neither the region's line under it nor any button of the row.
TEST_F(FriendScreen, ARebirthBadgeKeepsToTheNameLine) {
    FriendPanel* p = Screen();
    ASSERT_TRUE(p);
    // Three rebirths bring up the badge, and a region of three characters is long enough to be
    // shown as it is.
    nlohmann::json role = Role("f1", "白露", false, 3);
    role["city"] = "北京市";
    nlohmann::json m = AddFriends({role});
    // The same role goes into all three lists, so one message can fill whichever tab is open.
    m["applyIds"] = {"f1"};
    m["blackList"] = {"f1"};
    const struct {
        int page;
        FriendTabView* tab;
    } lists[] = {{FriendPanel::FRIEND_LIST, p->friendListPanel.Get()},
                 {FriendPanel::APPLY_LIST, p->friendApplyPanel.Get()},
                 {FriendPanel::BLACK_LIST, p->friendBlackListPanel.Get()}};
    for (const auto& list : lists) {
        SCOPED_TRACE(list.page);
        // The tab is opened before the message arrives, because opening it again may clear its
        // list until an answer comes.
        Tab(p, list.page);
        Receive(m);
        Frame();
        auto* row = RowAt<BaseFriendBar>(list.tab, 0);
        ASSERT_TRUE(row && row->heroStar && row->txtCity);
        std::vector<plat::Rect> badge;
        for (const plat::Widget* w : row->heroStar->gameObject()->GetComponentsInChildren<plat::Widget>())
            badge.push_back(testsupport::ShownRect(*w));
        // With no rectangles the loop below would pass without checking anything.
        ASSERT_FALSE(badge.empty()) << "three rebirths show a badge";
        const plat::Rect city = testsupport::ShownRect(*row->txtCity.Get());
        for (const plat::Rect& b : badge) {
            // The y axis points up, so the lower edge of the badge has to lie on or above the
            // upper edge of the region's text.
            EXPECT_GE(b.y, city.yMax()) << "the badge reaches the region's line";
            for (const plat::BoxCollider* c : row->gameObject()->GetComponentsInChildren<plat::BoxCollider>()) {
                const plat::Widget* w = c->gameObject()->GetComponent<plat::Widget>();
                // The row's own collider spans the row and would overlap any badge, so it is left
                // out. A collider without a widget has no drawn rectangle to compare.
                if (!w || c->gameObject() == row->gameObject()) continue;
                const plat::Rect r = testsupport::ShownRect(*w);
                EXPECT_FALSE(b.Overlaps(r)) << c->gameObject()->name();
            }
        }
    }
}

// The level follows the text the name label shows, the remark when there is one; the remark
// button follows it 25 further on its own line, clear of the name's and the region's.
TEST_F(FriendScreen, AFriendRowLaysOutAfterTheTextItShows) {
    FriendPanel* p = Screen();
    ASSERT_TRUE(p);
    nlohmann::json role = Role("f1", "Amy", true, 3);
    role["city"] = "乌鲁木齐市";
    const nlohmann::json m = AddFriends({role});
    // The two rounds take a short name without a remark and a remark of six characters, the
    // longest that the edit panel accepts.
    for (const char* remark : {"", "一二三四五六"}) {
        SCOPED_TRACE(remark);
        localStorage::setItem("friendBeiZhumef1", remark);
        Receive(m);
        Frame();
        auto* row = RowAt<FriendListCell>(p->friendListPanel.Get(), 0);
        ASSERT_TRUE(row && row->btnEdit && row->txtLevel && row->heroStar);
        plat::UILabel& name = *row->txtName.Get();
        EXPECT_EQ(name.text(), *remark ? remark : "Amy");
        // Uses the width of the printed text, not that of the label's box, and takes the label's x
        // as its left end. With a label at 100 and 60 of printed text, the level belongs at 160
        // and the button at 185.
        const float nameEnd = name.gameObject()->localPosition().x + name.printedSize().x;
        EXPECT_FLOAT_EQ(row->txtLevel->gameObject()->localPosition().x, nameEnd);
        EXPECT_FLOAT_EQ(row->btnEdit->localPosition().x, nameEnd + 25);
        EXPECT_FLOAT_EQ(row->btnEdit->localPosition().y, -34) << "the button keeps its line";
        const plat::Rect edit = testsupport::ShownRect(*row->btnEdit->GetComponent<plat::Widget>());
        // The level and the badge move with the text as well, so the button is checked against
        // them and not just against the fixed lines.
        std::vector<const plat::Widget*> others = {row->txtName.Get(), row->txtCity.Get(), row->txtLevel.Get()};
        for (const plat::Widget* w : row->heroStar->gameObject()->GetComponentsInChildren<plat::Widget>()) others.push_back(w);
        for (const plat::Widget* w : others) EXPECT_FALSE(edit.Overlaps(testsupport::ShownRect(*w))) << w->gameObject()->name();
    }
    // Takes the remark back, so that f1's key does not keep it after this test.
    localStorage::setItem("friendBeiZhumef1", "");
}

// The blacklist shows what the model holds as soon as it first opens; later openings wait for
// the answer to their request.
TEST_F(FriendScreen, TheBlacklistFirstOpensOnWhatTheModelHolds) {
    FriendPanel* p = Screen();
    ASSERT_TRUE(p);
    nlohmann::json m = AddFriends({Role("f1", "Amy", true), Role("b1", "Blk")});
    m["friends"] = {"f1"};
    m["blackList"] = {"b1"};
    // Arrives while the friend list is the open tab, so the model holds b1 before the blacklist
    // has been opened at all.
    Receive(m);
    session().ClearRequests();
    Tab(p, FriendPanel::BLACK_LIST);
    // The first opening still sends its request; drawing from the model does not replace it.
    EXPECT_EQ(FriendRequests(), (Requests{{12, ""}}));
    ASSERT_EQ(p->friendBlackListPanel->scroller->datas.size(), 1u) << "drawn before any answer";
    auto* black = RowAt<FriendBlackListCell>(p->friendBlackListPanel.Get(), 0);
    ASSERT_TRUE(black);
    EXPECT_EQ(black->txtName->text(), "Blk");

    Tab(p, FriendPanel::FRIEND_LIST);
    Tab(p, FriendPanel::BLACK_LIST);
    // The model still holds b1, but a second opening empties the list and waits. The same message,
    // fed once more, fills it again.
    EXPECT_TRUE(p->friendBlackListPanel->scroller->datas.empty());
    Receive(m);
    EXPECT_EQ(p->friendBlackListPanel->scroller->datas.size(), 1u);
}
