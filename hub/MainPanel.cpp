/*
 * Runs the main scene's screen: it switches between battle view and city view, opens feature
 * panels from the city's buttons and shows progress gates and red-dot flags on them. Start binds
 * the clicks and subscribes the Listeners table to the event centre; from then on messages and
 * local events drive the handlers, until OnDestroyed removes the same table. Captions and dots are
 * drawn only while inMainCityView is set, so a switch to the city sets it first and then redraws
 * them. Confirm prompts pass through one queue, and ifMapTwFinish keeps drags and scripted scrolls
 * of the city map apart.
 */
#include "hub/MainPanel.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdint>

#include "account/realname/FangChenMiHelper.h"
#include "campaign/level/CreateGameLevelView.h"
#include "core/AudioManager.h"
#include "core/DataPool.h"
#include "core/EventCenter.h"
#include "core/GameEventTypeDefine.h"
#include "core/GameMain.h"
#include "core/UIDataModel.h"
#include "core/localStorage.h"
#include "equip/model/EquipJianDingModel.h"
#include "equip/model/EquipModel.h"
#include "hero/model/HeroModel.h"
#include "hub/MainBtnState.h"
#include "hub/HubReads.h"
#include "hub/reddot/RedPointManager.h"
#include "platform/runtime/Log.h"
#include "platform/widgets/TweenPosition.h"
#include "platform/widgets/UIDragScrollView.h"
#include "platform/widgets/UIEventListener.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIPanel.h"
#include "platform/widgets/UISprite.h"
#include "startup/config/StaticAchievementPool.h"
#include "startup/config/StaticDataPool.h"
#include "startup/config/StaticOpenSystemPool.h"
#include "ui/panels/GuideTipPanel.h"
#include "core/Tools.h"
#include "hub/MainPanelHooks.h"
#include "ui/panels/PanelLoader.h"
#include "ui/panels/UIManager.h"
#include "ui/panels/args/AchievementProgressArgs.h"
#include "ui/panels/args/JiaYuanArgs.h"
#include "ui/panels/args/JuQingDialogArgs.h"
#include "ui/panels/args/YueKaArgs.h"
#include "ui/widgets/TweenOffset.h"
#include "ui/widgets/ScreenKit.h"

namespace {

// One day in the milliseconds that server times use: 24 * 3600 * 1000 = 86400000.
constexpr int64_t kDay = 86400000;

HubReads& Hub() { return HubReads::Get(); }

// The plane war and the camp war as the hub last had them (none before their first message).
const HubReads::WeiMian& WeiMian() {
    // Static, so the returned reference stays valid after the call; callers can read fields
    // without a null check.
    static const HubReads::WeiMian none;
    return Hub().weiMian ? *Hub().weiMian : none;
}
const HubReads::ZhenYing& ZhenYing() {
    static const HubReads::ZhenYing none;
    return Hub().zhenYing ? *Hub().zhenYing : none;
}
// Dereferenced without a check, so the manager must exist before the first dot update. Start
// already gets there through UpdateTip, and the flags are read before ShowDot looks at the view.
RedPointManager& Dots() { return *RedPointManager::Instance(); }

// Without a UI manager every panel counts as closed.
bool IsOpen(PANEL_ID id) { return UIManager::instance && UIManager::instance->GetPanelById(id); }

// The story row a new role's intro plays; without it the story dialog opens empty.
const StaticGuanKaJuQingVo* OpeningStory() {
    const StaticDataPool* t = StaticDataPool::instance;
    // A missing table and a missing row both give null. The error is logged, and ShowGuide still
    // passes the null on to the dialog.
    const StaticJuQingDialogVo* row =
        t && t->staticOpenSystemPool ? t->staticOpenSystemPool->GetStaticDataVo(JuQingDialogArgs::kOpeningStory) : nullptr;
    if (!row) plat::Log::Error("MainPanel: no opening story (OpenSystem row -1)");
    return row;
}

// Per-account keys are the plain concatenation of login name, server id and a word, as stored
// values of existing players use them (two accounts whose names run into the id can share one).
std::string AccountKey(const std::string& word) {
    const GameMain* gm = GameMain::instance;
    // Login name "bob" on server 12 with the word "zhanChangTip" gives "bob12zhanChangTip";
    // without a GameMain the word alone is the key.
    return gm ? gm->loginName + std::to_string(gm->serverVo.serverId) + word : word;
}

bool InReview() { return GameMain::instance && GameMain::instance->inReview; }

void Click(const plat::Ref<GuideTipPanel>& tip) {
    if (tip) tip->ClickTip();
}

// Gate shared by the two war sign-up prompts. One rebirth passes at any level; otherwise progress
// must be above 600 and the role level at least 60. Progress 601 at level 59 fails, progress 10
// with zhuanshen 1 passes. Without a DataPool the level counts as 0.
bool VeteranGate() {
    const HubReads& h = Hub();
    const int level = DataPool::instance ? DataPool::instance->roleVo.level : 0;
    return h.zhuanshen >= 1 || (h.guajiLevel > 600 && level >= 60);
}

} // namespace

// Start tests each hook before it calls it, so a hook left unset only skips its step.
MainPanelHooks MainPanelHooks::hooks;

void MainPanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("battleGroup", battleGroup);
    v.Field("chatPanel", chatPanel);
    v.Field("zhuchengGroup", zhuchengGroup);
    v.Field("scroller", scroller);
    v.Field("toScroller", toScroller);
    v.Field("tpScroller", tpScroller);
