/*
 * Decides which activity buttons show, lays them out, keeps their red dots current and opens the
 * panel behind a pressed button. Tables of member pointers drive the field binding, the click
 * binding and most of the routing. Bus messages and EnterPanel both lead to UpdateBtnState, which
 * gathers the models' time windows and counts, rebuilds activeBtnLst, and then has Show place the
 * buttons and SetContainerHeight size the area from the row count Show left behind. The dots
 * follow a separate path: each handler copies one flag of RedPointManager. Activities that live
 * above shop/ are read through the slots of ActiveTotalHooks.
 */
#include "shop/activity/ActiveTotalPanel.h"

#include <algorithm>
#include <set>
#include <string>

#include "campaign/boss/BossHuoDongModel.h"
#include "campaign/dungeon/DailyHooks.h"
#include "campaign/level/XingShouJingYanModel.h"
#include "core/DataPool.h"
#include "core/GameMain.h"
#include "hub/reddot/RedPointManager.h"
#include "platform/runtime/FieldVisitor.h"
#include "platform/runtime/Log.h"
#include "platform/script/PatchHooks.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/Widget.h"
#include "shop/activity/Active15Model.h"
#include "shop/activity/Active7Model.h"
#include "shop/activity/ActiveTotalHooks.h"
#include "shop/activity/ActiveXueJingModel.h"
#include "shop/activity/ActivityUi.h"
#include "shop/activity/DoubleSystem.h"
#include "shop/activity/LaoQuVo.h"
#include "shop/payment/PayModel.h"
#include "shop/payment/YueKaPanel.h"
#include "startup/config/StaticDataPool.h"
#include "startup/config/StaticXinShouJingYanPool.h"
#include "ui/panels/PANEL_ID.h"
#include "ui/panels/UIManager.h"
#include "ui/widgets/BindTap.h"
#include "ui/widgets/ScreenKit.h"
#include "ui/widgets/UITool.h"

ActiveTotalHooks ActiveTotalHooks::hooks;

