/*
 * Ties the campaign screen together: button clicks and the map's walk request fights, the records
 * that come back are queued in DataPool, and BattleData takes them from there. Campaign records
 * play inside this screen with their figures placed where the walk left them, while the others
 * open the full-screen panel one at a time. The GameLevelMap_Start event then ends the replay and
 * the map walks on. inBossOrFuBenBattle and the pool's lianXuTiaoZhanTime carry the state between
 * clicks, replays and the map, and decide what the boss button does next. The rest keeps the
 * income, guide, reward and notch displays up to date.
 */
#include "campaign/level/GameLevelPanel.h"

#include <algorithm>
#include <cmath>

#include "battle/record/BattleModel.h"
#include "battle/record/BattleTypeDefine.h"
#include "battle/replay/BattlePanel.h"
#include "battle/screens/FullScreenBattleRunning.h"
#include "campaign/level/BossBtnState.h"
#include "campaign/level/ChatMaxPanel.h"
#include "campaign/level/FuBenPacket.h"
#include "campaign/level/FubenModel.h"
#include "campaign/level/GameLevelBtnsView.h"
#include "campaign/level/GameLevelHooks.h"
#include "campaign/level/GameLevelMap.h"
#include "campaign/level/LevelUpAnimPanel.h"
#include "campaign/level/QuickBattlePanel.h"
#include "campaign/level/TargetReward.h"
#include "campaign/story/StoryViewer.h"
#include "core/AudioManager.h"
#include "account/sdk/RedovEdaSDKHelper.h"
#include "account/sdk/TalkingDataManager.h"
#include "core/DataPool.h"
#include "core/EventCenter.h"
#include "core/GameEventTypeDefine.h"
#include "core/GameMain.h"
#include "core/Opcodes.h"
#include "core/TimeLine.h"
#include "core/Tools.h"
#include "core/UIDataModel.h"
#include "core/localStorage.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Runtime.h"
#include "platform/script/PatchHooks.h"
#include "platform/text/Split.h"
#include "platform/widgets/TweenPosition.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIPanel.h"
#include "startup/config/StaticDataPool.h"
#include "startup/config/StaticGameLevelSaoDangPool.h"
#include "startup/config/StaticSystemOpenPool.h"
#include "startup/config/StaticTargetRewardPool.h"
#include "startup/config/StaticZhuanShenPool.h"
#include "ui/panels/PanelLoader.h"
#include "ui/panels/UIManager.h"
#include "ui/panels/args/BattlePanel2Args.h"
#include "ui/text/AITool.h"
#include "ui/widgets/ScreenKit.h"

// Set in SuperAwake and cleared on destruction, so it is null whenever no campaign screen exists.
GameLevelPanel* GameLevelPanel::instance = nullptr;
std::vector<std::string> GameLevelPanel::rewardFuBenDrop;

namespace {
constexpr const char* kReplayTemplate = "UI/BattlePanel/BattlePanel";
constexpr const char* kRoundBanner = "Effects/Round/Round";
constexpr const char* kLevelUpTemplate = "UI/GameLevelPanel/LevelUpAnimPanel";
constexpr float kRetry = 1.0f;

FubenModel* Fuben() { return DataPool::instance ? DataPool::instance->fubenModel.get() : nullptr; }
int GuaJi() { return Fuben() ? Fuben()->guajiLevel : 0; }
const StaticDataPool* Tables() { return StaticDataPool::instance; }
// Returns a copy, so callers can keep it without depending on the table. No table or no such level
// gives nullopt, which callers must check.
std::optional<StaticGameLevelVo> BossRow(int level) {
    const StaticDataPool* t = Tables();
    const StaticGameLevelVo* row = t && t->staticGameLevelPool ? t->staticGameLevelPool->GetStaticDataVo(level) : nullptr;
    if (!row) return std::nullopt;
    return *row;
}
const StaticZhuanShenVo* RebirthRow(int zhuanshen) {
    const StaticDataPool* t = Tables();
    return t && t->staticZhuanShenPool ? t->staticZhuanShenPool->GetStaticDataVo(zhuanshen) : nullptr;
}
// Reads leading digits as std::stoi does, so "12a" gives 12. Text without a number, or a number
// too large for int, gives 0.
int32_t ToInt32(const std::string& s) {
    try {
        return std::stoi(s);
    } catch (...) {
        return 0;
    }
}
// The flat bonus plus a single-precision product cut to a whole number, both held at the ends
// of int32: a large server percent or table drop would otherwise convert out of range or wrap.
int32_t Income(int32_t flat, float product) {
    const float whole = std::trunc(product);
    // 2147483648 is compared because INT32_MAX itself has no exact float. The lowest int32 value
    // does have one, so only numbers below it are cut.
    const int64_t part = whole >= 2147483648.0f ? INT32_MAX : whole < -2147483648.0f ? INT32_MIN : int64_t(whole);
    // The sum is made in 64 bits and clamped afterwards: 2000000000 plus 500000000 gives
    // 2147483647 instead of wrapping to a negative income.
    return int32_t(std::clamp<int64_t>(flat + part, INT32_MIN, INT32_MAX));
}
// Records that their own screens take; the campaign leaves them queued.
bool LeftForOthers(int type) {
    return type == BattleTypeDefine::MONIZHAN || type == BattleTypeDefine::ZhanChang ||
           type == BattleTypeDefine::KuangYeZhanChang;
}

struct Listener {
    int id;
    void (GameLevelPanel::*fn)(const EventParam&);
};
// GameLevelMap registers for GameLevelMap_Start, ShowNextLevelTitle and ResetGameLevelMap as well,
// so a change to one of these events reaches both classes.
const Listener kListeners[] = {
    {Opcodes::RESPONSE_BATTLE_RESULT, &GameLevelPanel::BattleData},
    {GameEventTypeDefine::GameLevelMap_Start, &GameLevelPanel::StartMove},
    {Opcodes::RESPONSE_FUBEN, &GameLevelPanel::UpdateRoleInfo},
    {GameEventTypeDefine::ResetGameLevelMap, &GameLevelPanel::ResetMap},
    {GameEventTypeDefine::ShowNextLevelTitle, &GameLevelPanel::OnNextLevelTitle},
    {GameEventTypeDefine::ShowBattleRound, &GameLevelPanel::ShowRound},
    {GameEventTypeDefine::ShowLevelUp, &GameLevelPanel::ShowLevelUp},
    {GameEventTypeDefine::LianXuTiaoZhan, &GameLevelPanel::ShowTiaoZhanEft},
    {GameEventTypeDefine::ChangeLianXuState, &GameLevelPanel::ChangeLianXuState},
    {GameEventTypeDefine::OnNotichChange, &GameLevelPanel::OnNotichChange},
    {GameEventTypeDefine::MainDownTipActive, &GameLevelPanel::OnMainDownTipActive},
    {Opcodes::RESPONSE_SUCCESS_PACKAGE, &GameLevelPanel::OnResult},
};
} // namespace

void GameLevelPanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("map", map);
    v.Field("bossBtnState", bossBtnState);
    v.Field("numLianXu", numLianXu);
    v.Field("btnAttack", btnAttack);
    v.Field("btnQuickBattle", btnQuickBattle);
    v.Field("btnArtCompare", btnArtCompare);
    v.Field("btnTip", btnTip);
    v.Field("btnChatMax", btnChatMax);
    v.Field("quickBattlePt", quickBattlePt);
    v.Field("txtGold", txtGold);
    v.Field("txtExp", txtExp);
    v.Field("groupRound", groupRound);
    v.Field("notchfield", notchfield);
    v.Field("groupGuide", groupGuide);
    v.Field("txtGuide", txtGuide);
    v.Field("groupJianTou", groupJianTou);
    v.Field("twJianTou", twJianTou);
    v.Field("targetReward", targetReward);
    v.Field("battlePanelTs", battlePanelTs);
    v.Field("storyViewer", storyViewer);
}

// Inactive children are searched too, so a chapter strip that is merely hidden is not created a
// second time.
void GameLevelPanel::SuperAwake() {
    instance = this;
    // The chapter strip of the stories sits in the story node (raised above the big chat) where
    // the chapter anchor places it; made now, so that whoever sets the screen's depths finds it.
    if (plat::GameObject* storyNode = storyViewer.Get(); storyNode && !storyNode->GetComponentInChildren<StoryViewer>(true)) {
        // Without the anchor the strip sits at the origin of the story node.
        const plat::GameObject* anchor = gameObject()->Find("hud/chapterAnchor");
        Tools::CreateSceneObject(StoryViewer::kTemplate, storyNode, anchor ? anchor->localPosition() : plat::Vec3{}, {1, 1, 1});
    }
}

void GameLevelPanel::Start() {
    for (auto* b : {btnAttack.Get(), btnQuickBattle.Get(), btnArtCompare.Get(), btnTip.Get(), btnChatMax.Get()})
        if (b) BindClick(b, "BtnClick", &GameLevelPanel::BtnClick);
    Listen(true);
    // Must come before ShowView, which returns without touching the labels when there is no row.
    nowGameLevelVo = BossRow(GuaJi());
    rewardFuBenDrop.clear();
    // Gives eight entries, "6|10000010|1" to "6|10000017|1". The list is static and outlives the
    // screen, hence the clear before it is filled again.
    for (int id = 10000010; id <= 10000017; ++id) rewardFuBenDrop.push_back("6|" + std::to_string(id) + "|1");
    ShowView();
    ShowTitle();
    // The map's figures add 3 to 28 for their slot, so they are drawn 53 to 78 above this panel's
    // own queue.
    if (GameLevelMap* m = map.Get()) m->StartMap(renderQ + 50);
    ShowGuideTip();
    const std::string stored = localStorage::getItem("NotichHeight");
    float height = 0;
    // std::stof throws on text that is not a number; the height then keeps its 0 and the screen
    // still opens.
    if (!stored.empty()) {
        try {
            height = std::stof(stored);
        } catch (...) {
            plat::Log::Error("GameLevelPanel: notch height \"" + stored + "\" unreadable; 0 used");
        }
    }
    ApplyNotch(height);
    // Records that came while the scene was loading wait for the screen that takes them.
    if (DataPool* pool = DataPool::instance; pool && !pool->battleModels.empty()) RetryBattleData();
}