// The macro turns the member's own identifier into the field name, so renaming a member also
// changes the name the visitor is given.
#define MAINPANEL_FIELD(f) v.Field(#f, f);
    MAINPANEL_FIELD(btnShop) MAINPANEL_FIELD(btnZhaoMu) MAINPANEL_FIELD(groupTuJian) MAINPANEL_FIELD(btnFuBen)
    MAINPANEL_FIELD(btnHeChengGuan) MAINPANEL_FIELD(btnPVP) MAINPANEL_FIELD(btnWuJin) MAINPANEL_FIELD(btnBoss)
    MAINPANEL_FIELD(btnLaXiang) MAINPANEL_FIELD(btnSpecialFuBen) MAINPANEL_FIELD(btnShenQi) MAINPANEL_FIELD(btnJueXing)
    MAINPANEL_FIELD(btnZuDui) MAINPANEL_FIELD(btnWeiMianZhan) MAINPANEL_FIELD(btnYuanZheng) MAINPANEL_FIELD(btnXueZhan)
    MAINPANEL_FIELD(btnLianZhi) MAINPANEL_FIELD(btnTanSuo) MAINPANEL_FIELD(btnZhuZhan) MAINPANEL_FIELD(btnJiaYuan)
    MAINPANEL_FIELD(btnZhanChang) MAINPANEL_FIELD(btnXinYangShenXiang)
    MAINPANEL_FIELD(transWeiMianZhanEft) MAINPANEL_FIELD(mapTw) MAINPANEL_FIELD(drags) MAINPANEL_FIELD(dragObjs) MAINPANEL_FIELD(extraBtns)
    MAINPANEL_FIELD(shopWenZi) MAINPANEL_FIELD(jiuguanWenZi) MAINPANEL_FIELD(tujianguanWenZi) MAINPANEL_FIELD(fubenWenZi)
    MAINPANEL_FIELD(hechengguanWenZi) MAINPANEL_FIELD(jjcwenzi) MAINPANEL_FIELD(wujinwenzi) MAINPANEL_FIELD(bosswenzi)
    MAINPANEL_FIELD(laxiangguanwenzi) MAINPANEL_FIELD(teshufubenwenzi) MAINPANEL_FIELD(yuanzhengwenzi)
    MAINPANEL_FIELD(xuezhanwenzi) MAINPANEL_FIELD(shenqiwenzi) MAINPANEL_FIELD(juexingwenzi) MAINPANEL_FIELD(tansuowenzi)
    MAINPANEL_FIELD(lianzhiwenzi) MAINPANEL_FIELD(zhuzhanwenzi) MAINPANEL_FIELD(zuduiwenzi) MAINPANEL_FIELD(jiayuanwenzi)
    MAINPANEL_FIELD(weimianzhanwenzi) MAINPANEL_FIELD(zhangchangwenzi) MAINPANEL_FIELD(xinyangshenxiangwenzi)
    MAINPANEL_FIELD(tujianPt) MAINPANEL_FIELD(zhaohuanPt) MAINPANEL_FIELD(jjcPt) MAINPANEL_FIELD(fubenPt)
    MAINPANEL_FIELD(wujinPt) MAINPANEL_FIELD(bossPt) MAINPANEL_FIELD(teshufubenPt) MAINPANEL_FIELD(laxiangPt)
    MAINPANEL_FIELD(migongPt) MAINPANEL_FIELD(xuezhanPt) MAINPANEL_FIELD(tansuoPt) MAINPANEL_FIELD(shenqiPt)
    MAINPANEL_FIELD(jueXingPt) MAINPANEL_FIELD(lianzhiPt) MAINPANEL_FIELD(zhuzhanPt) MAINPANEL_FIELD(zuduiPt)
    MAINPANEL_FIELD(jiayuanpt) MAINPANEL_FIELD(weimianzhanPt) MAINPANEL_FIELD(zhanchangPt) MAINPANEL_FIELD(xinyangshenxiangPt)
    MAINPANEL_FIELD(closeColor) MAINPANEL_FIELD(openColor) MAINPANEL_FIELD(payRect)
    MAINPANEL_FIELD(guideTip15) MAINPANEL_FIELD(guideTip35) MAINPANEL_FIELD(guideTip36) MAINPANEL_FIELD(guideTip37)
    MAINPANEL_FIELD(guideTip38) MAINPANEL_FIELD(guideTip39) MAINPANEL_FIELD(guideTip40) MAINPANEL_FIELD(guideTip42)
    MAINPANEL_FIELD(guideTip45) MAINPANEL_FIELD(guideTip47) MAINPANEL_FIELD(guideTip48) MAINPANEL_FIELD(guideTip51)
    MAINPANEL_FIELD(guideTip53) MAINPANEL_FIELD(guideTip55) MAINPANEL_FIELD(guideTip57) MAINPANEL_FIELD(guideTip61)
    MAINPANEL_FIELD(guideTip72) MAINPANEL_FIELD(txtName)
#undef MAINPANEL_FIELD
}

// Start adds and OnDestroyed removes from this one table, so a new row needs no other code to be
// unsubscribed. An id may stand in several rows: 1025 refreshes the role record, the button states
// and three dots. A handler may also have several ids, as UpdateBtnState does.
const std::vector<MainPanel::Listener>& MainPanel::Listeners() {
    using M = MainPanel;
    // Never destroyed: a screen torn down late in the process still finds its listeners.
    static const std::vector<Listener>& table = *new std::vector<Listener>{
        {1001, &M::RoleInfo}, {1025, &M::RoleInfo}, {1008, &M::RoleInfo},
        {1082, &M::UpdateBtnState}, {1134, &M::UpdateBtnState}, {1054, &M::UpdateBtnState}, {1025, &M::UpdateBtnState},
        {1109, &M::UpdateBtnState}, {1111, &M::UpdateBtnState}, {1008, &M::UpdateBtnState}, {1084, &M::UpdateBtnState},
        {1126, &M::UpdateBtnState}, {1089, &M::UpdateBtnState},
        {1004, &M::GetSuccess},
        {1022, &M::UpdateBossPt}, {1035, &M::UpdateZhaoHuanPt}, {1080, &M::UpdateWuJinPt}, {1079, &M::UpdateFuBenPt},
        {1092, &M::UpdateLaXiangPt}, {1093, &M::UpdateLaXiangPt}, {1023, &M::UpdateBossPt}, {1003, &M::UpdateLaXiangPt},
        {1073, &M::UpdateTuJianPt}, {1053, &M::UpdateTuJianPt}, {1025, &M::UpdateTuJianPt},
        {1012, &M::UpdateJJCPt}, {1088, &M::UpdateTeShuFuBenPt},
        {GameEventTypeDefine::ChangeMainPanel, &M::ChangePanel},
        {GameEventTypeDefine::ClickEquipItem, &M::ClickChongZhi},
        {1081, &M::OpenSystem},
        {GameEventTypeDefine::ShowAchievement, &M::ShowAchievement},
        {1075, &M::UpdateLianZhiPt}, {1003, &M::UpdateLianZhiPt},
        {1091, &M::UpdateTanSuoPt},
        {GameEventTypeDefine::UpdateLianZhiTip, &M::UpdateLianZhiPt},
        {1105, &M::UpdateJueXingPt}, {1025, &M::UpdateJueXingPt},
        {1095, &M::UpdateShenQiPt}, {1096, &M::UpdateShenQiPt},
        {GameEventTypeDefine::UpdateTanSuoPt, &M::UpdateTanSuoPt},
        {1100, &M::UpdateXueZhanPt}, {1110, &M::UpdateXueZhanPt}, {1101, &M::UpdateXueZhanPt}, {1102, &M::UpdateXueZhanPt},
        {1106, &M::UpdateMiGongPt}, {1107, &M::UpdateMiGongPt},
        {1113, &M::UpdateZhuZhanPt}, {1025, &M::UpdateZhuZhanPt},
        {1067, &M::UpdateZuDuiPt}, {1068, &M::UpdateZuDuiPt}, {1069, &M::UpdateZuDuiPt},
        {1116, &M::UpdateJiaYuanPt},
        {GameEventTypeDefine::PaySuccess, &M::PaySuccess}, {GameEventTypeDefine::PayFail, &M::PayFail},
        {1134, &M::UpdateWeiMianZhanPt}, {1132, &M::UpdateWeiMianZhanPt}, {1133, &M::UpdateWeiMianZhanPt},
        {1141, &M::UpdateZhanChangPt},
        {1001, &M::UpdateXinYangShenXiangPt}, {1147, &M::UpdateXinYangShenXiangPt},
        {GameEventTypeDefine::QuDaoLogout, &M::QuDaoLogout},
        {GameEventTypeDefine::GuideEvent, &M::ShowGuide},
        {1001, &M::ShowName},
    };
    return table;
}