namespace {

using A = ActiveTotalPanel;
using R = RedPointManager;
using Window = ActiveTotalHooks::Window;

constexpr int64_t kActive15Shown = 1'555'200'000; // 18 days after the 15-day event starts
// Both limits are milliseconds counted from the camp war's start: one day and four days.
constexpr int64_t kSignUpEnd = 86'400'000;
constexpr int64_t kMeleeEnd = 345'600'000;
// The highest level that is still locked: 599 is refused, 600 gets in.
constexpr int32_t kCampWarLevel = 599;

// Pairs a template field name with the member that holds it, so one table entry serves both Fields
// and the click binding in OnCreated.
struct Named {
    const char* name;
    A::Btn A::*member;
};

// Every button the template binds; the click of each goes to BtnClick.
const Named kButtons[] = {
    {"btnShouChong", &A::btnShouChong}, {"btnYueKa", &A::btnYueKa}, {"btnChongZhi", &A::btnChongZhi},
    {"btnGongGao", &A::btnGongGao}, {"btnXueJingUp", &A::btnXueJingUp}, {"btnLaXiangDuiHuan", &A::btnLaXiangDuiHuan},
    {"btnDoubleSystem", &A::btnDoubleSystem}, {"btnQianDao", &A::btnQianDao}, {"btnActive15", &A::btnActive15},
    {"btnDaTiHuoDong", &A::btnDaTiHuoDong}, {"btnActive7", &A::btnActive7}, {"btnBossHuoDong", &A::btnBossHuoDong},
    {"btnXinShouJingYan", &A::btnXinShouJingYan}, {"btnLaoQuReward", &A::btnLaoQuReward},
    {"btnZhenYingZhan", &A::btnZhenYingZhan}, {"btnMoNiZhan", &A::btnMoNiZhan}, {"btnJiZi", &A::btnJiZi},
    {"btnShuangMianBoss", &A::btnShuangMianBoss}, {"btnKuangYeZhanChang", &A::btnKuangYeZhanChang},
    {"btnGongLve", &A::btnGongLve}, {"btnTaoZhuangDuiHuan", &A::btnTaoZhuangDuiHuan}, {"btnFeiJi", &A::btnFeiJi},
    {"btnPackage", &A::btnPackage}, {"btnRank", &A::btnRank}, {"btnFriend", &A::btnFriend}, {"btnEmail", &A::btnEmail},
};

// Dots are bound by name like the buttons but get no click handler.
const Named kDots[] = {
    {"ptShouChong", &A::ptShouChong}, {"ptYueKa", &A::ptYueKa}, {"ptChongZhi", &A::ptChongZhi},
    {"ptDaTiHuoDong", &A::ptDaTiHuoDong}, {"ptQianDao", &A::ptQianDao}, {"ptActive15", &A::ptActive15},
    {"ptXinShouJingYan", &A::ptXinShouJingYan}, {"ptActive7", &A::ptActive7}, {"ptBossHuoDong", &A::ptBossHuoDong},
    {"ptShuangMianBoss", &A::ptShuangMianBoss}, {"ptLaoQuReward", &A::ptLaoQuReward},
    {"ptZhenYingZhan", &A::ptZhenYingZhan}, {"ptMoNiZhan", &A::ptMoNiZhan}, {"ptJiZi", &A::ptJiZi},
    {"ptFriend", &A::ptFriend}, {"ptEmail", &A::ptEmail}, {"ptKuangYeZhanChang", &A::ptKuangYeZhanChang},
    {"ptFeiJi", &A::ptFeiJi},
};

// A button whose click does nothing more than open a panel. btnFeiJi, btnYueKa and btnZhenYingZhan
// have their own branches in BtnClick and so are not in the table.
struct Route {
    A::Btn A::*button;
    PANEL_ID id;
};

const Route kRoutes[] = {
    {&A::btnGongGao, PANEL_ID::SystemGongGaoPanel}, {&A::btnKuangYeZhanChang, PANEL_ID::KuangYeZhanChangPanel},
    {&A::btnShouChong, PANEL_ID::ShouChongPanel}, {&A::btnPackage, PANEL_ID::PackagePanel},
    {&A::btnRank, PANEL_ID::RankingPanel}, {&A::btnFriend, PANEL_ID::FriendPanel}, {&A::btnEmail, PANEL_ID::EMAILPANEL},
    {&A::btnTaoZhuangDuiHuan, PANEL_ID::EquipChangePanel}, {&A::btnChongZhi, PANEL_ID::LeiChongPanel},
    {&A::btnXueJingUp, PANEL_ID::XueJingUpPanel}, {&A::btnDoubleSystem, PANEL_ID::DoubleSystemPanel},
    {&A::btnQianDao, PANEL_ID::QianDaoPanel}, {&A::btnActive15, PANEL_ID::Active15Panel},
    {&A::btnDaTiHuoDong, PANEL_ID::DaTiPanel}, {&A::btnActive7, PANEL_ID::Active7Panel},
    {&A::btnBossHuoDong, PANEL_ID::BossHuoDongPanel}, {&A::btnXinShouJingYan, PANEL_ID::XinShouJingYanPanel},
    {&A::btnGongLve, PANEL_ID::GongLvePanel}, {&A::btnLaXiangDuiHuan, PANEL_ID::LaXiangExchangePanel},
    {&A::btnLaoQuReward, PANEL_ID::LaoQuQianDaoPanel}, {&A::btnMoNiZhan, PANEL_ID::MoNiZhanPanel},
    {&A::btnJiZi, PANEL_ID::JiZiPanel}, {&A::btnShuangMianBoss, PANEL_ID::ShuangMianBossPanel},
};

// An activity the hub cannot reach reads as closed; said once, not at every redraw.
template <class T>
T FromSlot(const char* what, const Hook<T()>& slot) {
    // An empty slot gives a value-initialised T: week 0, or a window from 0 to 0, both of which
    // fail the tests in UpdateBtnState.
    if (slot) return slot();
    static std::set<std::string> said;
    if (said.insert(what).second) plat::Log::Info(std::string("ActiveTotalPanel: ") + what + " is not built; its button stays hidden");
    return T{};
}

// Both ends are exclusive, so the empty window 0 to 0 is closed at any time.
bool Open(int64_t start, int64_t end) { return ActiveXueJingModel::IsOpen(start, end); }
bool Open(const Window& w) { return Open(w.start, w.end); }
const ActiveXueJingModel* Windows() { return DoubleSystem::Model(); }
const PayModel* Pay() { return DataPool::instance ? DataPool::instance->payModel.get() : nullptr; }

// Without a RedPointManager the dot is hidden, not left as it was.
void Dot(const A::Btn& dot, bool R::*flag) {
    const R* dots = R::Instance();
    if (plat::GameObject* go = dot.Get()) go->SetActive(dots && dots->*flag);
}

// Open while fewer rewards are claimed than the table has rows: with 10 rows, 9 claimed keeps the
// button and 10 hides it. A missing model counts as nothing claimed, while a missing table closes
// the activity.
bool NoviceOpen() {
    const DataPool* pool = DataPool::instance;
    const XingShouJingYanModel* m = pool ? pool->xingshouJingYanModel.get() : nullptr;
    const StaticDataPool* t = StaticDataPool::instance;
    const StaticXinShouJingYanPool* rows = t ? t->staticXinShouJingYanPool.get() : nullptr;
    const size_t taken = m ? m->hadGetRewards.size() : 0;
    return rows && taken < rows->datapool.size();
}

// Read every frame by the label, so an unbuilt camp war is not logged here.
Window CampWar() { return ActiveTotalHooks::hooks.zhenYingWindow ? ActiveTotalHooks::hooks.zhenYingWindow() : Window{}; }

plat::Widget* WidgetOf(const A::Btn& b) {
    plat::GameObject* go = b.Get();
    return go ? go->GetComponent<plat::Widget>() : nullptr;
}

} // namespace