// The vertical position is set outright, not added to, so repeated notch events do not pile up: a
// height of 60 always gives y -60.
void GameLevelPanel::ApplyNotch(float height) {
    if (GameMain* gm = GameMain::instance) gm->notchSize = {0, height, 0};
    if (plat::GameObject* n = notchfield.Get()) {
        const plat::Vec3 p = n->localPosition();
        n->SetLocalPosition({p.x, -height, p.z});
    }
}

void GameLevelPanel::OnNotichChange(const EventParam& obj) {
    // The cast matches only an exact float; a payload of another type, such as int or double, is
    // ignored.
    if (const float* h = std::any_cast<float>(&obj)) ApplyNotch(*h);
}

// Ends a continuous challenge with the screen, then takes down everything that could still call
// into it: the map's figures and timers, the listeners and the pending BattleData retry.
void GameLevelPanel::OnDestroyed() {
    if (DataPool* pool = DataPool::instance) pool->lianXuTiaoZhanTime = -1;
    if (GameLevelMap* m = map.Get()) m->DestroyActive();
    Listen(false);
    if (TimeLine* tl = TimeLine::GetInstance()) tl->RemoveTimeEvent(TimeLineCall(this, &GameLevelPanel::BattleData));
    // A newer screen may already have put itself here, so only this screen's own entry is cleared.
    if (instance == this) instance = nullptr;
    BasePanel::OnDestroyed();
}

// The flag keeps handlers from being added twice. It changes only when an EventCenter exists, so a
// call that came too early can be repeated.
void GameLevelPanel::Listen(bool on) {
    EventCenter* ec = EventCenter::instance;
    if (!ec || listening_ == on) return;
    listening_ = on;
    for (const Listener& l : kListeners) {
        if (on) ec->AddListener(l.id, CallBackFunctionWithObject(this, l.fn));
        else ec->RemoveListener(l.id, CallBackFunctionWithObject(this, l.fn));
    }
}

// The percentage raises only the table's drop; the flat part is added as it is. A flat 200, 50
// percent and a drop of 1000 give 1.5 * 1000 + 200 = 1700.
int32_t GameLevelPanel::IncomeGold(int32_t flat, float percent, int32_t dropGold) {
    return Income(flat, (percent / 100.0f + 1.0f) * float(dropGold));
}

// Follows the same rule as the gold, with the whole-number bonus that ShowView adds up.
int32_t GameLevelPanel::IncomeExp(int32_t flat, int32_t bonus, int32_t dropExp) {
    return Income(flat, (float(bonus) / 100.0f + 1.0f) * float(dropExp));
}

// Works out the income labels, the quick-battle dot and maxAttackTime, which LianXuTiaoZhan later
// uses as the length of a run. It therefore has to run again whenever the level or rebirth count
// changes.
void GameLevelPanel::ShowView() {
    PATCH_HOOK("GameLevelPanel.ShowView", this);
    if (!nowGameLevelVo) return;
    const int level = GuaJi();
    const int zhuanshen = GameLevelHooks::ZhuanShen();
    int bonus = 0;
    if (zhuanshen <= 0) {
        // Before the first rebirth the run length follows the idle level: level 1000 gives 10
        // fights, 1001 gives 20 and 2001 gives 30. After it the rebirth row decides, and without a
        // row the previous value stays.
        maxAttackTime = level <= 1000 ? 10 : level <= 2000 ? 20 : 30;
    } else if (const StaticZhuanShenVo* row = RebirthRow(zhuanshen)) {
        maxAttackTime = row->lianxuNum;
        const int roleLevel = DataPool::instance ? DataPool::instance->roleVo.level : 0;
        // The rebirth bonus lasts while the role is below the row's expLevel. The switch below
        // adds 10 more, so experience can gain up to 30 percent.
        if (roleLevel < row->expLevel) bonus = 20;
    }
    const GameLevelHooks& h = GameLevelHooks::hooks;
    if (h.laoQuAddExp && h.laoQuAddExp() >= 1) bonus += 10;
    const int32_t gold = IncomeGold(h.guajijinbi ? h.guajijinbi() : 0, h.guajijinbiPercent ? h.guajijinbiPercent() : 0,
                                    ToInt32(nowGameLevelVo->dropGold));
    const int32_t exp = IncomeExp(h.guajiexp ? h.guajiexp() : 0, bonus, ToInt32(nowGameLevelVo->dropExp));
    if (txtGold) txtGold->SetText(AITool::ZipNumber(gold) + "/h");
    if (txtExp) txtExp->SetText(AITool::ZipNumber(exp) + "/h");
    const FubenModel* f = Fuben();
    // The dot shows from idle level 22 and only while no quick battle has been counted.
    ScreenKit::Show(quickBattlePt, level >= 22 && f && f->saodangNum == 0);
}

