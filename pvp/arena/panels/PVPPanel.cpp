/*
 * Draws the ranked arena from JjcModel and the player's RoleVo and turns its buttons into requests
 * or further panels. Start binds buttons and bus listeners and then sends JJC_DATA; Show redraws
 * the panel on each answer and sets the deadline that Update counts down. Once the deadline
 * passes, Update sends JJC_DATA again, so the two keep each other going through shuaxinTime,
 * shuaxin and askedFlashTime_. ShowBox and OpenBox test the same claim flag and attack count, so a
 * change to one needs the other.
 */
#include "pvp/arena/panels/PVPPanel.h"

#include <algorithm>

#include "battle/lineup/BuZhenVo.h"
#include "core/DataPool.h"
#include "core/GameEventTypeDefine.h"
#include "core/Opcodes.h"
#include "core/TimeLine.h"
#include "hero/model/HeroModel.h"
#include "hero/model/HeroVo.h"
#include "platform/runtime/Log.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIPanel.h"
#include "platform/widgets/UITexture.h"
#include "pvp/arena/ArenaUi.h"
#include "pvp/arena/model/JjcBuyReport.h"
#include "pvp/arena/model/JjcModel.h"
#include "pvp/arena/model/JjcPacket.h"
#include "pvp/arena/model/JjcRewards.h"
#include "pvp/arena/panels/ArenaTier.h"
#include "shop/activity/DoubleSystem.h"
#include "startup/config/StaticJjcPool.h"
#include "ui/lists/EndlessScrollView.h"
#include "ui/panels/GuideTipPanel.h"
#include "ui/panels/OpenSystemModel.h"
#include "ui/panels/UIManager.h"
#include "ui/panels/args/BoxInfoArgs.h"
#include "ui/panels/args/BuZhenArgs.h"
#include "ui/panels/args/BuyTimeArgs.h"
#include "ui/panels/args/RankingArgs.h"
#include "ui/panels/args/ShopArgs.h"
#include "ui/text/AITool.h"
#include "ui/widgets/ScreenKit.h"

int PVPPanel::lastJiFen = 0;

namespace {

const RoleVo* Role() { return DataPool::instance ? &DataPool::instance->roleVo : nullptr; }

// Points that no tier covers give an empty name, so callers can compare names without a null
// check.
std::string TierName(int32_t jifen) {
    const StaticJjcVo* tier = ArenaTier::Of(jifen);
    return tier ? tier->duanwei : std::string();
}

void Send(int operate) {
    JjcPacket pkt(operate);
    ScreenKit::Send(pkt);
}

} // namespace

void PVPPanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("btnShop", btnShop);
    v.Field("btnBuZhen", btnBuZhen);
    v.Field("btnDuanWei", btnDuanWei);
    v.Field("btnBox", btnBox);
    v.Field("btnFlesh", btnFlesh);
    v.Field("groupAdd", groupAdd);
    v.Field("btnRank", btnRank);
    v.Field("txtJiFen", txtJiFen);
    v.Field("txtZhanLi", txtZhanLi);
    v.Field("txtLianShengJiangLi", txtLianShengJiangLi);
    v.Field("txtLianSheng", txtLianSheng);
    v.Field("txtBattleNum", txtBattleNum);
    v.Field("txtTime", txtTime);
    v.Field("txtFleshTime", txtFleshTime);
    v.Field("txtWin", txtWin);
    v.Field("txtFail", txtFail);
    v.Field("txtRankName", txtRankName);
    v.Field("txtChallengeTime", txtChallengeTime);
    v.Field("imgBox", imgBox);
    v.Field("eftTrans", eftTrans);
    v.Field("imgRank", imgRank);
    v.Field("guideTip29", guideTip29);
    v.Field("guideTip129", guideTip129);
    v.Field("myScroller", myScroller);
}