// Brings the screen up in battle view. Clicks and subscriptions are set first; the handlers called
// by hand further down then show data that arrived before the panel was listening.
void MainPanel::Start() {
    Dispatch("Start", [&] {
        if (AudioManager::instance) AudioManager::instance->PlayYinYue("");
        // Only the exact lower-case text "true" turns ifShake on; any other stored value turns it
        // off.
        if (DataPool::instance) DataPool::instance->ifShake = localStorage::getItem("shake1") == "true";
        AddRoleResPanel(301);

        // All these buttons share one handler, OpenPanel, which tells them apart by object name.
        // The list holds pointers to the members, and a button whose ref is empty is skipped.
        const std::vector<plat::Ref<plat::UISprite>*> buttons = {
            &btnWeiMianZhan, &btnZuDui, &btnShop, &btnZhaoMu, &groupTuJian, &btnFuBen, &btnHeChengGuan, &btnPVP,
            &btnWuJin, &btnBoss, &btnLaXiang, &btnSpecialFuBen, &btnXueZhan, &btnYuanZheng, &btnShenQi, &btnJueXing,
            &btnLianZhi, &btnTanSuo, &btnJiaYuan, &btnZhuZhan, &btnZhanChang, &btnXinYangShenXiang};
        for (auto* b : buttons)
            if (*b) BindClick((*b)->gameObject(), "OpenPanel", &MainPanel::OpenPanel);
        for (const auto& b : extraBtns)
            if (b) BindClick(b.Get(), "OpenPanel", &MainPanel::OpenPanel);
        // The drag and tween callbacks are kept by other objects, so they capture a Ref and test
        // it on each call instead of holding a bare pointer to this panel.
        plat::Ref<MainPanel> self(this);
        for (const auto& d : dragObjs)
            if (d)
                plat::UIEventListener::Get(d.Get())->onDrag = [self](plat::GameObject* go, plat::Vec2 delta) {
                    if (MainPanel* p = self.Get()) p->OnBtnDrag(go, delta);
                };

        if (EventCenter* ec = EventCenter::instance) {
            for (const Listener& l : Listeners()) ec->AddListener(l.id, CallBackFunctionWithObject(this, l.handler));
            // Tells OnDestroyed that there is something to remove; a panel that never got this far
            // removes nothing.
            listening_ = true;
        }

        HidePayRect();
        if (battleGroup) CreateGameLevelView(battleGroup.Get());
        if (chatPanel && MainPanelHooks::hooks.createChatPanel) MainPanelHooks::hooks.createChatPanel(chatPanel.Get());
        // The two groups exclude each other. This is the starting pair, and ChangePanel swaps it
        // later.
        if (battleGroup) battleGroup->SetActive(true);
        if (zhuchengGroup) zhuchengGroup->SetActive(false);

        ShowName();
        RoleInfo();
        UpdateTip();
        ShowGuide();
        ShowAchievement();

        if (DataPool* pool = DataPool::instance; pool && pool->uiData) {
            // An empty result counts as on; otherwise only "True" with a capital does, unlike the
            // lower-case "true" of shake1. The key is per role: id 7 gives
            // "7#showGongLveInBattle". InReview() forces the flag off whatever is stored.
            const std::string stored = localStorage::getItem(std::to_string(pool->roleId) + "#showGongLveInBattle");
            pool->uiData->showGongLveInBattle = (stored.empty() || stored == "True") && !InReview();
        }
        // With these components off, dragging goes through OnBtnDrag, which clamps the map to its
        // range and ignores drags while a scroll is running.
        for (const auto& d : drags)
            if (d) d->SetEnabled(false);
        // The end of this tween sets ifMapTwFinish. Until then OnBtnDrag ignores drags and
        // ChangePanel leaves the guide scroll to MapTwOnFinish.
        if (mapTw) mapTw->SetOnFinished([self] {
            if (MainPanel* p = self.Get()) p->MapTwOnFinish();
        }, gameObject());
        if (MainPanelHooks::hooks.sendJiZiGuiQi) MainPanelHooks::hooks.sendJiZiGuiQi();
    });
}

void MainPanel::OnDestroyed() {
    // Each callback is built again from the same id, object and handler that Start registered. The
    // check on the event centre covers a shutdown in which the centre goes before this panel.
    if (listening_ && EventCenter::instance)
        for (const Listener& l : Listeners())
            EventCenter::instance->RemoveListener(l.id, CallBackFunctionWithObject(this, l.handler));
    listening_ = false;
    BasePanel::OnDestroyed();
}

void MainPanel::QuDaoLogout(const EventParam& obj) {
    if (GameMain::instance) GameMain::instance->Quit(obj);
}

void MainPanel::ShowName(const EventParam&) {
    if (txtName && DataPool::instance) txtName->SetText(DataPool::instance->roleVo.roleName);
}

// ---- Role record: overflow prompts and the idle step ----

void MainPanel::RoleInfo(const EventParam&) {
    DataPool* pool = DataPool::instance;
    if (!pool) return;
    EquipJianDingModel* jianDing = pool->equipJianDingModel.get();
    // A positive count swallows the equipment prompt and is used up by one on each run: with a
    // count of 2, two runs stay quiet and the third checks the bag again. The hero check below is
    // not affected by it.
    if (jianDing && jianDing->yijianRongLianPktCount > 0) {
        --jianDing->yijianRongLianPktCount;
    } else if (pool->equipModel && pool->equipModel->items.size() >= 500 && Hub().guajiLevel >= 47 &&
               !IsOpen(PANEL_ID::EquipRongLianPanel) && !IsOpen(PANEL_ID::QuickRongLianPanel)) {
        ScreenKit::Open(PANEL_ID::QuickRongLianPanel);
    }
    // Held back while one of these three panels is open. Several messages lead here, and as long
    // as the condition lasts each asks again; QueuePrompt drops the repeat while the same text is
    // waiting or showing.
    if (pool->heroModel && pool->heroModel->cells.size() >= 500 && !IsOpen(PANEL_ID::HeroJinJiePanel) &&
        !IsOpen(PANEL_ID::HERO_TIQUJIBAN_Panel) && !IsOpen(PANEL_ID::ZhaoMuPanel)) {
        plat::Ref<MainPanel> self(this);
        QueuePrompt("伙伴超过500个，请前往分解?", [self] {
            if (MainPanel* p = self.Get()) p->FenJie();
        });
    }
    if (FangChenMiHelper::instance) FangChenMiHelper::instance->KickOut();
    // With level 0 the idle step is not tried at all, so its single run per login is not spent
    // before the role record is filled.
    if (pool->roleVo.level > 0) ShowGuaJi();
}

// Target of the hero overflow prompt. It opens the panel the prompt leads to and destroys four
// other hero panels, so none of them stays open beside it.
void MainPanel::FenJie(const EventParam&) {
    ScreenKit::Open(PANEL_ID::HERO_TIQUJIBAN_Panel);
    if (UIManager* ui = UIManager::instance) {
        ui->Destroy(PANEL_ID::HERO_SHENGJI_Panel);
        ui->Destroy(PANEL_ID::HERO_SHENGXING_Panel);
        ui->Destroy(PANEL_ID::HERO_PINJIE_Panel);
        ui->Destroy(PANEL_ID::YuanZhengHeroChoosePanel);
    }
}