// The row is looked up again first, because ShowView computes the income from it.
void GameLevelPanel::UpdateRoleInfo(const EventParam&) {
    nowGameLevelVo = BossRow(GuaJi());
    // Done for the first answer only. ChangeLianXuState has to precede ShowTitle, which reads the
    // ifLianXu value it sets.
    if (firstTitle) {
        firstTitle = false;
        ChangeLianXuState();
        ShowGuideTip();
        ShowTitle();
    }
    ShowView();
}

void GameLevelPanel::ResetMap(const EventParam&) {
    if (GameLevelMap* m = map.Get()) m->Reset();
}

void GameLevelPanel::OnNextLevelTitle(const EventParam&) {
    ShowTitle();
    ShowGuideTip();
}

// Sends one boss request for the current row. The running-fight flag is set at once instead of
// when the record arrives, so a click in between finds the fight under way.
void GameLevelPanel::Attack() {
    PATCH_HOOK("GameLevelPanel.Attack", this);
    if (!nowGameLevelVo) {
        plat::Log::Error("GameLevelPanel: no boss row for the idle level; no boss request");
        return;
    }
    FuBenPacket pkt(nowGameLevelVo->id, FuBenPacket::Operate_Boss, 4);
    if (GameMain::instance) GameMain::instance->Send(pkt);
    inBossOrFuBenBattle = true;
    if (GameLevelHooks::hooks.holdNewHeroPopups) GameLevelHooks::hooks.holdNewHeroPopups();
    const std::string quest = "主线" + nowGameLevelVo->name;
    if (DataPool* pool = DataPool::instance; pool && pool->uiData) pool->uiData->lastBattleLogString = quest;
    if (TalkingDataManager::instance) TalkingDataManager::instance->BeginQuest(quest);
    if (RedovEdaSDKHelper::Instance) RedovEdaSDKHelper::Instance->ReportQuest("主线", nowGameLevelVo->name, "", "A", "", "");
}

// Handles the button in state 1: a single boss fight that also cancels any continuous run.
void GameLevelPanel::AttackClick() {
    PATCH_HOOK("GameLevelPanel.AttackClick", this);
    const FubenModel* f = Fuben();
    if (f && f->attackTime > 300) {
        ScreenKit::Tip("小肝怡情，大肝伤身，今日相同关卡挑战次数已用完");
        ScreenKit::Tip("次日0点重置300次相同关卡挑战次数。");
        return;
    }
    ScreenKit::Sound("26_ContinuousBattle");
    // A counter of -1 makes later arrivals of the wave take the idle branch in GameLevelMap::Walk.
    if (DataPool* pool = DataPool::instance) pool->lianXuTiaoZhanTime = -1;
    // The walk is halted before the request goes out; otherwise the wave could arrive meanwhile
    // and send a fight of its own.
    if (GameLevelMap* m = map.Get()) m->StopMove();
    Attack();
    if (EventCenter::instance) EventCenter::instance->CallEvent(GameEventTypeDefine::UpDateDangCi, 4);
    // In state 2 the next click reaches LianXuTiaoZhan instead of this method.
    if (BossBtnState* b = bossBtnState.Get()) b->ChangeState(2);
}

// Starts a continuous run. The fight already running, or the one sent here, is its first; the map
// sends the others as the wave arrives. With a count of 10 the arrivals bring it to 9, 8 and so on
// down to 1, which makes nine more requests, and the step to 0 returns to idle fights.
void GameLevelPanel::LianXuTiaoZhan() {
    PATCH_HOOK("GameLevelPanel.LianXuTiaoZhan", this);
    const FubenModel* f = Fuben();
    DataPool* pool = DataPool::instance;
    if (!f || !pool) return;
    // Levels up to 21 are refused only before the first rebirth; afterwards a run can start at any
    // idle level.
    if (f->guajiLevel <= 21 && GameLevelHooks::ZhuanShen() == 0) {
        ScreenKit::Tip("通关1-21解锁连续挑战十次");
        return;
    }
    if (f->attackTime >= 301) {
        ScreenKit::Tip("小肝怡情，大肝伤身，今日相同关卡挑战次数已用完");
        ScreenKit::Tip("次日0点重置300次相同关卡挑战次数。");
        return;
    }
    if (GameLevelMap* m = map.Get()) m->StopMove();
    BossBtnState* b = bossBtnState.Get();
    // A single fight is often still running when this is clicked; sending again would ask for a
    // second one at the same time.
    if (!inBossOrFuBenBattle) {
        Attack();
        inBossOrFuBenBattle = true;
        if (b) b->ChangeState(3);
    }
    if (b) b->ChangeState(3);
    ScreenKit::Sound("26_ContinuousBattle");
    int count = maxAttackTime;
    // Keeps the run within the daily 300: with 295 fights used and a maximum of 10, 290 is below
    // 295, so the count becomes 5.
    if (300 - maxAttackTime < f->attackTime) count = 300 - f->attackTime;
    pool->lianXuTiaoZhanTime = count;
    ScreenKit::Tip("开始连续挑战，一共" + std::to_string(count) + "次");
    if (numLianXu) numLianXu->SetText(std::to_string(count));
    // Must follow the counter, since the map shows the boss's line-up only when it finds more than
    // 1 there.
    if (GameLevelMap* m = map.Get()) m->UpdateEnemy();
}

