/*
 * Decides which side buttons of the campaign screen are visible, marks them with red points and
 * opens their panels. Start binds the clicks, subscribes through the kListeners table and then
 * runs the refresh methods once by hand; afterwards server responses and game events rerun them.
 * SortBtn1 places one group of widgets in a row, while SortBtn2 sets the buttons of the folding
 * column and lets GameLevelBtnFit arrange them. PnClose compares the level with lastLevel after a
 * battle result to announce newly unlocked speeds. Progress comes from DataPool, and facts owned
 * by other modules come through GameLevelHooks.
 */
#include "campaign/level/GameLevelBtnsView.h"

#include <algorithm>
#include <string>
#include <vector>

#include "battle/screens/BattleSpeedLimit.h"
#include "boot/start/LabelLink.h"
#include "campaign/guide/GuideIconFlyPanel.h"
#include "campaign/level/FubenModel.h"
#include "campaign/level/GameLevelBtnFit.h"
#include "campaign/level/GameLevelHooks.h"
#include "campaign/level/XingShouJingYanModel.h"
#include "core/DataPool.h"
#include "core/EventCenter.h"
#include "core/GameEventTypeDefine.h"
#include "core/GameMain.h"
#include "core/GameSettings.h"
#include "core/Opcodes.h"
#include "core/UIDataModel.h"
#include "platform/runtime/Log.h"
#include "platform/script/PatchHooks.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/Widget.h"
#include "startup/config/StaticDataPool.h"
#include "startup/config/StaticXinShouJingYanPool.h"
#include "startup/config/StaticZhuanShenPool.h"
#include "ui/panels/BasePanel.h"
#include "ui/panels/GuideTipPanel.h"
#include "ui/panels/UIManager.h"
#include "ui/widgets/BindTap.h"
#include "ui/widgets/UITool.h"
#include "ui/widgets/ScreenKit.h"

namespace {
// In milliseconds: 18 * 86,400,000. The start time and the server time it is used with must be in
// the same unit.
constexpr int64_t kActive15Span = 1555200000; // 18 days

FubenModel* Fuben() { return DataPool::instance ? DataPool::instance->fubenModel.get() : nullptr; }
int GuaJi() { return Fuben() ? Fuben()->guajiLevel : 0; }
int Speed() {
    const DataPool* pool = DataPool::instance;
    return pool && pool->uiData ? pool->uiData->nowBattleSpeed : 1;
}
// Opens the panel and moves it to the button's world position; without a button or a BasePanel
// component it stays where it opened.
void OpenAt(PANEL_ID id, plat::GameObject* button) {
    plat::GameObject* go = ScreenKit::Open(id);
    BasePanel* panel = go ? go->GetComponent<BasePanel>() : nullptr;
    if (panel && button) panel->SetPosition(button->WorldPosition());
}

struct Listener {
    int id;
    void (GameLevelBtnsView::*fn)(const EventParam&);
};
// Listen walks this one table both to add and to remove, so an entry added here is also
// unsubscribed. Several ids share SortBtn2, which recomputes all its buttons and therefore does
// not need to know what changed.
const Listener kListeners[] = {
    {Opcodes::RESPONSE_ROLE_INFO, &GameLevelBtnsView::OnRoleInfo},
    {Opcodes::RESPONSE_EMAIL, &GameLevelBtnsView::OnEmail},
    {Opcodes::RESPONSE_LIANZHI, &GameLevelBtnsView::OnLianZhi},
    {GameEventTypeDefine::UpdateLianZhiTip, &GameLevelBtnsView::OnLianZhi},
    {GameEventTypeDefine::ShowGongLveBtn, &GameLevelBtnsView::ShowGongLveBtn},
    {Opcodes::RESPONSE_ACTIVE15, &GameLevelBtnsView::SortBtn2},
    {Opcodes::RESPONSE_CHONGZHI, &GameLevelBtnsView::SortBtn2},
    {XingShouJingYanModel::kPd, &GameLevelBtnsView::SortBtn2},
    {Opcodes::RESPONSE_FUBEN, &GameLevelBtnsView::SortBtn2},
    {GameEventTypeDefine::PnClose, &GameLevelBtnsView::PnClose},
};

// A new battle speed flies in as the tutorial's fly-ins do, to their fixed anchor (place 6).
void ShowSpeedFlyIn(const std::string& icon, const std::string& desc) {
    StaticGuideTipVo row;
    row.flyId = 6;
    row.flyIcon = icon;
    row.flyDesc = desc;
    plat::GameObject* panel = ScreenKit::Open(PANEL_ID::GuideIconFlyPanel);
    if (auto* fly = panel ? panel->GetComponent<GuideIconFlyPanel>() : nullptr) fly->Create(row);
}
} // namespace