void ActiveTotalPanel::Fields(plat::FieldVisitor& v) {
    Component::Fields(v);
    v.Field("widgetContainer", widgetContainer);
    for (const Named& b : kButtons) v.Field(b.name, this->*b.member);
    for (const Named& d : kDots) v.Field(d.name, this->*d.member);
    v.Field("txtZhenYingZhan", txtZhenYingZhan);
    v.Field("Container1", Container1);
    v.Field("Container2", Container2);
    v.Field("Container3", Container3);
    v.Field("firstObjPos", firstObjPos);
    v.Field("leftRightDis", leftRightDis);
    v.Field("upDownDis", upDownDis);
}

void ActiveTotalPanel::OnCreated() {
    Component::OnCreated();
    plat::GameObject* c2 = Container2.Get();
    plat::GameObject* above = c2 && c2->parent() ? c2->parent()->parent() : nullptr;
    // The smallest height the button area may take, used by SetContainerHeight: an outer widget
    // 500 high gives 480. If that widget is not found the value stays as it was and the content
    // decides.
    if (const plat::Widget* w = above ? above->GetComponent<plat::Widget>() : nullptr) ContainerHeight = float(w->height() - 20);
    for (const Named& b : kButtons)
        if (plat::GameObject* go = (this->*b.member).Get())
            BindTap(this, go, "BtnClick", &ActiveTotalPanel::BtnClick);
    using M = void (A::*)(const EventParam&);
    // Registers one handler for several message codes. A code may also appear under several
    // handlers: 1054 redraws the buttons and three of the dots.
    const auto add = [this](std::initializer_list<int> pds, M method) {
        for (int pd : pds) listeners_.Add(pd, CallBackFunctionWithObject(this, method));
    };
    // A message that changes whether a button shows belongs in this list. 1084, for one, carries
    // the windows held by ActiveXueJingModel.
    add({1082, 1134, 1054, 1025, 1109, 1111, 1008, 1084, 1126, 1089}, &A::UpdateBtnState);
    add({1054}, &A::UpdateShouChongPt);
    add({1054}, &A::UpdateYueKaPt);
    add({1054}, &A::UpdateQianDaoPt);
    add({1094}, &A::UpdateDaTiHuoDongPt);
    add({1082}, &A::UpdateActive15Pt);
    add({1109}, &A::UpdateXinShouJingYanPt);
    add({1083}, &A::UpdateActive7Pt);
    add({1089, 1090}, &A::UpdateBossHuoDongPt);
    add({1129, 1130}, &A::UpdateShuangMianBossPt);
    add({1111}, &A::UpdateLaoQuRewardPt);
    add({1121}, &A::UpdateZhenYingZhanPt);
    add({1126}, &A::UpdateMoNiZhanPt);
    add({1128}, &A::UpdateJiZiPt);
    add({1026}, &A::UpdateFriendPt);
    add({1050}, &A::UpdateEmailPt);
    add({1143, 1086}, &A::UpdateKuangYeZhanChangPt);
}