void MainPanel::OpenWeiMianZhanBaoMing() {
    // The season index is part of the key, so each account gets the First panel once per season:
    // "bob12weimianzhanEnter3" for season 3, and a new key for season 4. Later visits go straight
    // to the normal sign-up panel.
    const std::string key = AccountKey("weimianzhanEnter") + std::to_string(WeiMian().index);
    if (localStorage::getItem(key).empty()) {
        ScreenKit::Open(PANEL_ID::WeiMianZhanBaoMingFirstPanel);
        localStorage::setItem(key, "true");
    } else {
        ScreenKit::Open(PANEL_ID::WeiMianZhanBaoMingPanel);
    }
}

void MainPanel::ShowGuaJi(const EventParam&) {
    HubReads& h = Hub();
    // Runs once per login. A negative lastGuaJiTime means that no idle data has come yet, so the
    // step returns without using up its run and a later role message tries again. openGuaJi is set
    // before anything is opened, so messages that follow do not repeat the panels and prompts.
    if (h.openGuaJi || h.lastGuaJiTime < 0) return;
    h.openGuaJi = true;
    // RoleInfo has found a DataPool before it calls this; any other caller has to make sure of it
    // too.
    const RoleVo& role = DataPool::instance->roleVo;
    if (role.level > 0 && role.guideId > 0) {
        ScreenKit::Open(PANEL_ID::OffLinePanel);
        // At level 1 the panel is opened and destroyed at once, so it does not stay in front of a
        // new role.
        if (role.level == 1 && UIManager::instance) UIManager::instance->Destroy(PANEL_ID::OffLinePanel);
    }
    const int64_t now = DataPool::ServerNow();
    const HubReads::WeiMian& w = WeiMian();
    // The window includes baomingStartTime and excludes day1Time + startTime1. A camp must be
    // assigned and the player not signed up yet. The season index is read only when the player
    // confirms, inside OpenWeiMianZhanBaoMing.
    if (now >= w.baomingStartTime && now < w.day1Time + w.startTime1 && w.open &&
        w.zhenying != 0 && !w.baoming && VeteranGate())
        QueuePrompt("位面战即将开启，是否报名参加", [] { OpenWeiMianZhanBaoMing(); });
    const HubReads::ZhenYing& z = ZhenYing();
    // Asked on day 1 alone, and here both ends of the window are excluded: at exactly startTime
    // there is no prompt yet.
    if (z.dataDay == 1 && !z.baoming && z.startTime < now && now < z.endTime && VeteranGate())
        QueuePrompt("阵营战报名已开始，参与将获得大量资源，欢迎报名参加", [] { ScreenKit::Open(PANEL_ID::ZhenYingZhanBaoMingPanel); });
    const std::string zhanChangKey = AccountKey("zhanChangTip");
    if ((h.guajiLevel > 1600 || h.zhuanshen >= 1) && localStorage::getItem(zhanChangKey).empty() &&
        h.zhanChang && h.zhanChang->challengeTime > 0) {
        // ServerNow counts milliseconds and MyDateTime takes seconds. The reminder is for days 6
        // and 7; on other days the mark is not stored, so a later login can still show it.
        const int weekday = MyDateTime(now / 1000, 8).dayOfWeek();
        if (weekday == 6 || weekday == 7) {
            ScreenKit::Open(PANEL_ID::ZhanChangRemindPanel);
            localStorage::setItem(zhanChangKey, "true");
        }
    }
    // The event's start time is part of the key, so an event with another start time asks again:
    // start 5000 for "bob" on server 12 gives "bob125000bossshashouTip". The prompt also needs
    // title 100078 to be owned but not worn; a missing title list counts as not owned.
    const std::string bossKey = AccountKey(std::to_string(h.bossHuoDongStartTime) + "bossshashouTip");
    if (h.chIds && std::find(h.chIds->begin(), h.chIds->end(), 100078) != h.chIds->end() && h.nowUseChengHao != 100078 &&
        localStorage::getItem(bossKey).empty()) {
        // Stored as soon as the dialog shows, whatever the answer.
        QueuePrompt("恭喜您获得“BOSS杀手”称号，该称号限时15天，是否立即前往佩戴。", [] { ScreenKit::Open(PANEL_ID::AchievementPanel); },
                    [bossKey] { localStorage::setItem(bossKey, "true"); });
    }
}

// One confirm dialog serves every prompt, and asking for it while it shows would refill it: the
// prompts wait in order and each shows once the one before it is answered.
void MainPanel::QueuePrompt(std::string text, std::function<void()> ok, std::function<void()> onShow) {
    // A dialog closed without an answer (a view switch closes every upper panel) frees the queue.
    if (promptShown_ && !(UIManager::instance && UIManager::instance->HasConfirmPanel())) promptShown_ = false;
    // The text identifies a prompt. A repeat of one that is waiting or showing is dropped together
    // with its callbacks, so the first request's actions are the ones that run.
    for (const Prompt& p : prompts_)
        if (p.text == text) return; // the same prompt asked again by a later message
    if (promptShown_ && shownText_ == text) return;
    prompts_.push_back({std::move(text), std::move(ok), std::move(onShow)});
    // If ShowGuaJi queues two prompts in a row, the first shows here at once and the second waits;
    // the answer to the first then brings it up through ShowNextPrompt.
    if (!promptShown_) ShowNextPrompt();
}

void MainPanel::ShowNextPrompt(const EventParam&) {
    // The shown state is cleared before the early return, so an empty queue leaves the panel idle
    // and the next QueuePrompt shows its dialog directly. Without a UI manager the waiting prompts
    // are kept.
    promptShown_ = false;
    shownText_.clear();
    UIManager* ui = UIManager::instance;
    if (prompts_.empty() || !ui) return;
    // Taken off the queue and marked as shown before any callback runs, because a callback may
    // itself call QueuePrompt and must find the queue in a settled state.
    Prompt p = std::move(prompts_.front());
    prompts_.pop_front();
    promptShown_ = true;
    shownText_ = p.text;
    plat::Ref<MainPanel> self(this);
    // Shared, so copies of the confirm callback use one function object and its captures.
    auto ok = std::make_shared<std::function<void()>>(std::move(p.ok));
    const auto answered = [self] {
        if (MainPanel* m = self.Get()) m->ShowNextPrompt();
    };
    if (p.onShow) p.onShow();
    // Both answers end in `answered`, which moves the queue on; without that call the next prompt
    // would stay waiting. On confirm the prompt's own action runs first, so the panel it opens is
    // asked for before the next dialog.
    ui->CreateConfirmPanel(
        p.text,
        CallBackFunctionWithObject::Keyed(this, 1, [ok, answered](const EventParam&) {
            if (*ok) (*ok)();
            answered();
        }),
        {}, CallBackFunctionWithObject::Keyed(this, 2, [answered](const EventParam&) { answered(); }), {}, "提示", "确认",
        "取消");
}

// ---- Intro steps, achievements, refining timer ----