void GameLevelBtnsView::Fields(plat::FieldVisitor& v) {
    Component::Fields(v);
    v.Field("container", container);
    v.Field("btnBattleSpeed", btnBattleSpeed);
    v.Field("btnShiFaLv100", btnShiFaLv100);
    v.Field("btnEmail", btnEmail);
    v.Field("btnYaoJi", btnYaoJi);
    v.Field("btnKaTuBuff", btnKaTuBuff);
    v.Field("btnExpBuff", btnExpBuff);
    v.Field("btnLunTan", btnLunTan);
    v.Field("btnActive15", btnActive15);
    v.Field("btnXinShouJingYan", btnXinShouJingYan);
    v.Field("btnMengXinGongLve", btnMengXinGongLve);
    v.Field("btnShouChong", btnShouChong);
    v.Field("txtBattleSpeed", txtBattleSpeed);
    v.Field("txtExpBuff", txtExpBuff);
    v.Field("btnFit", btnFit);
    v.Field("shouChongPt", shouChongPt);
    v.Field("xinShouJingYanPt", xinShouJingYanPt);
    v.Field("active15Pt", active15Pt);
    v.Field("btnpt", btnpt);
}

void GameLevelBtnsView::Start() {
    // The baseline for PnClose: levels passed before this view started are not announced as new.
    lastLevel = GuaJi();
    std::vector<plat::GameObject*> buttons = {btnKaTuBuff.Get(), btnExpBuff.Get(), btnLunTan.Get(), btnActive15.Get(),
                                              btnXinShouJingYan.Get(), btnMengXinGongLve.Get(), btnShouChong.Get()};
    // These four are held as widgets, because the row layout in SortBtn1 needs widgets; the list
    // wants their objects.
    for (auto* w : {btnBattleSpeed.Get(), btnShiFaLv100.Get(), btnEmail.Get(), btnYaoJi.Get()})
        if (w) buttons.push_back(w->gameObject());
    for (plat::GameObject* b : buttons)
        if (b)
            BindTap(this, b, "BtnClick", &GameLevelBtnsView::BtnClick);
    Listen(true);
    const DataPool* pool = DataPool::instance;
    // Sets the column's first visibility from the stored flag; later changes arrive through
    // ShowGongLveBtn.
    if (btnFit) btnFit->gameObject()->SetActive(pool && pool->uiData && pool->uiData->showGongLveInBattle);
    // Events raised before Listen were missed, so the present state is read by direct calls.
    OnRoleInfo();
    OnEmail();
    OnLianZhi();
}

void GameLevelBtnsView::OnDestroyed() { Listen(false); }

void GameLevelBtnsView::Listen(bool on) {
    EventCenter* ec = EventCenter::instance;
    // Repeating a call with the same value does nothing, which prevents double subscription.
    // Without an EventCenter the flag stays unchanged too.
    if (!ec || listening_ == on) return;
    listening_ = on;
    for (const Listener& l : kListeners) {
        if (on) ec->AddListener(l.id, CallBackFunctionWithObject(this, l.fn));
        else ec->RemoveListener(l.id, CallBackFunctionWithObject(this, l.fn));
    }
}

int GameLevelBtnsView::MaxSpeed() { return BattleSpeedLimit::Get().maxSpeed; }

void GameLevelBtnsView::OpenForum() {
    const std::string url = GameSettings::Instance().GetString("forumUrl");
    if (url.empty()) {
        plat::Log::Error("GameLevelBtnsView: no forum address set");
        return;
    }
    // The same rule as the start-up screens' links: the setting must not start other handlers.
    LabelLink::OpenInBrowser(url);
}