void ActiveTotalPanel::OnDestroyed() {
    // The callbacks hold a pointer to this panel, so they must leave the bus before it goes away.
    listeners_.RemoveAll();
    Component::OnDestroyed();
}

// Runs every frame because the label changes when the clock passes the start, with no message to
// announce it. The comparison avoids setting the same text again each frame.
void ActiveTotalPanel::Update() {
    plat::UILabel* label = txtZhenYingZhan.Get();
    if (!label) return;
    const char* text = DataPool::ServerNow() < CampWar().start ? "即将开战" : "阵营战";
    if (label->text() != text) label->SetText(text);
}

// The panel's object must already be active in the hierarchy, or UpdateBtnState returns without
// laying out the buttons. The dots have no such condition.
void ActiveTotalPanel::EnterPanel(const std::string&) {
    PATCH_HOOK("ActiveTotalPanel.EnterPanel", this);
    UpdateBtnState();
    UpdateShouChongPt();
    UpdateYueKaPt();
    UpdateChongZhiPt();
    UpdateDaTiHuoDongPt();
    UpdateQianDaoPt();
    UpdateActive15Pt();
    UpdateXinShouJingYanPt();
    UpdateActive7Pt();
    UpdateBossHuoDongPt();
    UpdateShuangMianBossPt();
    UpdateLaoQuRewardPt();
    UpdateZhenYingZhanPt();
    UpdateMoNiZhanPt();
    UpdateJiZiPt();
    UpdateFriendPt();
    UpdateEmailPt();
    UpdateKuangYeZhanChangPt();
    UpdateFeiJiPt();
}

void ActiveTotalPanel::UpdateBtnState(const EventParam&) {
    PATCH_HOOK("ActiveTotalPanel.UpdateBtnState", this);
    // Messages that arrive while the tab is hidden are dropped here; EnterPanel makes up for them.
    if (!gameObject()->activeInHierarchy()) return;
    const PayModel* pay = Pay();
    const ActiveXueJingModel* win = Windows();
    const int64_t now = DataPool::ServerNow();

    std::vector<plat::Widget*> rechargeRow;
    // Shows or hides a button of the top row and collects the widgets to be centred. A button
    // without a widget is still shown but takes no part in the centring.
    const auto recharge = [&rechargeRow](const Btn& b, bool shown) {
        plat::GameObject* go = b.Get();
        if (!go) return;
        go->SetActive(shown);
        if (shown)
            if (plat::Widget* w = go->GetComponent<plat::Widget>()) rechargeRow.push_back(w);
    };
    // The two tests treat a missing pay model differently: this button shows, the next one stays
    // hidden.
    recharge(btnShouChong, !(pay && pay->rewardShouChong));
    recharge(btnChongZhi, pay && pay->rmb >= 1);
    // Joins the row without a condition, and its active state is not touched here.
    if (plat::Widget* w = WidgetOf(btnYueKa)) rechargeRow.push_back(w);
    if (plat::Widget* box = widgetContainer.Get()) UITool::SetWidgetCenter(box, rechargeRow, true, 14);

    // The list is rebuilt from nothing on each call. The order of the calls below is the order on
    // screen, and a hidden button leaves no gap because it is not in the list.
    activeBtnLst.clear();
    const auto grid = [this](const Btn& b, bool shown) {
        plat::GameObject* go = b.Get();
        if (!go) return;
        go->SetActive(shown);
        if (shown) activeBtnLst.push_back(b);
    };
    // For buttons with no condition: they take a place in the grid and keep whatever active state
    // they have.
    const auto always = [this](const Btn& b) {
        if (b.Get()) activeBtnLst.push_back(b);
    };
    const bool rateUp = win && Open(win->startTime, win->endTime);
    const GameMain* root = GameMain::instance;
    const Active15Model* a15 = Active15Model::Current();
    const Active7Model* a7 = Active7Model::Current();
    const DataPool* pool = DataPool::instance;
    const BossHuoDongModel* boss = pool ? pool->bossHuoDongModel.get() : nullptr;
    const LaoQuVo* laoqu = LaoQuVo::Current();
    const ActiveTotalHooks& h = ActiveTotalHooks::hooks;
    // Read once because the test below needs both bounds of the same value.
    const int week = FromSlot("the simulated battle", h.moNiZhanWeek);

    always(btnGongGao);
    grid(btnXueJingUp, rateUp);
    grid(btnLaXiangDuiHuan, rateUp);
    grid(btnDoubleSystem, DoubleSystem::IsOpen(-1) && root && root->if18);
    grid(btnQianDao, pay && pay->lastQianDaoDay <= 6);
    // Only the upper limit is tested: the button goes away once 18 days have passed since
    // startTime.
    grid(btnActive15, a15 && now < a15->startTime + kActive15Shown);
    grid(btnDaTiHuoDong, Open(FromSlot("the quiz", h.daTiWindow)));
    grid(btnActive7, a7 && Open(a7->startTime, a7->endTime));
    grid(btnBossHuoDong, boss && Open(boss->startTime, boss->endTime));
    grid(btnXinShouJingYan, NoviceOpen());
    // The 15th reward hides the button: rewardTimes 14 still shows it, 15 does not.
    grid(btnLaoQuReward, laoqu && laoqu->openLaoQuReward && laoqu->rewardTimes < 15);
    // Tests the end alone, so the button is there before the war starts too, while Update gives it
    // the waiting text.
    grid(btnZhenYingZhan, now < FromSlot("the camp war", h.zhenYingWindow).end);
    grid(btnMoNiZhan, week >= 2 && week <= 4);
    grid(btnJiZi, win && Open(win->jiziStartTime, win->jiziEndTime));
    grid(btnShuangMianBoss, win && Open(win->shuangmianBossStartTime, win->shuangmianBossEndTime));
    grid(btnKuangYeZhanChang, Open(FromSlot("the battlefield", h.kuangYeZhanChangWindow)));
    grid(btnGongLve, !(root && root->inReview));
    always(btnTaoZhuangDuiHuan);
    grid(btnFeiJi, win && Open(win->xiaoyouxiStartTime, win->xiaoyouxiEndTime));
    // Show must come first: it sets row, from which SetContainerHeight works out the height.
    Show();
    SetContainerHeight();
}