void MainPanel::ShowGuide(const EventParam&) {
    DataPool* pool = DataPool::instance;
    UIManager* ui = UIManager::instance;
    if (!pool) return;
    RoleVo& role = pool->roleVo;
    ShowName(); // a role named just now shows its new name
    // The music is set up once per panel, when guideId has reached 2. Every guide event comes back
    // here, and initYinYue keeps the later ones from starting it again.
    if (role.guideId >= 2 && !initYinYue) {
        if (AudioManager::instance) AudioManager::instance->InitYinYue();
        initYinYue = true;
    }
    if (ui) {
        ScreenKit::Open(PANEL_ID::BlackPanel);
        // Two variables, because "no step is due" and "a step was due but did not open" are
        // different cases, and both must remove the cover. guideId up to 1 asks for SiGePanel, 2
        // for the story, and anything above that for role creation while it is still needed.
        plat::GameObject* step = nullptr;
        bool stepAsked = true;
        if (role.guideId <= 1) {
            step = ScreenKit::Open(PANEL_ID::SiGePanel);
        } else if (role.guideId == 2) {
            step = ScreenKit::Open(JuQingDialogArgs{OpeningStory()});
        } else if (role.roleName == role.roleId) {
            // A role whose name still equals its id has not been named yet.
            step = ScreenKit::Open(PANEL_ID::CreateRolePanel);
        } else {
            stepAsked = false;
        }
        // An intro panel that cannot open would leave the black cover over the screen for good.
        if (!stepAsked || !step) ui->Destroy(PANEL_ID::BlackPanel);
    }
    if (!pool->uiData) return;
    // Settings are loaded only for a role that has a name of its own; until then showSkillYinXiao
    // is held off. This part also runs without a UI manager.
    if (role.roleName != role.roleId)
        pool->uiData->GetSetting(role.roleId);
    else
        pool->uiData->showSkillYinXiao = false;
}

void MainPanel::ShowAchievement(const EventParam&) {
    DataPool* pool = DataPool::instance;
    if (!pool) return;
    const StaticAchievementPool* table =
        StaticDataPool::instance ? StaticDataPool::instance->staticAchievementPool.get() : nullptr;
    // Walks from the newest entry to the oldest. Rows of group 1 or 5 are put aside in
    // zhandouAchId; the others, ids without a row included, open the progress panel. With {3, 8,
    // 9} and 8 in group 5, 9 opens, then 3, and 8 is put aside. Nothing called in the loop may
    // change achId, since that could invalidate the iterators.
    for (auto it = pool->achId.rbegin(); it != pool->achId.rend(); ++it) {
        const int id = *it;
        const StaticAchievementVo* row = table ? table->GetStaticDataVo(id) : nullptr;
        if (row && (row->groupId == 1 || row->groupId == 5)) {
            pool->zhandouAchId.push_back(id);
        } else {
            ScreenKit::Open(AchievementProgressArgs{id});
        }
    }
    // Emptied at the end, so the next event does not show the same achievements again.
    pool->achId.clear();
}

void MainPanel::Update() {
    // Held for the loop: a changed mark makes the refining feature copy its slots anew.
    const std::shared_ptr<HubReads::LianZhi> refining = Hub().lianzhi;
    if (!refining) return;
    const int64_t now = DataPool::ServerNow();
    for (size_t i = 0; i < refining->cells.size(); ++i) {
        HubReads::LianZhiSlot& slot = refining->cells[i];
        // An itemId of 0 marks a slot with nothing in it, which has no timer to follow.
        if (slot.itemId == 0) continue;
        // 64-bit: a start time far from now must not wrap the remaining seconds.
        const int64_t remain = (slot.startTime - now) / 1000 + int64_t(slot.num) * 7200;
        // Each unit takes 7200 seconds. With num 2, one hour after the start leaves -3600 + 14400
        // = 10800, so the slot is still running; after four hours the result is 0, which already
        // counts as finished.
        if (remain > 0) {
            if (slot.tip && refining->tipChanged) refining->tipChanged(i, false);
            slot.tip = false;
        } else if (!slot.tip) {
            // The mark is set before the calls, so whoever they reach reads the new value, and a
            // slot whose mark is set raises nothing on later frames. Clearing a mark, in the
            // branch above, calls tipChanged but sends no UpdateLianZhiTip event.
            slot.tip = true;
            if (refining->tipChanged) refining->tipChanged(i, true);
            if (EventCenter::instance) EventCenter::instance->CallEvent(GameEventTypeDefine::UpdateLianZhiTip, this);
        }
    }
}

// ---- Views and payment overlay ----

void MainPanel::ClearOtherPanels() {
    if (UIManager::instance) UIManager::instance->ClearMainUpPanel();
}

void MainPanel::ChangePanel(const EventParam& obj) {
    // The payload must hold exactly an int, 1 for battle or 2 for the city; any other type or
    // value is ignored.
    const int* view = std::any_cast<int>(&obj);
    if (!view) return;
    if (*view == 2) {
        // Must come before the two refreshes, because ShowDot and UpdateBtnState do nothing while
        // it is false. Updates that arrived during battle view were not drawn, so everything is
        // redrawn here.
        inMainCityView = true;
        UpdateTip();
        UpdateBtnState();
        if (battleGroup) battleGroup->SetActive(false);
        if (zhuchengGroup) zhuchengGroup->SetActive(true);
        ClearOtherPanels();
        // If the map tween is still running, MapTwOnFinish does this scroll when it ends.
        if (ifMapTwFinish) GuideScroll();
    } else if (*view == 1) {
        // From here on dots and captions keep their last look until the city view returns.
        inMainCityView = false;
        if (battleGroup) battleGroup->SetActive(true);
        if (zhuchengGroup) zhuchengGroup->SetActive(false);
        ClearOtherPanels();
    }
}

void MainPanel::HidePayRect() {
    if (!payRect) return;
    payRect->gameObject()->SetActive(false);
    // The overlay is placed 50 above the panel's own depth, so own depth 10 gives 60; without a
    // UIPanel it gets 50. The depth is worked out anew at each hide, ready for the next time the
    // overlay is shown.
    const plat::UIPanel* own = gameObject()->GetComponent<plat::UIPanel>();
    payRect->SetDepth((own ? own->depth() : 0) + 50);
}

void MainPanel::PaySuccess(const EventParam&) {
    // Only a success closes the payment method panel; PayFail drops the overlay and leaves that
    // panel as it is.
    if (UIManager::instance) UIManager::instance->Destroy(PANEL_ID::ChongZhiMethodPanel);
    HidePayRect();
}

void MainPanel::PayFail(const EventParam&) { HidePayRect(); }

// Any result message that arrives while the overlay is up ends the hand-over: a refusal from the
// server must not leave the overlay over the whole screen.
void MainPanel::GetSuccess(const EventParam&) {
    if (payRect && payRect->gameObject()->activeSelf()) PayFail();
}

void MainPanel::RongLian(const EventParam&) {
    // The payload 5 matches Forge in MainDownPanel::Page.
    if (EventCenter::instance) EventCenter::instance->CallEvent(GameEventTypeDefine::ChangeMainMenu, 5);
}

void MainPanel::MapTwOnFinish() {
    ifMapTwFinish = true;
    GuideScroll();
}

// ---- Feature buttons ----