// Ends the run without recalling a fight already requested. The counter is set to 0 before
// UpdateEnemy, so the map goes back to showing a drawn wave.
void GameLevelPanel::LianXuTiaoZhanCancel() {
    PATCH_HOOK("GameLevelPanel.LianXuTiaoZhanCancel", this);
    ScreenKit::Tip("结束连续挑战");
    if (DataPool* pool = DataPool::instance) pool->lianXuTiaoZhanTime = 0;
    if (GameLevelMap* m = map.Get()) m->UpdateEnemy();
    if (BossBtnState* b = bossBtnState.Get()) {
        // While a fight still runs the button offers a new continuous run; otherwise it returns to
        // the single fight.
        if (inBossOrFuBenBattle) b->ChangeState(2);
        else b->SetState(1);
    }
}

// The price row is that of the next quick battle: after two counted ones, row 3 is read. No such
// row means none are left.
void GameLevelPanel::ConFirmBattle(const EventParam&) {
    const FubenModel* f = Fuben();
    const StaticDataPool* t = Tables();
    const StaticGameLevelSaoDangVo* row =
        f && t && t->staticGameLevelSaoDangPool ? t->staticGameLevelSaoDangPool->GetStaticDataVo(f->saodangNum + 1) : nullptr;
    if (!row) return ScreenKit::Tip("次数不足");
    const int rmb = DataPool::instance ? DataPool::instance->roleVo.rmb : 0;
    if (rmb < row->rmb) return ScreenKit::Tip("钻石不足");
    ScreenKit::Sound("22_QuickBattle");
    if (plat::GameObject* go = ScreenKit::Open(PANEL_ID::QuickBattlePanel))
        if (auto* p = go->GetComponent<QuickBattlePanel>()) p->Create(false);
    if (TalkingDataManager::instance) TalkingDataManager::instance->OnPurchase("快速战斗", 1, row->rmb);
    // The cost is reported as a negative change, together with the diamond count read before the
    // purchase.
    if (RedovEdaSDKHelper::Instance) RedovEdaSDKHelper::Instance->ReportCoinTrade("快速战斗", "3", -int64_t(row->rmb), rmb);
}

// Clicks are told apart by the object's name, so renaming a button in the layout without changing
// this chain makes its click do nothing.
void GameLevelPanel::BtnClick(plat::GameObject* button) {
    if (!button) return;
    const std::string& name = button->name();
    if (name == "btnAttack") {
        BossBtnState* b = bossBtnState.Get();
        // Clicks are ignored while isPlay is set, so they cannot act on a state that is about to
        // change.
        if (b && b->isPlay) return;
        // Without the state component the button acts as a plain single-fight button.
        const int state = b ? b->NowState : 1;
        if (state == 1) AttackClick();
        else if (state == 2) LianXuTiaoZhan();
        else if (state == 3) LianXuTiaoZhanCancel();
    } else if (name == "btnQuickBattle") {
        if (GuaJi() < 21) ScreenKit::Tip("通关1-20解锁");
        else ScreenKit::Open(PANEL_ID::QuickBattleConfirmPanel);
    } else if (name == "btnChatMax") {
        plat::UIPanel* story = storyViewer ? storyViewer->GetComponent<plat::UIPanel>() : nullptr;
        // Remembered before the story node is raised, so the closing callback can put back the
        // exact depth.
        if (story) storyViewerDepth = story->depth();
        // The chat may close after this screen is gone, so the callback holds a Ref and checks it
        // instead of capturing this.
        plat::Ref<GameLevelPanel> self(this);
        if (plat::GameObject* go = ScreenKit::Open(PANEL_ID::ChatMaxPanel))
            if (auto* chat = go->GetComponent<ChatMaxPanel>()) {
                // One above the chat's list keeps the story visible over the big chat.
                if (story) story->SetDepth(chat->ListDepth() + 1);
                chat->Create([self] {
                    GameLevelPanel* p = self.Get();
                    plat::UIPanel* s = p && p->storyViewer ? p->storyViewer->GetComponent<plat::UIPanel>() : nullptr;
                    if (s) s->SetDepth(p->storyViewerDepth);
                });
            }
    } else if (name == "btnTip") {
        ScreenKit::Tip("在线时为此收益的1.1倍");
    } else if (name == "btnArtCompare") {
        ScreenKit::Open(PANEL_ID::ArtComparePanel);
    } else if (name == "btnActive15") {
        ScreenKit::Open(PANEL_ID::Active15Panel);
    } else if (name == "btnXinShouJingYan") {
        ScreenKit::Open(PANEL_ID::XinShouJingYanPanel);
    } else if (name == "btnShouChong") {
        ScreenKit::Open(PANEL_ID::ShouChongPanel);
    } else if (name == "btnGongLve") {
        ScreenKit::Open(PANEL_ID::GongLvePanel);
    } else if (name == "btnLunTan") {
        GameLevelBtnsView::OpenForum();
    }
}

