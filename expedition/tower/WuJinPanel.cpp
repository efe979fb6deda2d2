/*
 * Runs the endless tower screen: the floor list, the sweep, the buff popup and the continuous
 * challenge. Tower messages and updates lead to Draw, which rebuilds the list from the model. The
 * list rows, the floor detail and the continuous challenge all attack through the static
 * SendAttack. StartLianXu stores the number of battles in UIDataModel and raises WuJinLianXu, and
 * UpdateLianXu answers that event by sending the attack.
 */
#include "expedition/tower/WuJinPanel.h"

#include <algorithm>
#include <string>

#include "account/sdk/RedovEdaSDKHelper.h"
#include "account/sdk/TalkingDataManager.h"
#include "campaign/level/FubenModel.h"
#include "core/DataPool.h"
#include "core/EventCenter.h"
#include "core/GameEventTypeDefine.h"
#include "core/UIDataModel.h"
#include "expedition/tower/WuJingModel.h"
#include "expedition/tower/WuJingPacket.h"
#include "ui/panels/args/BuZhenArgs.h"
#include "ui/panels/args/RankingArgs.h"
#include "ui/panels/args/ShopArgs.h"
#include "ui/widgets/ScreenKit.h"
#include "herocraft/rebirth/ZhuanShenModel.h"
#include "platform/runtime/Log.h"
#include "platform/widgets/UIPanel.h"
#include "platform/widgets/UISprite.h"
#include "startup/config/StaticDataPool.h"
#include "startup/config/StaticWuJinPool.h"
#include "startup/config/StaticZhuanShenPool.h"
#include "ui/lists/EndlessScrollView.h"
#include "ui/panels/GuideTipPanel.h"
#include "ui/panels/UIManager.h"

int32_t WuJinPanel::LastBuff = 0;
bool WuJinPanel::Attacking = false;

namespace {

UIDataModel* UiData() { return DataPool::instance ? DataPool::instance->uiData.get() : nullptr; }

void Raise(int id, const EventParam& arg = {}) {
    if (EventCenter::instance) EventCenter::instance->CallEvent(id, arg);
}

int GuaJiLevel() {
    const DataPool* pool = DataPool::instance;
    // Without a model the level is 0, which LianXuCount places in its lowest step of 10 battles.
    return pool && pool->fubenModel ? pool->fubenModel->guajiLevel : 0;
}

int ZhuanShen() {
    const DataPool* pool = DataPool::instance;
    // Zero makes LianXuCount go by guajiLevel instead of a rebirth row.
    return pool && pool->zhuanShenModel ? pool->zhuanShenModel->zhuanshen : 0;
}

} // namespace

void WuJinPanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("scroller", scroller);
    v.Field("txtSaoDang", txtSaoDang);
    v.Field("txtBuff", txtBuff);
    v.Field("btnSaoDang", btnSaoDang);
    v.Field("saodangPt", saodangPt);
    v.Field("btnBuZhen", btnBuZhen);
    v.Field("btnShop", btnShop);
    v.Field("btnRank", btnRank);
    v.Field("btnBuff", btnBuff);
    v.Field("groupBuff", groupBuff);
    v.Field("btnLianXuTiaoZhan", btnLianXuTiaoZhan);
    v.Field("btnLianXuTiaoZhanCancel", btnLianXuTiaoZhanCancel);
    v.Field("guideTip128", guideTip128);
}

void WuJinPanel::Start() {
    BasePanel::Start();
    // groupBuff is bound like a button because a tap on the open popup closes it.
    for (auto* b : {&btnSaoDang, &btnBuZhen, &btnShop, &btnRank, &btnBuff, &groupBuff, &btnLianXuTiaoZhan,
                    &btnLianXuTiaoZhanCancel})
        BindClick(b->Get(), "BtnClick", &WuJinPanel::BtnClick);
    listeners_.Add(WuJingModel::kPd, RefCallback(this, &WuJinPanel::Draw));
    listeners_.Add(GameEventTypeDefine::Update_WUJING, RefCallback(this, &WuJinPanel::OnUpdateWuJing));
    listeners_.Add(GameEventTypeDefine::WuJinLianXu, RefCallback(this, &WuJinPanel::UpdateLianXu));
    ScreenKit::Show(btnLianXuTiaoZhan, true);
    Draw();
    ScreenKit::Show(groupBuff, false);
    if (GuideTipPanel* tip = guideTip128.Get()) tip->CheckActive();
}

void WuJinPanel::OnUpdateWuJing(const EventParam&) {
    // The floor detail may send its next challenge once this update has come.
    Attacking = false;
    Draw();
}

