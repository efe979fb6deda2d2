/*
 * Runs the mini-game's home screen from the role data in FeiJiDataPool. SuperAwake selects part 1;
 * Start leads to Opening, which binds buttons and bus events, draws the first view and requests
 * fresh data. After that, role and task events drive ShowView, DownShow and UpdateRedPoint, while
 * the run's start and end events slide the lower area and the button column. A tap sends a packet
 * or opens a panel and leaves the role data untouched. Opening hides the main screen and mutes its
 * music; RemovePanel and OnDestroyed undo that.
 */
#include "minigame/panels/FeiJiMainPanel.h"

#include <cmath>
#include <string>

#include "core/AudioManager.h"
#include "core/DataPool.h"
#include "core/GameEventTypeDefine.h"
#include "core/GameMain.h"
#include "core/localStorage.h"
#include "minigame/FeiJiUi.h"
#include "minigame/audio/FeiJiAudioManager.h"
#include "minigame/data/FeiJiDataPool.h"
#include "minigame/data/FeiJiGetRoleDataPacket.h"
#include "minigame/data/FeiJiLevelUpPacket.h"
#include "minigame/data/FeiJiRankPacket.h"
#include "minigame/panels/FeiJiGuideManager.h"
#include "minigame/run/FeiJiBattlePanel.h"
#include "platform/runtime/Log.h"
#include "platform/widgets/TweenPosition.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "startup/config/StaticDataPool.h"
#include "startup/config/StaticFeiJiChengJiuPool.h"
#include "startup/config/StaticFeiJiEveryDayTaskPool.h"
#include "startup/config/StaticFeiJiLevelUpPool.h"
#include "startup/config/StaticFeiJiZhuanShenPool.h"
#include "startup/config/StaticOpenSystemPool.h"
#include "ui/panels/UIManager.h"
#include "ui/panels/args/JuQingDialogArgs.h"
#include "ui/text/AITool.h"
#include "ui/widgets/SelectGroup.h"
#include "ui/widgets/SelfCheckBox.h"
#include "ui/widgets/ScreenKit.h"

FeiJiMainPanel* FeiJiMainPanel::instance = nullptr;

namespace {
using E = GameEventTypeDefine;

const StaticDataPool* Tables() { return StaticDataPool::instance; }
FeiJiDataPool* Pool() { return FeiJiDataPool::instance; }

void ShowMainScreen(bool on) {
    plat::GameObject* main = UIManager::instance ? UIManager::instance->GetPanelById(PANEL_ID::MainPanel) : nullptr;
    if (main) main->SetActive(on);
}
// The main game's audio manager steps aside while the mini-game plays its own music.
void MainAudio(bool on) {
    if (AudioManager* audio = AudioManager::instance) {
        audio->SetEnabled(on);
        audio->ChangeYinYue();
    }
}
// The end points are set before the reset, so the tween starts from the new "from". The way back
// is another forward play with the ends swapped, not a reversed one.
void Slide(const plat::Ref<plat::TweenPosition>& ref, plat::Vec3 from, plat::Vec3 to) {
    plat::TweenPosition* t = ref.Get();
    if (!t) return;
    t->from = from;
    t->to = to;
    t->duration = 1;
    t->ResetToBeginning();
    t->PlayForward();
}
} // namespace

// The guide manager is made with the panel and lives as long as it does, which is why the methods
// below use it without a null check.
FeiJiMainPanel::FeiJiMainPanel() : feiJiGuideManager(std::make_unique<FeiJiGuideManager>()) {}

FeiJiMainPanel::~FeiJiMainPanel() {
    // If a newer panel has already taken over the pointer, destroying this one must not clear it.
    if (instance == this) instance = nullptr;
}

void FeiJiMainPanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("txtGold", txtGold);
    v.Field("txtChengjiu", txtChengjiu);
    v.Field("txtLevel", txtLevel);
    v.Field("txtDesc", txtDesc);
    v.Field("txtGoldSpend", txtGoldSpend);
    v.Field("sprProgress", sprProgress);
    v.Field("pifuPt", pifuPt);
    v.Field("qiandaoPt", qiandaoPt);
    v.Field("chengjiuPt", chengjiuPt);
    v.Field("renwuPt", renwuPt);
    v.Field("sprGoldSpend", sprGoldSpend);
    v.Field("sprYMJ", sprYMJ);
    v.Field("sprFree", sprFree);
    v.Field("btnLevelUp", btnLevelUp);
    v.Field("btnClose", btnClose);
    v.Field("btnChengJiu", btnChengJiu);
    v.Field("btnZhuanShen", btnZhuanShen);
    v.Field("btnTask", btnTask);
    v.Field("btnQianDao", btnQianDao);
    v.Field("btnRank", btnRank);
    v.Field("btnPiFu", btnPiFu);
    v.Field("btnRule", btnRule);
    v.Field("selectGroup", selectGroup);
    v.Field("checkAudio", checkAudio);
    v.Field("sprDownTweenPos", sprDownTweenPos);
    v.Field("btnContainerTweenPos", btnContainerTweenPos);
}

void FeiJiMainPanel::SuperAwake() {
    instance = this;
    // DownShow draws the level through SetFillAmount, which shows on a sprite of the Filled type,
    // so the type is set before the first OnSelect.
    if (plat::UISprite* bar = sprProgress.Get()) bar->SetType(plat::SpriteType::Filled);
    if (SelectGroup* tabs = selectGroup.Get()) {
        tabs->callBack = CallBackFunctionWithInt(this, &FeiJiMainPanel::OnSelect);
        tabs->SetIndex(1);
    }
    // Called directly as well, so part 1 is selected and drawn even when the tab group is absent.
    OnSelect(1);
}

void FeiJiMainPanel::Start() {
    BasePanel::Start();
    Dispatch("Opening", [this] { Opening(); });
}

void FeiJiMainPanel::Opening() {
    ShowMainScreen(false);
    for (auto* b : {&btnLevelUp, &btnClose, &btnChengJiu, &btnZhuanShen, &btnTask, &btnQianDao, &btnRank, &btnPiFu, &btnRule})
        BindClick(b->Get(), "OnBtnClick", &FeiJiMainPanel::OnBtnClick);
    // Two handlers share the role event: ShowView refreshes gold, points and dots, DownShow the
    // upgrade area. A change to the role data needs both.
    listeners_.Add(E::FeiJiUpdateRole, CallBackFunctionWithObject(this, &FeiJiMainPanel::ShowView));
    listeners_.Add(E::FeiJiUpdateRole, CallBackFunctionWithObject(this, &FeiJiMainPanel::DownShow));
    listeners_.Add(E::FeiJiBattleGameStart, CallBackFunctionWithObject(this, &FeiJiMainPanel::GameStart));
    listeners_.Add(E::FeiJiBattleGameOver, CallBackFunctionWithObject(this, &FeiJiMainPanel::GameOver));
    listeners_.Add(E::FeiJiUpdateTask, CallBackFunctionWithObject(this, &FeiJiMainPanel::UpdateRedPoint));
    if (SelfCheckBox* box = checkAudio.Get()) box->callback = CallBackFunctionWithInt(this, &FeiJiMainPanel::OnChange);
    ShowView();
    ShowJuQing();
    // The switch the player left, as the audio manager stores it ("bgm" is written by nothing).
    if (SelfCheckBox* box = checkAudio.Get()) box->SetSelected(localStorage::getItem("feijiyinxiaoopen") != "false");
    // OnChange ignores its argument and reads the box, so this call applies the restored choice
    // whether or not SetSelected ran the callback.
    OnChange(0);
    FeiJiGetRoleDataPacket role;
    ScreenKit::Send(role);
    FeiJiRankPacket rank;
    ScreenKit::Send(rank);
    if (FeiJiAudioManager* audio = FeiJiAudioManager::instance) audio->InitYinYue();
    MainAudio(false);
}

void FeiJiMainPanel::OnSelect(int index) {
    nowType = index;
    DownShow();
}

bool FeiJiMainPanel::CanZhuanShen() {
    const FeiJiDataPool* pool = Pool();
    const StaticDataPool* t = Tables();
    if (!pool || !t || !t->staticFeiJiZhuanShenPool) return false;
    // One part at or above its row's level is enough; a part without a row is passed over. A level
    // equal to the row's counts.
    for (int part = 1; part <= 3; ++part)
        if (const StaticFeiJiZhuanShenVo* row = t->staticFeiJiZhuanShenPool->GetStaticDataVo(part))
            if (pool->feiJiroleVo.Level(part) >= row->level) return true;
    return false;
}