void MainPanel::OpenPanel(plat::GameObject* btn) {
    if (!btn) return;
    // Buttons sitting in one of these two groups raise OpenMainBtns first, before the panel behind
    // them is opened.
    if (plat::GameObject* parent = btn->parent();
        parent && (parent->name() == "groupBtns1" || parent->name() == "groupBtns0") && EventCenter::instance)
        EventCenter::instance->CallEvent(GameEventTypeDefine::OpenMainBtns, this);
    struct Row {
        const char* name;
        PANEL_ID id;
        std::vector<plat::Ref<GuideTipPanel> MainPanel::*> tips;
    };
    using M = MainPanel;
    // Looked up by the button object's name; a name without a row does nothing, so renaming a
    // button in the layout needs the same change here. The table is shared by all instances, so
    // tips are kept as pointers to members and resolved on the clicked panel. They are clicked
    // before the panel opens.
    static const std::vector<Row>& table = *new std::vector<Row>{
        {"btnActive7", PANEL_ID::Active7Panel, {}},
        {"btnActive15", PANEL_ID::Active15Panel, {}},
        {"btnBossHuoDong", PANEL_ID::BossHuoDongPanel, {}},
        {"btnPVP", PANEL_ID::PVPPanel, {&M::guideTip39}},
        {"btnSpecialFuBen", PANEL_ID::SpecialFuBenPanel, {&M::guideTip45, &M::guideTip47, &M::guideTip53}},
        {"btnXinShouJingYan", PANEL_ID::XinShouJingYanPanel, {}},
        {"btnFriend", PANEL_ID::FriendPanel, {}},
        {"btnDaTiHuoDong", PANEL_ID::DaTiPanel, {}},
        {"btnLianZhi", PANEL_ID::LianZhiPanel, {&M::guideTip15}},
        {"btnRank", PANEL_ID::RankingPanel, {}},
        {"btnTaoZhuangDuiHuan", PANEL_ID::EquipChangePanel, {}},
        {"btnZhaoMu", PANEL_ID::ZhaoMuPanel, {&M::guideTip36}},
        {"btnShenQi", PANEL_ID::ShenQiListPanel, {}},
        {"btnJiZi", PANEL_ID::JiZiPanel, {}},
        {"btnXueZhan", PANEL_ID::XueZhanJJCPanel, {&M::guideTip55}},
        {"btnBoss", PANEL_ID::BossBattlePanel, {&M::guideTip42}},
        {"btnWuJin", PANEL_ID::WuJinPanel, {&M::guideTip37}},
        {"btnChapterDesc", PANEL_ID::JuQingHuiGuPanel, {}},
        {"btnDoubleSystem", PANEL_ID::DoubleTipPanel, {}},
        {"btnYueKa", PANEL_ID::QiYuePanel, {}},
        {"btnHeChengGuan", PANEL_ID::HeroHeChengPanel, {&M::guideTip40}},
        {"btnShop", PANEL_ID::ShopPanel, {}},
        {"btnXueJingUp", PANEL_ID::XueJingUpPanel, {}},
        {"btnZuDui", PANEL_ID::ZuDuiZhanPanel, {&M::guideTip61}},
        {"btnJueXing", PANEL_ID::JueXingListPanel, {}},
        {"btnQianDao", PANEL_ID::QianDaoPanel, {}},
        {"btnMoNiZhan", PANEL_ID::MoNiZhanPanel, {}},
        {"btnZhanChang", PANEL_ID::ZhanChangPanel, {}},
        {"btnLaXiang", PANEL_ID::LaXiangGuanPanel, {&M::guideTip51}},
        {"btnShuangMianBoss", PANEL_ID::ShuangMianBossPanel, {}},
        {"btnZhuZhan", PANEL_ID::ZhuZhanSelectHeroPanel, {}},
        {"groupTuJian", PANEL_ID::HERO_TUJIAN_Panel, {&M::guideTip38}},
        {"btnPackage", PANEL_ID::PackagePanel, {}},
        {"btnYuanZheng", PANEL_ID::YuanZhengPanel, {&M::guideTip57}},
        {"btnFuBen", PANEL_ID::EverydayFuBenPanel, {&M::guideTip35}},
        {"btnXinYangShenXiang", PANEL_ID::XinYangShenXiangPanel, {}},
        {"btnTanSuo", PANEL_ID::TanSuoPanel, {&M::guideTip48}},
        {"btnShouChong", PANEL_ID::ShouChongPanel, {}},
        {"btnGongLve", PANEL_ID::GongLvePanel, {}},
        {"btnLaXiangDuiHuan", PANEL_ID::LaXiangExchangePanel, {}},
        {"btnChongZhi", PANEL_ID::LeiChongPanel, {}},
        {"btnLaoQuRewardBtn", PANEL_ID::LaoQuQianDaoPanel, {}},
        {"btnEmail", PANEL_ID::EMAILPANEL, {}},
        {"btnEveryDayTask", PANEL_ID::EveryDayTaskPanel, {}},
    };
    const std::string& name = btn->name();
    // These three names need more than a fixed panel id. They are handled before the lookup and
    // have no row in the table.
    if (name == "btnZhenYingZhan") return OpenZhenYingZhan();
    if (name == "btnWeiMianZhan") {
        // The plane war needs to be open and the player to have a camp; InReview() skips both
        // conditions.
        if (!InReview() && (!WeiMian().open || WeiMian().zhenying == 0)) return ScreenKit::Tip("位面战未开放");
        return OpenWeiMianZhanBaoMing();
    }
    if (name == "btnJiaYuan") return OpenJiaYuan();
    for (const Row& r : table) {
        if (name != r.name) continue;
        for (auto tip : r.tips) Click(this->*tip);
        // The card screen shows every card type.
        if (r.id == PANEL_ID::QiYuePanel) ScreenKit::Open(YueKaArgs{0});
        else ScreenKit::Open(r.id);
        return;
    }
}

void MainPanel::OpenZhenYingZhan() {
    // Locked only while both conditions hold, so one rebirth unlocks it at any progress.
    if (Hub().guajiLevel <= 599 && Hub().zhuanshen == 0) return ScreenKit::Tip("通关3-200解锁阵营战");
    const int64_t d = DataPool::ServerNow() - ZhenYing().startTime;
    // The time since the start picks the phase, and each limit still belongs to the earlier one. A
    // start in the future gives a negative value and so the sign-up panel. 36 hours is 129600000
    // ms, above one day and below four, so the second panel opens.
    if (d <= kDay)
        ScreenKit::Open(PANEL_ID::ZhenYingZhanBaoMingPanel);
    else if (d <= 4 * kDay)
        ScreenKit::Open(PANEL_ID::ZhenYingZhanHuiZhanMainPanel);
    else
        ScreenKit::Open(PANEL_ID::ZhenYingZhanJueZhanMainPanel);
}

void MainPanel::OpenJiaYuan() {
    if (Hub().jieIndex != 0) {
        // If the home does not open, return before the tip is clicked, so the guide step stays
        // pending. The street branch below clicks the tip without checking.
        if (!ScreenKit::Open(JiaYuanArgs{0})) return;
    } else {
        ScreenKit::Open(PANEL_ID::JiaYuanStreetPanel);
    }
    Click(guideTip72);
}

// Changes the look only: the click binding stays as it is, and OpenPanel does not consult this
// state. Either ref may be empty.
void MainPanel::SetBtn(const plat::Ref<plat::UISprite>& btn, const plat::Ref<MainBtnState>& caption, bool open) {
    if (btn) btn->SetColor(open ? plat::Color::White() : plat::Color::Black());
    if (caption) caption->SetStateOpen(open);
}