bool GameLevelPanel::FullScreenBusy() {
    UIManager* ui = UIManager::instance;
    if (!ui) return false;
    // The result of the last replay closes the full-screen panel; the next record waits for it,
    // else it would start in the panel that closing the result then takes away.
    if (ui->HadOpenPanel(ToInt(PANEL_ID::BattleResultPanel))) return true;
    return FullScreenBattleRunning();
}

// Removing the pending call before adding the new one leaves at most one retry waiting. Each
// further call restarts the full second.
void GameLevelPanel::RetryBattleData() {
    if (TimeLine* tl = TimeLine::GetInstance()) {
        tl->RemoveTimeEvent(TimeLineCall(this, &GameLevelPanel::BattleData));
        tl->AddTimeEvent(TimeLineCall(this, &GameLevelPanel::BattleData), kRetry, {}, gameObject());
    }
}

// Takes at most one record per call and comes back through RetryBattleData while others wait.
// Called by the battle-result event and by the timer, so it must cope with an empty queue.
void GameLevelPanel::BattleData(const EventParam&) {
    PATCH_HOOK("GameLevelPanel.BattleData", this);
    DataPool* pool = DataPool::instance;
    if (!pool) return;
    auto& queue = pool->battleModels;
    // Records left for other screens keep their place; the oldest of the rest is taken.
    const auto taken = [](const auto& r) { return r && !LeftForOthers(r->battleType); };
    auto it = std::find_if(queue.begin(), queue.end(), taken);
    if (it == queue.end()) return;
    // A shared copy of the pointer keeps the record alive after its queue entry is erased.
    std::shared_ptr<BattleModel> record = *it;
    if (record->battleType != BattleTypeDefine::FUBEN) {
        // One full-screen replay at a time: a record that comes during one waits for its end.
        if (FullScreenBusy()) return RetryBattleData();
        // Taken from the queue before the panel starts on it; put back where it was when the
        // panel does not open.
        const size_t at = size_t(queue.erase(it) - queue.begin());
        if (!ScreenKit::Open(BattlePanel2Args{record})) {
            // The queue may have changed while the panel was opening, so the index is limited to
            // its present size.
            queue.insert(queue.begin() + std::ptrdiff_t(std::min(at, queue.size())), record);
            plat::Log::Error("GameLevelPanel: panel 1003 did not open; the record stays queued");
            return;
        }
        if (std::any_of(queue.begin(), queue.end(), taken)) RetryBattleData();
        return;
    }
    // The walking figures are hidden before the replay's own figures take their places.
    if (GameLevelMap* m = map.Get()) m->StopMove();
    inBossOrFuBenBattle = false;
    pool->inBossBattle = false;
    // A record with operate 2 counts as a boss fight, here and in the pool's flag. The flags were
    // cleared just above, so other records leave them off unless a run is counting.
    if (record->operate == 2) {
        inBossOrFuBenBattle = true;
        pool->inBossBattle = true;
        if (blShowTargetReward) {
            if (plat::TweenPosition* tw = twJianTou.Get()) tw->PlayReverse();
            // Clearing the flag lets ShowGuideTip slide the arrow in again later.
            blShowTargetReward = false;
        }
    }
    // During a continuous run the pool's flag stays on whatever the record's operate says.
    if (pool->lianXuTiaoZhanTime > 0) pool->inBossBattle = true;
    // The previous replay is removed before the next is created, so two never play over each
    // other.
    if (BattlePanel* old = battlePanel.Get())
        if (plat::Runtime* rt = plat::Runtime::Current()) rt->Destroy(old->gameObject());
    battlePanel = nullptr;
    plat::GameObject* parent = battlePanelTs.Get();
    plat::GameObject* go = parent ? PanelLoader::Instantiate(kReplayTemplate, parent) : nullptr;
    BattlePanel* view = go ? go->GetComponent<BattlePanel>() : nullptr;
    // The record has not been erased yet, so a template that fails to load does not lose it.
    if (!view) {
        plat::Log::Error(std::string("GameLevelPanel: ") + kReplayTemplate + " did not load; the record stays queued");
        return;
    }
    view->SetRanderQ(parent);
    // The markers have to be moved before SetBattleModel starts the replay on them.
    FitReplay(*view);
    // The iterator dates from the search above, so nothing in between may alter the queue.
    queue.erase(it);
    if (FubenModel* f = Fuben()) f->TakeBattleModel(record);
    // A repeated record was replayed before; its end mark would stop this replay at its end.
    record->end = false;
    // Stored before the replay begins, so StartMove and OnResult can already find it.
    battlePanel = view;
    view->SetBattleModel(record);
    if (pool->lianXuTiaoZhanTime >= 0 && numLianXu) numLianXu->SetText(std::to_string(pool->lianXuTiaoZhanTime));
    if (std::any_of(queue.begin(), queue.end(), taken)) RetryBattleData();
}