void WuJinPanel::Draw(const EventParam&) {
    const WuJingModel* m = WuJingModel::Current();
    EndlessScrollView* list = scroller.Get();
    const StaticDataPool* tables = StaticDataPool::instance;
    if (!m || !list) return;
    const int32_t level = m->level;
    // Level 10 lists floors 5 to 14. Level 3 lists 1 to 7, as max keeps the first floor from
    // falling below 1.
    const int32_t first = std::max(level - 6, 0) + 1;
    const int32_t last = level + 4;
    plat::UIPanel* clip = list->panel.Get();
    // The scroll position is read before the list is emptied, so that it can be put back after the
    // rebuild.
    const plat::Vec2 kept = clip ? clip->clipOffset() : plat::Vec2{};
    list->Remove();
    for (int32_t f = first; f <= last; ++f) {
        // Floors without a table row are left out, which ends the list at the top of the tower.
        const StaticWuJinVo* row = tables && tables->staticWuJinPool ? tables->staticWuJinPool->GetStaticDataVo(f) : nullptr;
        if (row) list->AddChild(f % 2 == 1 ? kBarRight : kBarLeft, row);
    }
    list->Init();
    if (ifScroll) {
        list->MoveToEnd();
        // Only levels 0 to 2 get here, with 4 to 6 floors in the range.
        if (last - first + 1 <= 6) {
            // A short list sits lower, so that the next floor is not left at the top.
            if (clip) clip->SetClipOffset({0, 100});
            plat::Vec3 p = list->gameObject()->localPosition();
            list->gameObject()->SetLocalPosition({p.x, p.y - 100, p.z});
        }
    } else {
        list->MoveToOffset(kept);
    }
    // ifScroll holds for one draw. ConfirmSaoDang clears it so that the next draw keeps the
    // player's place, and later draws jump to the end again.
    ifScroll = true;

    ScreenKit::Text(txtSaoDang, "可扫荡至" + std::to_string(level) + "关");
    // At level 0 no floor has been cleared, so there is nothing to sweep even with sweeps left.
    const bool canSweep = level != 0 && m->saodangTime > 0;
    ScreenKit::Clickable(btnSaoDang.Get(), canSweep);
    if (plat::GameObject* b = btnSaoDang.Get())
        if (auto* s = b->GetComponent<plat::UISprite>()) s->SetColor(canSweep ? plat::Color(1, 1, 1, 1) : plat::Color(0, 0, 0, 1));
    ScreenKit::Show(saodangPt, canSweep);
}

void WuJinPanel::BtnClick(plat::GameObject* go) {
    if (!go) return;
    const std::string& n = go->name();
    const WuJingModel* m = WuJingModel::Current();
    UIManager* ui = UIManager::instance;
    if (n == "btnBuZhen") {
        ScreenKit::Open(BuZhenArgs{kBuZhenSystem});
    } else if (n == "btnShop") {
        ScreenKit::Open(ShopArgs{kShopTab});
    } else if (n == "btnRank") {
        ScreenKit::Open(RankingArgs{kRankTab});
    } else if (n == "btnBuff") {
        ScreenKit::Text(txtBuff, std::to_string(m ? m->jianBuff : 0) + "%");
        ScreenKit::Show(groupBuff, true);
    } else if (n == "groupBuff") {
        ScreenKit::Show(groupBuff, false);
    } else if (n == "btnSaoDang") {
        // This check repeats the one in Draw at the moment of the click. The request itself leaves
        // from ConfirmSaoDang, after the player agrees.
        if (!m || m->saodangTime < 1) {
            ScreenKit::Tip("剩余扫荡次数不足");
            return;
        }
        if (ui)
            ui->CreateConfirmPanel("是否开始扫荡？", RefCallback(this, &WuJinPanel::ConfirmSaoDang), {}, {}, {}, "提示", "确认",
                                   "取消");
    } else if (n == "btnLianXuTiaoZhan") {
        StartLianXu();
    } else if (n == "btnLianXuTiaoZhanCancel") {
        // The count is zeroed before the event goes out, so a listener that reads it finds the
        // challenge over.
        if (UIDataModel* d = UiData()) d->wujinTiaoZhan10 = 0;
        ScreenKit::Show(btnLianXuTiaoZhan, true);
        // The payload false takes UpdateLianXu to its else branch, which shows the start button
        // and sends nothing.
        Raise(GameEventTypeDefine::WuJinLianXu, false);
        ScreenKit::Tip("结束连续挑战");
    }
}