void MainPanel::UpdateBtnState(const EventParam&) {
    // Nothing is lost by returning here, since ChangePanel calls this again when the city view
    // opens.
    if (!inMainCityView) return;
    const HubReads& h = Hub();
    SetBtn(btnWuJin, wujinwenzi, h.Above(50));
    SetBtn(btnHeChengGuan, hechengguanWenZi, h.Above(200));
    SetBtn(btnFuBen, fubenWenZi, h.Above(41));
    SetBtn(groupTuJian, tujianguanWenZi, h.Above(60));
    if (jiuguanWenZi && jiuguanWenZi->text) {
        // The tavern's caption follows the server name. Without a DataPool the name is empty, the
        // search finds nothing and the second caption is used.
        const std::string server = DataPool::instance ? DataPool::instance->staticServerListVo.serverName : std::string();
        jiuguanWenZi->text->SetText(server.find("费伦") != std::string::npos ? "费伦酒馆" : "天启酒馆");
    }
    SetBtn(btnZhaoMu, jiuguanWenZi, h.Above(8));
    SetBtn(btnPVP, jjcwenzi, h.Above(70));
    SetBtn(btnBoss, bosswenzi, h.Above(170));
    SetBtn(btnSpecialFuBen, teshufubenwenzi, h.Above(80));
    SetBtn(btnLaXiang, laxiangguanwenzi, h.Above(600));
    SetBtn(btnShenQi, shenqiwenzi, h.Above(1000));
    SetBtn(btnLianZhi, lianzhiwenzi, h.Above(35));
    SetBtn(btnTanSuo, tansuowenzi, h.Above(90));
    SetBtn(btnYuanZheng, yuanzhengwenzi, h.Above(800));
    SetBtn(btnXueZhan, xuezhanwenzi, h.Above(400));
    SetBtn(btnZuDui, zuduiwenzi, h.Above(1100));
    SetBtn(btnJiaYuan, jiayuanwenzi, h.Above(1450));
    SetBtn(btnZhanChang, zhangchangwenzi, h.Above(1600));
    SetBtn(btnJueXing, juexingwenzi, h.zhuanshen >= 2);
    if (btnXinYangShenXiang) {
        // Three stages: hidden below 11 rebirths, visible but closed at 11, open from 12.
        if (h.zhuanshen < 11) {
            btnXinYangShenXiang->gameObject()->SetActive(false);
        } else {
            btnXinYangShenXiang->gameObject()->SetActive(true);
            SetBtn(btnXinYangShenXiang, xinyangshenxiangwenzi, h.zhuanshen >= 12);
        }
    }
    SetBtn(btnZhuZhan, zhuzhanwenzi, h.zhuanshen >= 3);
    UpdateWeiMianZhanCaption();
}

void MainPanel::UpdateWeiMianZhanCaption() {
    MainBtnState* cap = weimianzhanwenzi.Get();
    if (!cap) return;
    // InReview() shows the entry as open without looking at the war; text, sprites and effect stay
    // as they are.
    if (InReview()) return cap->SetStateOpen(true);
    const HubReads& h = Hub();
    const HubReads::WeiMian& w = WeiMian();
    // Camp 1 has its own art; any other value, 0 included, takes the second set.
    const bool camp1 = w.zhenying == 1;
    if (w.open && h.Above(600)) {
        cap->SetStateOpen(true);
        if (cap->imgDi) cap->imgDi->SetSpriteName(camp1 ? "btn_zcicon" : "btn_zcicon02");
        if (cap->imgIcon) cap->imgIcon->SetSpriteName(camp1 ? "zcicon_weimian" : "zcicon_weimian02");
        // The toolkit's labels carry one colour: the camp's top gradient colour stands for it.
        if (cap->text)
            cap->text->SetColor(camp1 ? plat::Color{184 / 255.0f, 1, 246 / 255.0f, 1}
                                      : plat::Color{1, 245 / 255.0f, 222 / 255.0f, 1});
    } else {
        cap->SetStateOpen(false);
    }
    if (!w.open) {
        if (cap->text) cap->text->SetText("位面战");
        return;
    }
    // One flag drives both the caption and the effect name, so they always agree. Camp 1 before
    // the limit gives "WeiMianZhan_F"; camp 2 after it gives "ZuiZhongJueZhan_T".
    const bool selection = DataPool::ServerNow() < w.day1Time + w.endTime1;
    if (cap->text) cap->text->SetText(selection ? "位面战" : "最终决战");
    const std::string eft = std::string(selection ? "WeiMianZhan_" : "ZuiZhongJueZhan_") + (camp1 ? "F" : "T");
    plat::GameObject* holder = transWeiMianZhanEft.Get();
    if (!holder) return;
    // The first child's name is the record of what is showing. If it matches, the running effect
    // is left alone; otherwise each state message would restart it. This relies on the created
    // object bearing the effect's name.
    if (plat::GameObject* first = holder->GetChild(0); first && first->name() == eft) return;
    Tools::ClearTransFormChild(holder);
    Tools::CreateSceneObject("Effects/WeiMianZhan/A_WeiMianZhan_RuKo/" + eft, holder, {0, 0, 0}, {1, 1, 1});
}

// ---- The city map ----

void MainPanel::SetClipX(float offsetX) {
    // Clip offset and object position move by the same amount in opposite directions, so the
    // visible window stays still on the screen while the map slides beneath it: offset 300 puts
    // the object at x -300. Code that moves the map has to change both.
    if (!scroller) return;
    plat::Vec2 off = scroller->clipOffset();
    off.x = offsetX;
    scroller->SetClipOffset(off);
    plat::GameObject* go = scroller->gameObject();
    const plat::Vec3 p = go->localPosition();
    go->SetLocalPosition({-offsetX, p.y, p.z});
}

void MainPanel::OnBtnDrag(plat::GameObject*, plat::Vec2 delta) {
    // While a tween moves the map, a drag would write the same position and the two would fight,
    // so the drag is dropped.
    if (!ifMapTwFinish || !scroller) return;
    const float dx = kDragFactor * delta.x;
    plat::Vec2 off = scroller->clipOffset();
    off.x -= dx;
    scroller->SetClipOffset(off);
    plat::GameObject* go = scroller->gameObject();
    plat::Vec3 p = go->localPosition();
    go->SetLocalPosition({p.x + dx, p.y, p.z});
    // The move is applied first and corrected afterwards: past either limit, SetClipX puts offset
    // and position back on the limit together. A drag to the right lowers the offset, so it runs
    // towards kClipMin.
    if (off.x < kClipMin) SetClipX(kClipMin);
    else if (off.x > kClipMax) SetClipX(kClipMax);
}