void ActiveTotalPanel::Show() {
    row = 0;
    column = 0;
    for (size_t i = 0; i < activeBtnLst.size(); ++i) {
        const int col = int(i % 3), line = int(i / 3);
        if (plat::GameObject* go = activeBtnLst[i].Get())
            go->SetLocalPosition({firstObjPos.x + leftRightDis * float(col), firstObjPos.y - upDownDis * float(line), 0});
        row = line + 1;
        column = col + 1;
    }
}

void ActiveTotalPanel::SetContainerHeight() {
    plat::GameObject* c2 = Container2.Get();
    if (!c2) return;
    const auto& kids = c2->children();
    // The first child's height stands for the height of all the buttons.
    const plat::Widget* first = kids.empty() ? nullptr : kids.front()->GetComponent<plat::Widget>();
    const float h = first ? float(first->height()) : 0.0f;
    // Distance from the container's origin down to the lower edge of the last row, plus a margin
    // of 10. With firstObjPos.y -50, upDownDis 100, three rows and a button height of 80, it is
    // -(-50 - 200 - 40 - 10) = 300. If ContainerHeight is 480, the container still gets 480.
    const float needed = -(firstObjPos.y - upDownDis * float(row - 1) - h * 0.5f - 10.0f);
    height = std::max(ContainerHeight, needed);
    if (plat::Widget* w = c2->GetComponent<plat::Widget>()) w->SetHeight(int(height));
}

void ActiveTotalPanel::BtnClick(plat::GameObject* button) {
    PATCH_HOOK("ActiveTotalPanel.BtnClick", this, button);
    // An unbound button reference gives null, so a null argument would match the first of them in
    // the comparisons below.
    if (!button) return;
    if (button == btnFeiJi.Get()) {
        if (ActiveTotalHooks::hooks.openFeiJi) {
            // The entry refuses during a battle with its own tip and clears the game's dot.
            if (ActiveTotalHooks::hooks.openFeiJi()) ScreenKit::Show(ptFeiJi, false);
        } else {
            plat::Log::Error("ActiveTotalPanel: the mini-game is not built; its button does nothing");
        }
        return;
    }
    if (button == btnYueKa.Get()) {
        plat::GameObject* go = ScreenKit::Open(PANEL_ID::QiYuePanel);
        // The panel is opened first because YueKaPanel is a component on the object that Open
        // returns; if either is missing, Create is skipped.
        if (YueKaPanel* cards = go ? go->GetComponent<YueKaPanel>() : nullptr) cards->Create(0);
        return;
    }
    if (button == btnZhenYingZhan.Get()) {
        ZhenYingZhanClick();
        return;
    }
    // A button found in no entry is ignored without a message.
    for (const Route& r : kRoutes)
        if (button == (this->*r.button).Get()) {
            ScreenKit::Open(r.id);
            return;
        }
}