void PVPPanel::Start() {
    for (const auto& b : {btnBox, btnBuZhen, btnDuanWei, btnFlesh, btnShop, groupAdd, btnRank})
        if (plat::GameObject* go = b.Get()) BindClick(go, "BtnClick", &PVPPanel::BtnClick);
    listeners_.Add(Opcodes::RESPONSE_JJC_DATA, RefCallback(this, &PVPPanel::Show));
    listeners_.Add(Opcodes::RESPONSE_ROLE_INFO, RefCallback(this, &PVPPanel::UpdateTime));
    listeners_.Add(Opcodes::RESPONSE_BUZHEN, RefCallback(this, &PVPPanel::ShowZhanLi));
    listeners_.Add(GameEventTypeDefine::ClickEquipItem, RefCallback(this, &PVPPanel::ClickItem));
    listeners_.Add(GameEventTypeDefine::PVPResultPanelClose, RefCallback(this, &PVPPanel::ClosePVPResultPanel));
    // One bonus per streak length, read by LianShengJiangLi at index streak minus one.
    lianShengArray = {0, 3, 6, 9, 12, 15, 18, 21, 24, 27};
    // The tier name held on opening gives ClosePVPResultPanel something to compare the first
    // battle's result with.
    txtRankNameLast = TierName(ArenaTier::OwnJiFen());
    Send(JjcPacket::JJC_DATA);
}

void PVPPanel::OnDestroyed() {
    listeners_.RemoveAll();
    if (GuideTipPanel* tip = guideTip129.Get()) tip->ClickTip();
    BasePanel::OnDestroyed();
}

// The streak is clamped to the table: 1 gives the first entry, 0, then 2 gives 3, and 10 or more
// stay at 27. A streak below 1, or a call before Start has filled the table, gives 0.
int PVPPanel::LianShengJiangLi(int linkWinTime) const {
    if (linkWinTime < 1 || lianShengArray.empty()) return 0;
    return lianShengArray[size_t(std::min<int>(linkWinTime, int(lianShengArray.size())) - 1)];
}

void PVPPanel::Show(const EventParam&) {
    Dispatch("Show(EventParam)", [&] {
        const JjcModel* m = JjcModel::Current();
        const RoleVo* role = Role();
        // On a first call without data ifShowTime stays false, so Update does not start the
        // countdown.
        if (!m || !role) return;
        if (GuideTipPanel* tip = guideTip29.Get()) tip->CheckActive();
        const OpenSystemModel* open = DataPool::instance->openSystemModel.get();
        if (open && std::count(open->openBtns.begin(), open->openBtns.end(), 29))
            if (GuideTipPanel* tip = guideTip129.Get()) tip->CheckActive();
        // A new answer lifts the block on asking again; askedFlashTime_ still holds back a repeat
        // for the same refresh time.
        shuaxin = false;
        ifShowTime = true;
        if (!m->jjcReward.empty()) ScreenKit::Open(PANEL_ID::PVPSeasonResultPanel);
        // The free refresh falls due 300000 ms, five minutes, after the last one, and Update
        // measures it against the server's clock.
        shuaxinTime = m->lastFlashTime + kFreeRefreshMs;
        ShowBox();

        const StaticJjcVo* tier = ArenaTier::Of(role->jjJifen);
        ScreenKit::Text(txtJiFen, std::to_string(role->jjJifen));
        ShowZhanLi();
        // The 3 shown here goes with the tests for more than 2 attacks in ShowBox and OpenBox;
        // change them together.
        ScreenKit::Text(txtTime, std::to_string(m->todayAttackTimes) + "/3");
        ArenaTier::Draw(tier, imgRank.Get(), txtRankName.Get());
        ScreenKit::Text(txtBattleNum, std::to_string(m->loseTime + m->winTime) + "场");
        ScreenKit::Text(txtWin, "(" + std::to_string(m->winTime) + "胜/" + std::to_string(m->loseTime) + "负)");
        ScreenKit::Text(txtFail, std::to_string(m->loseTime));
        ScreenKit::Text(txtLianSheng, "(" + std::to_string(m->linkWinTime) + "连胜中)");
        UpdateTime();
        ScreenKit::Text(txtLianShengJiangLi, std::to_string(LianShengJiangLi(m->linkWinTime)));

        if (EndlessScrollView* list = myScroller.Get()) {
            // The list keeps its scroll position across refreshes.
            const plat::Vec2 offset = list->panel ? list->panel->clipOffset() : plat::Vec2{};
            // The rows are rebuilt from nothing, so the offset has to be read before Remove and
            // set again after the last AddChild.
            list->Remove();
            for (const auto& vo : m->roleList) list->AddChild(kBarPath, vo);
            list->MoveToOffset(offset);
        }
    });
}