void WuJinPanel::ConfirmSaoDang(const EventParam&) {
    ScreenKit::Sound("25_ContinuousChallenge");
    WuJingPacket pkt;
    pkt.operate = WuJingPacket::Operate_SaoDang;
    ScreenKit::Send(pkt);
    ifScroll = false;
}

bool WuJinPanel::DailyLimitReached() {
    const WuJingModel* m = WuJingModel::Current();
    // 299 challenges still pass and 300 stop. Callers use the result to give up, and since a true
    // result also shows the tips, they add no message of their own.
    if (!m || m->attackTime < WuJingModel::kDailyAttacks) return false;
    ScreenKit::Tip("小肝怡情，大肝伤身，今日相同关卡挑战次数已用完");
    ScreenKit::Tip("次日0点重置300次相同关卡挑战次数。");
    return true;
}

void WuJinPanel::SendAttack(int32_t quest) {
    WuJingPacket pkt;
    pkt.operate = WuJingPacket::Operate_Attack;
    ScreenKit::Send(pkt);
    const WuJingModel* m = WuJingModel::Current();
    // The value is copied now because a later tower message may change the model's buff before the
    // battle is shown.
    LastBuff = m ? m->jianBuff : 0;
    const std::string q = std::to_string(quest);
    if (TalkingDataManager::instance) TalkingDataManager::instance->BeginQuest("无尽" + q);
    if (RedovEdaSDKHelper* sdk = RedovEdaSDKHelper::Instance) {
        // The fields stay in the helper after the report, so the unused ones are cleared to drop
        // what an earlier battle left there.
        sdk->lastBattleLog = "无尽";
        sdk->lastBattleLogParam1 = q;
        sdk->lastBattleLogParam2.clear();
        sdk->lastBattleLogParam3.clear();
        sdk->lastBattleLogParam4.clear();
        sdk->ReportQuest(sdk->lastBattleLog, sdk->lastBattleLogParam1, "", "A", "", "");
    }
}

int WuJinPanel::LianXuCount(int32_t attackTime, int guajiLevel, int zhuanshen, const StaticZhuanShenVo* row) {
    // A reborn player gets the row's number as it stands, without the daily cap applied below.
    if (zhuanshen >= 1) {
        if (!row) {
            plat::Log::Error("WuJinPanel: no rebirth row " + std::to_string(zhuanshen) + " for the continuous challenge");
            return -1;
        }
        return row->lianxuNum;
    }
    int n = guajiLevel <= 1000 ? 10 : guajiLevel <= 2000 ? 20 : 30;
    // Cuts the series to what the day still allows. With 285 used and a step of 20, 305 is over
    // 299, so 15 remain.
    if (attackTime + n > WuJingModel::kDailyAttacks - 1) n = WuJingModel::kDailyAttacks - attackTime;
    return n;
}

void WuJinPanel::StartLianXu() {
    const WuJingModel* m = WuJingModel::Current();
    UIDataModel* d = UiData();
    // The limit is tested last because it shows tips, which should not appear when the challenge
    // cannot start for want of data.
    if (!m || !d || DailyLimitReached()) return;
    const int zhuanshen = ZhuanShen();
    const StaticDataPool* tables = StaticDataPool::instance;
    const StaticZhuanShenVo* row =
        zhuanshen >= 1 && tables && tables->staticZhuanShenPool ? tables->staticZhuanShenPool->GetStaticDataVo(zhuanshen) : nullptr;
    const int n = LianXuCount(m->attackTime, GuaJiLevel(), zhuanshen, row);
    // Covers both the -1 of a missing rebirth row and a count of zero.
    if (n < 1) return;
    // Stored before the event is raised, so that listeners already find the new count.
    d->wujinTiaoZhan10 = n;
    ScreenKit::Sound("25_ContinuousChallenge");
    ScreenKit::Show(btnLianXuTiaoZhan, false);
    // The payload true makes UpdateLianXu send the first attack; this method sends none itself.
    Raise(GameEventTypeDefine::WuJinLianXu, true);
    ScreenKit::Tip("开始连续挑战");
    Raise(GameEventTypeDefine::WuJinInfoDestroy);
    if (GuideTipPanel* tip = guideTip128.Get()) tip->ClickTip();
}

void WuJinPanel::UpdateLianXu(const EventParam& p) {
    // any_cast gives null when the payload is not a bool, and that counts as a stop.
    const bool* next = std::any_cast<bool>(&p);
    if (next && *next) {
        ScreenKit::Show(btnLianXuTiaoZhan, false);
        const WuJingModel* m = WuJingModel::Current();
        SendAttack(m ? m->level : 0);
    } else {
        ScreenKit::Show(btnLianXuTiaoZhan, true);
    }
}