void ActiveTotalPanel::ZhenYingZhanClick() {
    // Both conditions are needed to lock the war, so a player with a nonzero ZhuanShen gets in at
    // any level.
    if (DailyHooks::GuaJiLevel() <= kCampWarLevel && DailyHooks::ZhuanShen() == 0) {
        ScreenKit::Tip("通关3-200解锁阵营战");
        return;
    }
    // Time since the war's start, with both limits inclusive. Two days, 172,800,000, opens the
    // melee panel and five days, 432,000,000, the final one. Before the start the value is
    // negative, which opens the sign-up panel.
    const int64_t d = DataPool::ServerNow() - CampWar().start;
    ScreenKit::Open(d <= kSignUpEnd  ? PANEL_ID::ZhenYingZhanBaoMingPanel
                     : d <= kMeleeEnd ? PANEL_ID::ZhenYingZhanHuiZhanMainPanel
                                      : PANEL_ID::ZhenYingZhanJueZhanMainPanel);
}

// These handlers ignore the message and copy a flag as it stands, so RedPointManager must have
// updated the flag before they run. The default argument lets EnterPanel call them directly.
void ActiveTotalPanel::UpdateShouChongPt(const EventParam&) { Dot(ptShouChong, &R::blShouChong); }
void ActiveTotalPanel::UpdateYueKaPt(const EventParam&) { Dot(ptYueKa, &R::blYueKa); }
// No message in OnCreated leads here; EnterPanel redraws this dot.
void ActiveTotalPanel::UpdateChongZhiPt(const EventParam&) { Dot(ptChongZhi, &R::blLeiChong); }
void ActiveTotalPanel::UpdateDaTiHuoDongPt(const EventParam&) { Dot(ptDaTiHuoDong, &R::blDati); }
void ActiveTotalPanel::UpdateQianDaoPt(const EventParam&) { Dot(ptQianDao, &R::blQianDao); }
void ActiveTotalPanel::UpdateActive15Pt(const EventParam&) { Dot(ptActive15, &R::blActive15); }
void ActiveTotalPanel::UpdateXinShouJingYanPt(const EventParam&) { Dot(ptXinShouJingYan, &R::blXinShouJingYan); }
void ActiveTotalPanel::UpdateActive7Pt(const EventParam&) { Dot(ptActive7, &R::blActive7); }
void ActiveTotalPanel::UpdateBossHuoDongPt(const EventParam&) { Dot(ptBossHuoDong, &R::blHuoDongBoss); }
void ActiveTotalPanel::UpdateShuangMianBossPt(const EventParam&) { Dot(ptShuangMianBoss, &R::blShuangMianHuoDongBoss); }
void ActiveTotalPanel::UpdateLaoQuRewardPt(const EventParam&) { Dot(ptLaoQuReward, &R::blLaoQu); }
void ActiveTotalPanel::UpdateZhenYingZhanPt(const EventParam&) { Dot(ptZhenYingZhan, &R::blZhenYingZhan); }
void ActiveTotalPanel::UpdateMoNiZhanPt(const EventParam&) { Dot(ptMoNiZhan, &R::blMoNiZhan); }
void ActiveTotalPanel::UpdateJiZiPt(const EventParam&) { Dot(ptJiZi, &R::blJiZi); }
void ActiveTotalPanel::UpdateFriendPt(const EventParam&) { Dot(ptFriend, &R::blFriend); }
void ActiveTotalPanel::UpdateEmailPt(const EventParam&) { Dot(ptEmail, &R::blYouXiang); }
void ActiveTotalPanel::UpdateKuangYeZhanChangPt(const EventParam&) { Dot(ptKuangYeZhanChang, &R::blKuangYeZhanChang); }
// Also without a message: the dot is redrawn by EnterPanel and hidden by BtnClick once the
// mini-game has let the player in.
void ActiveTotalPanel::UpdateFeiJiPt(const EventParam&) { Dot(ptFeiJi, &R::blFeiJi); }