void GameLevelBtnsView::BtnClick(plat::GameObject* button) {
    PATCH_HOOK("GameLevelBtnsView.BtnClick", this, plat::ObjRef(button));
    if (!button) return;
    // Two tests are needed because the button fields have two types: this one compares through the
    // widget's object, the next compares the object directly.
    const auto is = [&](const auto& ref) { return ref && button == ref->gameObject(); };
    const auto isObj = [&](const plat::Ref<plat::GameObject>& ref) { return ref && button == ref.Get(); };
    if (is(btnBattleSpeed)) {
        if (GuaJi() <= 10 && GameLevelHooks::ZhuanShen() == 0) ScreenKit::Tip("通关1-10解锁战斗2倍速");
        // The cap is the value cached by OnRoleInfo, not a fresh lookup.
        const int next = BattleSpeedLimit::Next(Speed(), maxSpeed);
        BattleSpeedLimit::Apply(next);
        if (txtBattleSpeed) txtBattleSpeed->SetText(std::to_string(next));
    } else if (is(btnEmail)) {
        ScreenKit::Open(PANEL_ID::EMAILPANEL);
    } else if (is(btnYaoJi)) {
        ScreenKit::Open(PANEL_ID::LianZhiPanel);
    } else if (isObj(btnKaTuBuff)) {
        OpenAt(PANEL_ID::KaTuBuffPanel, button);
    } else if (isObj(btnExpBuff)) {
        OpenAt(PANEL_ID::ZhuanShenExpTipPanel, button);
    } else if (is(btnShiFaLv100)) {
        OpenAt(PANEL_ID::ShiFalv100TipPanel, button);
    } else if (isObj(btnLunTan)) {
        OpenForum();
    } else if (isObj(btnActive15)) {
        ScreenKit::Open(PANEL_ID::Active15Panel);
    } else if (isObj(btnXinShouJingYan)) {
        ScreenKit::Open(PANEL_ID::XinShouJingYanPanel);
    } else if (isObj(btnMengXinGongLve)) {
        ScreenKit::Open(PANEL_ID::GongLvePanel);
    } else if (isObj(btnShouChong)) {
        ScreenKit::Open(PANEL_ID::ShouChongPanel);
    }
}

void GameLevelBtnsView::OnRoleInfo(const EventParam&) {
    PATCH_HOOK("GameLevelBtnsView.OnRoleInfo", this);
    if (txtBattleSpeed) txtBattleSpeed->SetText(std::to_string(Speed()));
    const int zhuanshen = GameLevelHooks::ZhuanShen();
    int bonus = 0;
    // Cached for the speed button, whose click handler passes it to BattleSpeedLimit::Next.
    maxSpeed = MaxSpeed();
    if (zhuanshen > 0) {
        const StaticDataPool* t = StaticDataPool::instance;
        const StaticZhuanShenVo* row = t && t->staticZhuanShenPool ? t->staticZhuanShenPool->GetStaticDataVo(zhuanshen) : nullptr;
        const int level = DataPool::instance ? DataPool::instance->roleVo.level : 0;
        // The 20 applies only after at least one rebirth and while the role is below that rebirth
        // row's expLevel. Together with the 10 below, the label can read 0%, 10%, 20% or 30%, and
        // at 0 the button is hidden.
        if (row && level < row->expLevel) bonus = 20;
    }
    if (GameLevelHooks::hooks.laoQuAddExp && GameLevelHooks::hooks.laoQuAddExp() >= 1) bonus += 10;
    ScreenKit::Show(btnExpBuff.Get(), bonus != 0);
    if (txtExpBuff) txtExpBuff->SetText(std::to_string(bonus) + "%");
    SortBtn2();
}

void GameLevelBtnsView::ShowGongLveBtn(const EventParam& obj) {
    // The pointer form of any_cast gives null for an empty or differently typed payload, so such
    // an event changes nothing instead of throwing.
    const bool* on = std::any_cast<bool>(&obj);
    if (on && btnFit) btnFit->gameObject()->SetActive(*on);
}

void GameLevelBtnsView::SortBtn1() {
    std::vector<plat::Widget*> list;
    if (btnBattleSpeed) list.push_back(btnBattleSpeed.Get());
    const int level = GuaJi();
    // Only widgets switched on join the list, so hidden ones take no space in the row. The order
    // of the calls below is the order of the list, after the speed button.
    const auto place = [&](const plat::Ref<plat::Widget>& w, bool on) {
        if (!w) return;
        w->gameObject()->SetActive(on);
        if (on) list.push_back(w.Get());
    };
    place(btnShiFaLv100, level < 400);
    place(btnEmail, GameLevelHooks::RedPoint("blYouXiang"));
    // Needs both the red point and a level of at least 47.
    place(btnYaoJi, GameLevelHooks::RedPoint("blLianZhi") && level > 46);
    if (container) UITool::SetWidgetLeft(container.Get(), list, 0);
}