// Needs a current JjcModel, which Show has checked. Both widgets first go back to the plain box,
// since an earlier call may have swapped them. A claimed box is then greyed, three or more attacks
// put eftTrans in place of the image, and fewer leave the box in colour.
void PVPPanel::ShowBox() {
    const JjcModel* m = JjcModel::Current();
    ScreenKit::Show(imgBox, true);
    ScreenKit::Show(eftTrans, false);
    if (m->todayReward) {
        AITool::SetImgGrey(imgBox.Get(), true);
        return;
    }
    AITool::SetImgGrey(imgBox.Get(), false);
    if (m->todayAttackTimes > 2) {
        ScreenKit::Show(eftTrans, true);
        ScreenKit::Show(imgBox, false);
    }
}

void PVPPanel::Update() {
    if (!ifShowTime || !DataPool::instance) return;
    const JjcModel* m = JjcModel::Current();
    const int64_t left = shuaxinTime - DataPool::instance->GetServerTime();
    // Past the deadline left is negative and the label is held at zero. With 299999 ms left, s is
    // 299, shown as 4 minutes and 59 seconds. During the last second the label already reads zero
    // while the request below still waits.
    const int64_t s = left < 1000 ? 0 : left / 1000;
    ScreenKit::Text(txtFleshTime, AITool::SetNumTo2Lenth(int(s / 60)) + "：" + AITool::SetNumTo2Lenth(int(s % 60)));
    // Asks once per refresh time: shuaxin blocks requests until Show runs, and askedFlashTime_
    // blocks them after an answer whose lastFlashTime has not moved. Without these two, every
    // update past the deadline would send a packet.
    if (left <= 0 && !shuaxin && m && m->lastFlashTime != askedFlashTime_) {
        askedFlashTime_ = m->lastFlashTime;
        shuaxin = true;
        Send(JjcPacket::JJC_DATA);
    }
}

void PVPPanel::UpdateTime(const EventParam&) {
    if (const RoleVo* role = Role()) ScreenKit::Text(txtChallengeTime, std::to_string(role->jjcTime) + "/5");
}

// Sums the power of the heroes in the line-up. Ids of 0 or below and heroes the model does not
// know add nothing, and missing data gives 0.
int64_t PVPPanel::GetZhanLi() {
    const DataPool* pool = DataPool::instance;
    if (!pool || !pool->buzhenVo || !pool->heroModel) return 0;
    int64_t sum = 0;
    for (int32_t id : pool->buzhenVo->GetZhenRong(7))
        if (auto hero = id > 0 ? pool->heroModel->GetHero(id) : nullptr) sum += hero->GetZhanLi();
    return sum;
}

void PVPPanel::ShowZhanLi(const EventParam&) { ScreenKit::Text(txtZhanLi, std::to_string(GetZhanLi())); }

void PVPPanel::ClickItem(const EventParam& value) {
    // The pointer form of any_cast gives null instead of throwing when the event carries no int,
    // so such events are ignored.
    const int* v = std::any_cast<int>(&value);
    if (v && *v == 29)
        if (GuideTipPanel* tip = guideTip29.Get()) tip->ClickTip();
}

// Compares the tier label, which Show hands to ArenaTier::Draw, with the remembered name, so the
// sound plays once per change of name.
void PVPPanel::ClosePVPResultPanel(const EventParam&) {
    const std::string now = txtRankName ? txtRankName->text() : std::string();
    if (txtRankNameLast == now) return;
    ScreenKit::Sound("35_RankUpgrade");
    txtRankNameLast = now;
}