int32_t FeiJiMainPanel::ChengJiuReached() {
    const FeiJiDataPool* pool = Pool();
    const StaticDataPool* t = Tables();
    if (!pool || !t || !t->staticFeiJiChengJiuPool) return 0;
    int32_t count = 0;
    for (int kind = 1; kind <= 3; ++kind)
        for (const StaticFeiJiChengJiuVo* row : t->staticFeiJiChengJiuPool->GetStaticDatas(kind)) {
            // Stopping here relies on each kind's rows being in rising order. With rows at 10, 50
            // and 100 and 60 points, the kind adds 2 and ends at 100.
            if (row->chengjiu > pool->feiJiroleVo.chengjiu) break;
            ++count;
        }
    return count;
}

void FeiJiMainPanel::ShowView(const EventParam&) {
    const FeiJiDataPool* pool = Pool();
    if (!pool) return;
    const FeiJiRoleVo& role = pool->feiJiroleVo;
    // The role's amount replaces the panel's copy, including whatever AddTempGold has added since
    // the last refresh.
    gold = role.gold;
    ScreenKit::Text(txtGold, ZipNumber(gold));
    ScreenKit::Text(txtChengjiu, std::to_string(role.chengjiu));
    ScreenKit::Show(btnZhuanShen, CanZhuanShen());
    // ShowView runs on every role update, but the offline check is made once per panel. The flag
    // is set before the check, so it is not repeated even if the services were absent. An absence
    // of exactly 300000 ms does not open the offline panel, 300001 ms does; OfflineGold uses the
    // same limit.
    if (!init) {
        init = true;
        const DataPool* data = DataPool::instance;
        UIManager* ui = UIManager::instance;
        if (data && ui && ui->center && data->GetServerTime() - role.lastGetOffLineTime > kOfflineAfterMs)
            ScreenKit::Open(PANEL_ID::FeiJiOfflinePanel);
    }
    UpdateRedPoint();
}

void FeiJiMainPanel::DownShow(const EventParam&) {
    const FeiJiDataPool* pool = Pool();
    if (!pool) return;
    const FeiJiRoleVo& role = pool->feiJiroleVo;
    const int32_t level = role.Level(nowType);
    ScreenKit::Text(txtLevel, "Lv." + std::to_string(level) + " / " + std::to_string(kMaxShownLevel));
    // Both sides are cast because whole-number division would give 0 for every level below 99;
    // level 33 fills a third of the bar.
    if (plat::UISprite* bar = sprProgress.Get()) bar->SetFillAmount(float(level) / float(kMaxShownLevel));
    const StaticDataPool* t = Tables();
    const StaticFeiJiLevelUpPool* rows = t ? t->staticFeiJiLevelUpPool.get() : nullptr;
    const StaticFeiJiLevelUpVo* row = rows ? rows->GetStaticDataVo(nowType, level) : nullptr;
    if (row) {
        downGold = row->gold;
        ScreenKit::Text(txtDesc, FeiJiUi::LineBreaks(row->desc));
        ScreenKit::Text(txtGoldSpend, std::to_string(row->gold));
    } else {
        ScreenKit::Text(txtDesc, "    到达上限");
        ScreenKit::Text(txtGoldSpend, "");
    }
    // The current level's row supplies text and price, the next level's row decides whether an
    // upgrade exists. If a part's rows ended at level 50, level 49 would still show the button,
    // while level 50 would hide it, show sprYMJ and reset the price to 0.
    if (rows && rows->GetStaticDataVo(nowType, level + 1)) {
        ScreenKit::Show(btnLevelUp, true);
        ScreenKit::Show(sprYMJ, false);
        ScreenKit::Show(sprFree, role.levelUpFree);
        // Price and free mark exclude each other, so a free upgrade shows no cost.
        if (plat::UILabel* price = txtGoldSpend.Get()) price->gameObject()->SetActive(!role.levelUpFree);
        ScreenKit::Show(sprGoldSpend, !role.levelUpFree);
    } else {
        downGold = 0;
        ScreenKit::Show(btnLevelUp, false);
        ScreenKit::Show(sprYMJ, true);
        ScreenKit::Show(sprGoldSpend, false);
    }
}