// Lays the small replay over the map: it moves both camps' markers to the walk's positions, then
// fits the clipping. Without a map the template's own layout stays.
void GameLevelPanel::FitReplay(BattlePanel& view) const {
    const GameLevelMap* m = map.Get();
    if (!m) return;
    // Each figure stands where the walk stopped it; the side-wide effects play round the middle of
    // their side.
    const auto place = [m](int camp, const std::vector<plat::Ref<plat::GameObject>>& markers, plat::GameObject* middle) {
        plat::Vec3 sum{};
        int n = 0;
        for (size_t slot = 0; slot < markers.size(); ++slot)
            if (const std::optional<plat::Vec3> at = m->FightPoint(camp, int(slot))) {
                if (plat::GameObject* marker = markers[slot].Get()) marker->SetWorldPosition(*at);
                sum = {sum.x + at->x, sum.y + at->y, sum.z + at->z};
                ++n;
            }
        // The middle is the average of the points found: x values 100, 200 and 300 put it at 200.
        // With none found it is left alone, which also avoids a division by zero.
        if (middle && n > 0) middle->SetWorldPosition({sum.x / float(n), sum.y / float(n), sum.z / float(n)});
    };
    place(1, view.pos1Rects, view.camp1Eft.Get());
    place(2, view.pos2Rects, view.camp2Eft.Get());
    // Drawn at the walk's scale, the replay's panels would clip to a third of the full battle's
    // screen: they clip to the map's field instead.
    const plat::UIPanel* field = m->gameObject()->GetComponent<plat::UIPanel>();
    if (!field || !field->hasClipping()) return;
    const plat::Rect r = field->WorldClipRect();
    for (plat::UIPanel* p : view.gameObject()->GetComponentsInChildren<plat::UIPanel>(true)) {
        if (!p->hasClipping()) continue;
        const plat::GameObject* go = p->gameObject();
        // The map's clip rectangle is in world space and each panel clips in its own, so the
        // centre is converted and the size divided by the panel's scale: 400 wide at a scale of
        // 0.5 becomes 800.
        const plat::Vec3 c = go->InverseTransformPoint({r.center().x, r.center().y, 0});
        const plat::Vec3 s = go->LossyScale();
        // A scale of zero would divide by zero, and a negative one would give a negative size.
        if (s.x <= 0 || s.y <= 0) continue;
        const plat::Vec2 offset = p->clipOffset();
        // The panel's clip offset is taken off the centre, since it is applied on top of the base
        // region: a centre of 120 with an offset of 20 is stored as 100.
        p->SetBaseClipRegion({c.x - offset.x, c.y - offset.y, r.width / s.x, r.height / s.y});
    }
}

// Ends the replay only when the event carries the int 1. The map's own handler for this event
// starts the walk without looking at the payload.
void GameLevelPanel::StartMove(const EventParam& obj) {
    const int* type = std::any_cast<int>(&obj);
    if (!type || *type != 1) return;
    if (BattlePanel* view = battlePanel.Get())
        if (plat::Runtime* rt = plat::Runtime::Current()) rt->Destroy(view->gameObject());
    battlePanel = nullptr;
    inBossOrFuBenBattle = false;
}

void GameLevelPanel::OnResult(const EventParam&) {
    // A refused fight must not leave the map standing at the wave for ever.
    const DataPool* pool = DataPool::instance;
    GameLevelMap* m = map.Get();
    if (!pool || !m || !ScreenKit::Refused(FuBenPacket::kPktId)) return;
    // Only a map waiting at the arrival point with no replay on screen is released; in other cases
    // the refusal did not leave the walk hanging.
    if (!m->Arrived() || battlePanel) return;
    inBossOrFuBenBattle = false;
    if (DataPool* p = DataPool::instance) p->inBossBattle = false;
    // Drawing a wave first puts it back at the far right. Starting the walk with the old one still
    // at the line would arrive at once and repeat the request.
    m->UpdateEnemy();
    m->StartMove();
}

void GameLevelPanel::ShowTitle() {
    PATCH_HOOK("GameLevelPanel.ShowTitle", this);
    const int counter = DataPool::instance ? DataPool::instance->lianXuTiaoZhanTime : -1;
    // A counter above 1 means the map will send more boss fights, so the button offers the cancel.
    // Otherwise the stored choice in ifLianXu picks state 2 or 1.
    if (BossBtnState* b = bossBtnState.Get()) b->SetState(counter > 1 ? 3 : ifLianXu ? 2 : 1);
    // Shows the count as it will be after the next arrival: a counter of 10 reads 9.
    if (counter - 1 >= 0 && numLianXu) numLianXu->SetText(std::to_string(counter - 1));
}