void GameLevelBtnsView::SortBtn2(const EventParam&) {
    PATCH_HOOK("GameLevelBtnsView.SortBtn2", this);
    const DataPool* pool = DataPool::instance;
    // An unset hook gives -1, which the start >= 0 test below turns into a hidden button. The end
    // of the span is exclusive: with a start of 1,000,000,000 the button is gone from
    // 2,555,200,000 on.
    const int64_t start = GameLevelHooks::hooks.active15StartTime ? GameLevelHooks::hooks.active15StartTime() : -1;
    ScreenKit::Show(btnActive15.Get(), start >= 0 && pool && pool->GetServerTime() < start + kActive15Span);
    // With the hook unset the reward counts as not taken, and the button stays visible.
    ScreenKit::Show(btnShouChong.Get(), !(GameLevelHooks::hooks.rewardShouChong && GameLevelHooks::hooks.rewardShouChong()));
    size_t rows = 0, claimed = 0;
    if (const StaticDataPool* t = StaticDataPool::instance; t && t->staticXinShouJingYanPool)
        rows = t->staticXinShouJingYanPool->datapool.size();
    if (pool && pool->xingshouJingYanModel) claimed = pool->xingshouJingYanModel->hadGetRewards.size();
    // Visible while rewards remain: with 7 rows, 6 claimed keeps the button and 7 hides it. If the
    // table is missing, rows is 0 and the button is hidden.
    ScreenKit::Show(btnXinShouJingYan.Get(), claimed < rows);
    const GameMain* gm = GameMain::instance;
    // The fallback of -1 matches neither accepted platform id, so the button stays hidden without
    // a GameMain.
    const int plat = gm ? int(gm->platId) : -1;
    ScreenKit::Show(btnLunTan.Get(), (plat == 0 || plat == 4) && gm && !gm->inReview);
    const bool sc = GameLevelHooks::RedPoint("blShouChong");
    const bool xs = GameLevelHooks::RedPoint("blXinShouJingYan");
    const bool a15 = GameLevelHooks::RedPoint("blActive15");
    ScreenKit::Show(shouChongPt.Get(), sc);
    ScreenKit::Show(xinShouJingYanPt.Get(), xs);
    ScreenKit::Show(active15Pt.Get(), a15);
    // Fit looks at which buttons are active at this moment, so it has to follow the Show calls
    // above.
    if (btnFit) btnFit->Fit();
    // This point sums up the three others: it is lit when at least one of them is.
    ScreenKit::Show(btnpt.Get(), sc || xs || a15);
}

void GameLevelBtnsView::PnClose(const EventParam& obj) {
    const plat::ObjRef* ref = std::any_cast<plat::ObjRef>(&obj);
    auto* go = ref ? static_cast<plat::GameObject*>(ref->Get()) : nullptr;
    const BasePanel* closed = go ? go->GetComponent<BasePanel>() : nullptr;
    // The event is raised for other panels as well; only the battle result matters here. Returning
    // early leaves lastLevel untouched, so the comparison still spans the whole time since the
    // last result.
    if (!closed || closed->intPanelId != ToInt(PANEL_ID::BattleResultPanel)) return;
    const int level = GuaJi();
    const bool reborn = GameLevelHooks::ZhuanShen() > 0;
    if (lastLevel == 400 && level > 400 && !reborn) ScreenKit::Open(PANEL_ID::ShiFaLv100Panel);
    // Each pair is the level that must be passed and the speed it unlocks.
    static constexpr std::pair<int, int> kUnlocks[] = {{10, 2}, {39, 3}, {200, 4}, {600, 5}, {1300, 6}};
    for (auto [threshold, speed] : kUnlocks) {
        // The old level must equal the threshold, so at most one pair matches per call: going from
        // 39 to 40 unlocks speed 3, while 40 to 41 unlocks nothing. After a rebirth no pair
        // matches.
        if (lastLevel != threshold || level <= threshold || reborn) continue;
        const std::string s = std::to_string(speed);
        ShowSpeedFlyIn("img_kaiqi_x" + s, "战斗" + s + "倍速开启");
        BattleSpeedLimit::Apply(speed);
        if (txtBattleSpeed) txtBattleSpeed->SetText(s);
        if (speed == 2) GuideTipPanel::PlayGuideAudio(GuideTipPanel::kVoicePath, "2beisukaiqi");
    }
    // Updated last, because the checks above need the old level; it also keeps the same unlock
    // from being announced at the next result.
    lastLevel = level;
}