void FeiJiMainPanel::UpdateRedPoint(const EventParam&) {
    const FeiJiDataPool* pool = Pool();
    if (!pool) return;
    const FeiJiRoleVo& role = pool->feiJiroleVo;
    const StaticDataPool* t = Tables();
    bool taskDone = false;
    for (const auto& task : pool->everyDayTaskModel.cells) {
        const StaticFeiJiEveryDayTaskVo* row =
            t && t->staticFeiJiEveryDayTaskPool ? t->staticFeiJiEveryDayTaskPool->GetStaticDataVo(task->taskId) : nullptr;
        // A task lights the dot when it has a table row, its reward is untaken and its progress
        // has reached the target: 5 of 5 counts, 4 of 5 does not.
        if (row && !task->reward && task->param >= row->targetNum) taskDone = true;
    }
    ScreenKit::Show(renwuPt, taskDone);
    ScreenKit::Show(qiandaoPt, !role.qiandaoGet && role.qiandaoDay >= 1 && role.qiandaoDay <= 7);
    // This dot and the next compare today's count with the one stored when their panel was last
    // opened. With "2" stored and 3 skins owned the dot shows; opening the skin panel stores "3"
    // and clears it. The test is for a difference, not for growth.
    ScreenKit::Show(pifuPt, localStorage::getItem("pifuTipNum") != std::to_string(role.pifuList.size()));
    ScreenKit::Show(chengjiuPt, localStorage::getItem("chengjiuTipNum") != std::to_string(ChengJiuReached()));
}

void FeiJiMainPanel::ClickCloseBg(plat::GameObject*) {
    // Back during a run pauses it; the close button's tap still leaves at once.
    if (FeiJiBattlePanel* run = FeiJiBattlePanel::instance; run && run->TakeBack()) return;
    // Goes through the shared handler, which finds its action by the control's name. Without a
    // close button it just plays the click sound and returns.
    OnBtnClick(btnClose.Get());
}

void FeiJiMainPanel::OnBtnClick(plat::GameObject* control) {
    if (FeiJiAudioManager* audio = FeiJiAudioManager::instance) audio->PlayYinXiao("", "anniu", true);
    FeiJiDataPool* pool = Pool();
    if (!control || !pool) return;
    // One handler serves all nine buttons and tells them apart by object name, so these strings
    // must match the names of the bound objects; an unmatched name does nothing beyond the sound.
    const std::string& name = control->name();
    if (name == "btnLevelUp") {
        // Comes before the price check, so the tap finishes guide step 2 even when the upgrade is
        // then refused for lack of gold. The manager ignores it unless step 1 is the last one
        // finished.
        feiJiGuideManager->FinishGuide(2);
        if (!pool->feiJiroleVo.levelUpFree && gold < downGold) {
            if (UIManager::instance) UIManager::instance->CreateTipsPanel("金币不足");
            return;
        }
        FeiJiLevelUpPacket up;
        up.att = nowType;
        up.free = false;
        ScreenKit::Send(up);
    } else if (name == "btnChengJiu") {
        ScreenKit::Open(PANEL_ID::FeiJiChengJiuPanel);
        localStorage::setItem("chengjiuTipNum", std::to_string(ChengJiuReached()));
        ScreenKit::Show(chengjiuPt, false);
    } else if (name == "btnZhuanShen") {
        // The button's visibility dates from the last ShowView, so the condition is tested again
        // at the tap.
        if (!CanZhuanShen()) {
            if (UIManager::instance) UIManager::instance->CreateTipsPanel("转身条件不足");
            return;
        }
        ScreenKit::Open(PANEL_ID::FeiJiZhuanShenPanel);
    } else if (name == "btnPiFu") {
        ScreenKit::Open(PANEL_ID::FeiJiSkinPanel);
        localStorage::setItem("pifuTipNum", std::to_string(pool->feiJiroleVo.pifuList.size()));
        ScreenKit::Show(pifuPt, false);
    } else if (name == "btnRank") {
        ScreenKit::Open(PANEL_ID::FeiJiRankPanel);
    } else if (name == "btnQianDao") {
        ScreenKit::Open(PANEL_ID::FeiJiQianDaoPanel);
    } else if (name == "btnTask") {
        ScreenKit::Open(PANEL_ID::FeiJiEveryDayTaskPanel);
    } else if (name == "btnRule") {
        ScreenKit::Open(PANEL_ID::FeiJiRulePanel);
    } else if (name == "btnClose") {
        // Leaving ends the run without the guide's end-of-run step.
        if (FeiJiBattlePanel* run = FeiJiBattlePanel::instance) {
            run->isNeedGuide = false;
            run->GameOver();
        }
        ScreenKit::Close(PANEL_ID::FeiJiBattlePanel);
        ScreenKit::Close(PANEL_ID::FeiJiMainPanel);
        ScreenKit::Close(PANEL_ID::FeiJiGuidePanel);
    }
}