// The text has the form type|round. Only campaign fights get a banner here, and "-1", which the
// map sends when its walk starts, shows none.
void GameLevelPanel::ShowRound(const EventParam& obj) {
    const std::string* text = std::any_cast<std::string>(&obj);
    if (!text || *text == "-1" || !gameObject()->activeInHierarchy()) return;
    const std::vector<std::string> parts = plat::Split(*text, "|");
    if (parts.size() < 2 || ToInt32(parts[0]) != BattleTypeDefine::FUBEN) return;
    if (plat::GameObject* banner = Tools::CreateSceneObject(kRoundBanner, groupRound.Get(), {0, 0, 0}, {1, 1, 1}))
        if (plat::GameObject* label = banner->Find("bg/txtRound"))
            if (auto* l = label->GetComponent<plat::UILabel>()) l->SetText(parts[1]);
}

void GameLevelPanel::ShowLevelUp(const EventParam& obj) {
    // A payload that is missing or not a bool counts as false.
    const bool* ifMain = std::any_cast<bool>(&obj);
    plat::GameObject* go = PanelLoader::Instantiate(kLevelUpTemplate, gameObject());
    LevelUpAnimPanel* banner = go ? go->GetComponent<LevelUpAnimPanel>() : nullptr;
    if (!banner) {
        plat::Log::Error(std::string("GameLevelPanel: ") + kLevelUpTemplate + " did not load");
        return;
    }
    go->SetLocalScale({1, 1, 1});
    banner->CreateLevelUp(ifMain && *ifMain);
    if (auto* p = go->GetComponent<plat::UIPanel>()) p->SetDepth(1000);
}

// Sent by the map after each repeat's boss request. It marks the fight as running before its
// record arrives, as Attack does for the first.
void GameLevelPanel::ShowTiaoZhanEft(const EventParam&) { inBossOrFuBenBattle = true; }

// The choice is stored under the role's id, so roles on one device keep separate settings. An
// empty value or "false" means off, anything else on.
void GameLevelPanel::ChangeLianXuState(const EventParam&) {
    const DataPool* pool = DataPool::instance;
    const std::string value = pool ? localStorage::getItem(pool->roleVo.roleId + "lianxutiaozhan") : std::string();
    const int state = value.empty() || value == "false" ? 1 : 2;
    ifLianXu = state == 2;
    // During a fight only ifLianXu changes and the button is left as it is; ShowTitle applies the
    // choice later.
    if (!inBossOrFuBenBattle)
        if (BossBtnState* b = bossBtnState.Get()) b->SetState(state);
}

// The reward strip gives way to the tip: a payload of true hides it and false brings it back.
void GameLevelPanel::OnMainDownTipActive(const EventParam& obj) {
    const bool* on = std::any_cast<bool>(&obj);
    if (on && targetReward) targetReward->gameObject()->SetActive(!*on);
}

// Fills two separate hints, the next feature to unlock and the next target reward. After a rebirth
// both lookups are skipped, so both hints are hidden.
void GameLevelPanel::ShowGuideTip() {
    PATCH_HOOK("GameLevelPanel.ShowGuideTip", this);
    const bool reborn = GameLevelHooks::ZhuanShen() > 0;
    const int level = GuaJi();
    const StaticDataPool* t = Tables();
    const StaticSystemOpenVo* unlock =
        !reborn && t && t->staticSystemOpenPool ? t->staticSystemOpenPool->GetStaticDataVoByLevel(level) : nullptr;
    std::optional<StaticGameLevelVo> at = unlock ? BossRow(unlock->openLevel) : std::nullopt;
    if (at) {
        std::vector<std::string> parts = plat::Split(at->name, "-");
        // A level name with fewer than three parts is padded with empty ones, so reading parts 1
        // and 2 stays in range. A name ending in "-2-15" after its first part shows as 2-15.
        parts.resize(std::max<size_t>(parts.size(), 3));
        ScreenKit::Show(groupGuide, true);
        if (txtGuide) txtGuide->SetText("通关" + parts[1] + "-" + parts[2] + "解锁" + unlock->desc);
    } else {
        ScreenKit::Show(groupGuide, false);
    }
    const StaticTargetRewardVo* next = nullptr;
    // Takes the first row at or above the idle level in table order, so it is the nearest target
    // only if the rows are sorted by rising level.
    if (!reborn && t && t->staticTargetRewardPool)
        for (const StaticTargetRewardVo& r : t->staticTargetRewardPool->datapool)
            if (r.level >= level) {
                next = &r;
                break;
            }
    if (!next) {
        ScreenKit::Show(groupJianTou, false);
        return;
    }
    ScreenKit::Show(groupJianTou, true);
    if (TargetReward* tr = targetReward.Get()) tr->Create(next->level, next->reward);
    // The arrow slides in once and then stays. The flag stops each later refresh from playing it
    // again, until BattleData slides it back for a boss fight.
    if (!blShowTargetReward) {
        if (plat::TweenPosition* tw = twJianTou.Get()) tw->PlayForward();
        blShowTargetReward = true;
    }
}