void PVPPanel::BtnClick(plat::GameObject* obj) {
    const RoleVo* role = Role();
    if (!obj || !role) return;
    const std::string& name = obj->name();
    if (name == "groupAdd") {
        // At 5 purchases nothing is left to buy; at 2 the dialog below is offered 5 - 2 = 3.
        if (role->buyJjcTimes > kMaxBuy - 1) {
            ScreenKit::Tip("购买次数不足");
            return;
        }
        // The dialog's callback may run after this panel is gone, so it holds a Ref and looks the
        // panel up again.
        plat::Ref<PVPPanel> self(this);
        const bool opened = ScreenKit::Open(BuyTimeArgs{kBuyPrice, kMaxBuy - role->buyJjcTimes, [self](int n) {
                                                   if (PVPPanel* p = self.Get()) p->BuyConfirm(n);
                                               }}) != nullptr;
        if (!opened) plat::Log::Error("PVPPanel: the buy dialog (1118) did not open");
    } else if (name == "btnFlesh") {
        // Checked first, so a player short of diamonds does not get the dialog. The price in the
        // dialog's text is written out and has to follow kRefreshPrice.
        if (role->rmb < kRefreshPrice) {
            ScreenKit::Tip("钻石不足");
            return;
        }
        if (UIManager::instance)
            UIManager::instance->CreateConfirmPanel("是否消耗50钻石立刻刷新？", RefCallback(this, &PVPPanel::ForceFlash), {}, {}, {},
                                                    "提示", "确认", "取消");
    } else if (name == "btnRank") {
        ScreenKit::Open(RankingArgs{4});
    } else if (name == "btnDuanWei") {
        ScreenKit::Open(PANEL_ID::PVPDuanWeiInfoPanel);
    } else if (name == "btnShop") {
        ScreenKit::Open(ShopArgs{4});
    } else if (name == "btnBuZhen") {
        ScreenKit::Open(BuZhenArgs{7});
    } else if (name == "btnBox") {
        OpenBox();
    }
}

void PVPPanel::OpenBox() {
    const JjcModel* m = JjcModel::Current();
    if (!m) return;
    if (m->todayReward) {
        ScreenKit::Tip("今日已领取");
        return;
    }
    if (m->todayAttackTimes > 2) {
        // Only the delayed call sends the claim; without a TimeLine the tap does nothing.
        if (TimeLine* tl = TimeLine::GetInstance())
            tl->AddTimeEvent(TimeLineCall(this, &PVPPanel::SendDailyReward), 0.1f, {}, gameObject());
        return;
    }
    const StaticJjcVo* tier = ArenaTier::Of(ArenaTier::OwnJiFen());
    if (!tier) return;
    // Doubling affects the preview only: the claim that SendDailyReward sends carries no amounts.
    const std::string drops = DoubleSystem::IsOpen(4) ? JjcRewards::Doubled(tier->rcReward) : tier->rcReward;
    ScreenKit::Open(BoxInfoArgs{drops});
}

void PVPPanel::SendDailyReward(const EventParam&) {
    if (TimeLine* tl = TimeLine::GetInstance()) tl->RemoveTimeEvent(TimeLineCall(this, &PVPPanel::SendDailyReward));
    Send(JjcPacket::JJC_DAILY_REWARD);
}

void PVPPanel::ForceFlash(const EventParam&) { Send(JjcPacket::JJC_FORCE_FLASH); }

// Arms JjcBuyReport with the count and the purchases so far before the first packet leaves, then
// sends one packet per challenge: a count of 3 sends three, 0 or less sends none.
void PVPPanel::BuyConfirm(int count) {
    ScreenKit::Sound("19_BuyTimeSuccess");
    const RoleVo* role = Role();
    JjcBuyReport::Arm(count, role ? role->buyJjcTimes : 0);
    for (int i = 0; i < count; ++i) Send(JjcPacket::BUY_JJCTIME);
}