void FeiJiMainPanel::OnChange(int) {
    const SelfCheckBox* box = checkAudio.Get();
    // A missing check box counts as sound off.
    if (FeiJiAudioManager* audio = FeiJiAudioManager::instance) audio->ChangeYinXiao(box && box->Selected());
}

void FeiJiMainPanel::ShowJuQing() {
    FeiJiDataPool* pool = Pool();
    if (!pool || pool->playedJuQing) return;
    // The flag lives in the shared pool, so reopening this panel does not bring the story back. It
    // is set before the role is examined: a role that already has distance or gold uses up the one
    // check too.
    pool->playedJuQing = true;
    if (pool->feiJiroleVo.maxDistance != 0 || pool->feiJiroleVo.gold != 0) return;
    const StaticDataPool* t = Tables();
    const StaticJuQingDialogVo* row = t && t->staticOpenSystemPool ? t->staticOpenSystemPool->GetStaticDataVo(-2) : nullptr;
    if (!row) {
        plat::Log::Error("FeiJiMainPanel: no opening story (open-system row -2)");
        return;
    }
    ScreenKit::Open(JuQingDialogArgs{row});
}

plat::Vec3 FeiJiMainPanel::GoldIconPos() {
    // The place is kept after the first successful read, so later calls return the same point even
    // if the label moves. A label at (-200, 500) in panel space gives (-220, 500). Without a label
    // the zero vector is returned and the next call tries again.
    if (!initedGoldPos) {
        if (const plat::UILabel* l = txtGold.Get()) {
            const plat::Vec3 world = l->gameObject()->WorldPosition();
            _goldIconPos = gameObject()->InverseTransformPoint(world) - plat::Vec3(20, 0, 0);
            initedGoldPos = true;
        }
    }
    return _goldIconPos;
}

void FeiJiMainPanel::AddTempGold(int32_t num) {
    // Changes this panel's copy and not the pool. The upgrade button's price check reads the same
    // copy.
    gold += num;
    ScreenKit::Text(txtGold, ZipNumber(gold));
}

// Rounds down before the cast, so 12.9 becomes 12.
std::string FeiJiMainPanel::ZipNumber(double num) { return AITool::ZipNumber(int64_t(std::floor(num))); }

void FeiJiMainPanel::GameStart(const EventParam&) {
    // The end points mirror those in GameOver; changing one pair without the other makes the area
    // jump when the next slide begins.
    Slide(sprDownTweenPos, {0, 48, 0}, {0, -600, 0});
    Slide(btnContainerTweenPos, {0, 0, 0}, {-180, 0, 0});
}

void FeiJiMainPanel::GameOver(const EventParam&) {
    Slide(sprDownTweenPos, {0, -600, 0}, {0, 48, 0});
    // Guide step 2 points at the upgrade button, which must be in place when it shows.
    if (feiJiGuideManager->nowStep == 1)
        if (plat::TweenPosition* t = sprDownTweenPos.Get()) t->Finish();
    Slide(btnContainerTweenPos, {-180, 0, 0}, {0, 0, 0});
}

void FeiJiMainPanel::RemovePanel() { ShowMainScreen(true); }

void FeiJiMainPanel::OnDestroyed() {
    // The bus callbacks point at this panel, so they are removed before the base class tears it
    // down.
    listeners_.RemoveAll();
    MainAudio(true);
    BasePanel::OnDestroyed();
}