void MainPanel::ScrollView(float x, float y) {
    if (!scroller || !tpScroller || !toScroller) return;
    // Blocks OnBtnDrag until the finish handler sets it again. The null checks come first, so a
    // missing tween cannot leave dragging blocked.
    ifMapTwFinish = false;
    plat::Ref<MainPanel> self(this);
    // The clip tween moves in whole steps and may stop short: the end puts the clip where the
    // map is, so the visible window stays over the screen.
    tpScroller->SetOnFinished([self] {
        MainPanel* p = self.Get();
        if (!p) return;
        p->ifMapTwFinish = true;
        if (p->toScroller && p->scroller) {
            p->toScroller->Stop();
            p->scroller->SetClipOffset(p->toScroller->to);
        }
    }, gameObject());
    // One tween moves the object and the other its clip; with different durations the window would
    // drift across the screen during the scroll.
    toScroller->duration = tpScroller->duration;
    const plat::Vec3 from = scroller->gameObject()->localPosition();
    tpScroller->from = from;
    tpScroller->to = {x, y, from.z};
    plat::Vec2 c{};
    if (const plat::UIPanel* pn = toScroller->pn.Get()) c = {pn->baseClipRegion().x, pn->baseClipRegion().y};
    // The clip target is the negated position, with the base clip region's own x and y taken into
    // account: a target x of 664 and a region x of 10 give -674.
    toScroller->from = {-(from.x + c.x), -(from.y + c.y)};
    toScroller->to = {-(x + c.x), -(y + c.y)};
    tpScroller->ResetToBeginning();
    tpScroller->PlayForward();
    toScroller->PlatForward();
}

void MainPanel::GuideScroll() {
    // Pairs each tip with the map x to scroll to when it is active. Tips 45, 47 and 53 share -1272
    // because all three belong to btnSpecialFuBen. The loop does not stop at the first hit: with
    // several active tips, the scroll of the last one in this list replaces the earlier ones.
    const std::pair<plat::Ref<GuideTipPanel> MainPanel::*, float> tips[] = {
        {&MainPanel::guideTip15, 62},    {&MainPanel::guideTip35, 664},   {&MainPanel::guideTip36, -1434},
        {&MainPanel::guideTip37, -765},  {&MainPanel::guideTip38, 609},   {&MainPanel::guideTip39, -589},
        {&MainPanel::guideTip40, 596},   {&MainPanel::guideTip42, -1093}, {&MainPanel::guideTip45, -1272},
        {&MainPanel::guideTip47, -1272}, {&MainPanel::guideTip48, 119},   {&MainPanel::guideTip51, 224},
        {&MainPanel::guideTip53, -1272}, {&MainPanel::guideTip55, -180},  {&MainPanel::guideTip57, -1333},
        {&MainPanel::guideTip61, -1095}, {&MainPanel::guideTip72, -414}};
    for (const auto& [tip, x] : tips)
        if (GuideTipPanel* t = (this->*tip).Get(); t && t->CheckActive()) ScrollView(x, 0);
}

// ---- Red dots on the buttons ----

void MainPanel::ShowDot(const plat::Ref<plat::GameObject>& dot, bool on) {
    // In battle view the dot is left as it was, not cleared; UpdateTip brings it up to date on the
    // way back to the city.
    if (inMainCityView && dot) dot->SetActive(on);
}

// Redraws every dot. A new dot handler belongs here as well as in Listeners, or its dot would stay
// out of date after a change made during battle view.
void MainPanel::UpdateTip(const EventParam&) {
    UpdateLaXiangPt();
    UpdateBossPt();
    UpdateFuBenPt();
    UpdateTeShuFuBenPt();
    UpdateWuJinPt();
    UpdateJJCPt();
    UpdateZhaoHuanPt();
    UpdateTuJianPt();
    UpdateTanSuoPt();
    UpdateShenQiPt();
    UpdateLianZhiPt();
    UpdateJueXingPt();
    UpdateXueZhanPt();
    UpdateMiGongPt();
    UpdateZhuZhanPt();
    UpdateZuDuiPt();
    UpdateJiaYuanPt();
    UpdateWeiMianZhanPt();
    UpdateZhanChangPt();
    UpdateXinYangShenXiangPt();
}

// Like the handlers below, this shows the flags as they stand at the moment of the call; a flag
// that changes later needs another event to reach the screen.
void MainPanel::UpdateLaXiangPt(const EventParam&) { ShowDot(laxiangPt, Dots().blLaXiang || Dots().blLaXiangFuBen); }
void MainPanel::UpdateBossPt(const EventParam&) { ShowDot(bossPt, Dots().blBoss); }
void MainPanel::UpdateFuBenPt(const EventParam&) { ShowDot(fubenPt, Dots().blFuBen); }
void MainPanel::UpdateTeShuFuBenPt(const EventParam&) { ShowDot(teshufubenPt, Dots().blTeShuFuBen); }
void MainPanel::UpdateWuJinPt(const EventParam&) { ShowDot(wujinPt, Dots().blWuJin); }
void MainPanel::UpdateJJCPt(const EventParam&) { ShowDot(jjcPt, Dots().blJJC); }
void MainPanel::UpdateZhaoHuanPt(const EventParam&) { ShowDot(zhaohuanPt, Dots().blZhaoHuan); }
void MainPanel::UpdateTuJianPt(const EventParam&) { ShowDot(tujianPt, Dots().blTuJian); }
void MainPanel::UpdateTanSuoPt(const EventParam&) { ShowDot(tansuoPt, Dots().blTanSuo); }
void MainPanel::UpdateShenQiPt(const EventParam&) { ShowDot(shenqiPt, Dots().blShenQi); }
void MainPanel::UpdateLianZhiPt(const EventParam&) { ShowDot(lianzhiPt, Dots().blLianZhi); }
void MainPanel::UpdateJueXingPt(const EventParam&) { ShowDot(jueXingPt, Dots().blJueXing); }
void MainPanel::UpdateXueZhanPt(const EventParam&) {
    // One dot sums up three flags and goes out only when all of them are false.
    ShowDot(xuezhanPt, Dots().blXueZhan || Dots().blXueZhanBiWu || Dots().blXueZhanEmail);
}
void MainPanel::UpdateMiGongPt(const EventParam&) { ShowDot(migongPt, Dots().blMiGong); }
void MainPanel::UpdateZhuZhanPt(const EventParam&) { ShowDot(zhuzhanPt, Dots().blZhuZhanZhuCheng); }
void MainPanel::UpdateZuDuiPt(const EventParam&) {
    const RedPointManager& d = Dots();
    ShowDot(zuduiPt, d.blZuDuiZhan || d.blZuDuiZhanInfo || d.blZuDuiZhanRequest || d.blZuDuiZhanTask);
}
void MainPanel::UpdateJiaYuanPt(const EventParam&) { ShowDot(jiayuanpt, Dots().blJiaYuan); }
void MainPanel::UpdateWeiMianZhanPt(const EventParam&) {
    const RedPointManager& d = Dots();
    // Draws the dot alone. The caption and effect of the same button come from
    // UpdateWeiMianZhanCaption; message 1134 has a row for each of the two paths.
    ShowDot(weimianzhanPt, d.blWeiMianZhan || d.blWeiMianZhanEmail || d.blWeiMianZhanJueZhan || d.blWeiMianZhanXuanBa);
}
void MainPanel::UpdateZhanChangPt(const EventParam&) { ShowDot(zhanchangPt, Dots().blZhanChang); }
// The number of rebirths plays no part here; whether the button itself is visible is decided in
// UpdateBtnState.
void MainPanel::UpdateXinYangShenXiangPt(const EventParam&) { ShowDot(xinyangshenxiangPt, Dots().blXinYangShenXiang); }
