/*
 * Runs the points race of the blood arena and switches between it and the betting bracket. A
 * battle passes through several steps: Battle checks the refusals and starts the icon tween, the
 * tween's end calls OnMoveEnd, and that schedules OnCallBattle, which sends the request. ShowView
 * puts the panel back to its idle look from XueZhanModel, while StopMatching breaks the chain off.
 * With the auto box ticked, kAutoBattleEvent starts the next round through AutoBattle. Week and
 * day rules work on server time in the UTC+8 calendar.
 */
#include "pvp/arena/panels/XueZhanJJCPanel.h"

#include <algorithm>
#include <cctype>

#include "account/sdk/RedovEdaSDKHelper.h"
#include "account/sdk/TalkingDataManager.h"
#include "core/DataPool.h"
#include "core/MyDateTime.h"
#include "core/TimeLine.h"
#include "core/UIDataModel.h"
#include "core/localStorage.h"
#include "hero/model/HeroModel.h"
#include "hero/model/HeroVo.h"
#include "herocraft/growth/ShengJiSelectHero.h"
#include "platform/runtime/BoxCollider.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/Runtime.h"
#include "platform/templates/TemplateCache.h"
#include "platform/widgets/TweenPosition.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "pvp/arena/ArenaUi.h"
#include "pvp/arena/knockout/XueZhanYaZhuCell.h"
#include "pvp/arena/knockout/XueZhanYaZhuPanel.h"
#include "pvp/arena/model/XueZhanEmailModel.h"
#include "pvp/arena/model/XueZhanEmailPacket.h"
#include "pvp/arena/model/XueZhanModel.h"
#include "pvp/arena/model/XueZhanPacket.h"
#include "pvp/lineup/PvpBuZhenHooks.h"
#include "shop/activity/DoubleSystem.h"
#include "startup/BundleResManager.h"
#include "startup/config/StaticDataPool.h"
#include "startup/config/StaticHeroPool.h"
#include "ui/panels/UIManager.h"
#include "ui/panels/args/BoxInfoArgs.h"
#include "ui/panels/args/RankingArgs.h"
#include "ui/rewards/IconScrollCell.h"
#include "ui/text/AITool.h"
#include "ui/widgets/ScreenKit.h"
#include "ui/widgets/SelectGroup.h"
#include "ui/widgets/SelfCheckBox.h"

// Written by OnCallBattle as the battle request goes out, so it holds the points from before that
// battle.
int XueZhanJJCPanel::lastJiFen = 0;
int XueZhanJJCPanel::NowBattleType = 1;

namespace {

constexpr int64_t kDayMs = 86400000LL;

// C++ division cuts towards zero, while this rounds down, so that times before the epoch fall on
// the earlier second or day: FloorDiv(-1, 1000) is -1, not 0. The divisor must not be zero.
int64_t FloorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }
MyDateTime Calendar(int64_t ms) { return MyDateTime(FloorDiv(ms, 1000), 8); }

XueZhanModel* Model() { return DataPool::instance ? DataPool::instance->xueZhanModel.get() : nullptr; }

// Compares with the start of the betting window that UpdateRedPoint uses for round 32. From then
// on the zone offer and the daily box marker stop.
bool FridayPassed(int64_t now) { return now >= XueZhanYaZhuPanel::getTargetTime(32, 1, now); }

// A stored time that is not a decimal integer, or lies beyond the calendar's last day, counts as
// the epoch: the offer and the notice come back rather than never.
int64_t StoredTime(const std::string& text, const char* key) {
    // An empty text is the ordinary case of nothing stored yet, so it gives the epoch without an
    // error in the log. It also has to be ruled out before text[0] is read below.
    if (text.empty()) return 0;
    const bool digits = std::all_of(text.begin() + (text[0] == '-' ? 1 : 0), text.end(),
                                    [](unsigned char c) { return std::isdigit(c) != 0; });
    // The order of these tests matters. The digit, length and lone minus checks come before stoll,
    // which would throw on text that is no number or is out of range; 18 characters always fit in
    // 64 bits.
    if (!digits || text.size() > 18 || text == "-" || std::stoll(text) / 1000 > MyDateTime::kLastDaySeconds) {
        plat::Log::Error(std::string("XueZhanJJCPanel: stored ") + key + " is not a time: " + text);
        return 0;
    }
    return std::stoll(text);
}

// The Sunday before the week of `ms`, as a UTC+8 midnight in ms.
int64_t SundayBefore(int64_t ms) {
    const int64_t zone = 8 * 3600000LL;
    // Shifting by eight hours before rounding down and back afterwards gives midnight in UTC+8
    // instead of UTC.
    const int64_t midnight = FloorDiv(ms + zone, kDayMs) * kDayMs - zone;
    // dayOfWeek runs from 1 for Monday to 7 for Sunday, so Wednesday goes back three days and
    // Sunday a full seven. Monday to Sunday therefore share one result, which is what OfferWeekDue
    // and SameWeek rely on.
    return midnight - Calendar(ms).dayOfWeek() * kDayMs;
}

// The role id in front keeps the stored times of several roles on one device apart.
std::string RoleKey(const char* key) {
    return (DataPool::instance ? DataPool::instance->roleVo.roleId : std::string()) + key;
}

// nowState matters for CHANGE_STATE, where 1 asks for the blood zone and 0 for the protected one;
// the other requests leave it at 0.
void Send(int operate, int nowState = 0) {
    XueZhanPacket pkt;
    pkt.operate = operate;
    pkt.nowState = nowState;
    ScreenKit::Send(pkt);
}

void ToBloodZone(const EventParam&) { Send(XueZhanPacket::CHANGE_STATE, 1); }
void ToProtectedZone(const EventParam&) { Send(XueZhanPacket::CHANGE_STATE, 0); }

void Confirm(const std::string& text, CallBackFunctionWithObject ok) {
    if (UIManager::instance) UIManager::instance->CreateConfirmPanel(text, ok, {}, {}, {}, "提示", "确认", "取消");
}

// Looks in the player's own heroes first and then among the assists. The pointer is borrowed from
// whichever holds the hero, so use it at once and do not keep it. Null means that neither knows
// the id.
HeroVo* PreviewHero(int32_t id) {
    const DataPool* pool = DataPool::instance;
    if (auto hero = pool && pool->heroModel ? pool->heroModel->GetHero(id) : nullptr) return hero.get();
    // A hero lent out as an assist stands in no hero list; its assist record holds it.
    if (auto lent = PvpBuZhenHooks::ZhuZhanHero(id)) return lent.get();
    plat::Log::Info("XueZhanJJCPanel: hero " + std::to_string(id) + " is neither the player's own nor assisting; slot left empty");
    return nullptr;
}

void ShowSlots(const std::vector<plat::Ref<ShengJiSelectHero>>& slots, const std::vector<int32_t>& ids, const char* row) {
    // Surplus heroes are logged and not shown; the loop below is bounded by the slots.
    if (ids.size() > slots.size())
        plat::Log::Error(std::string("XueZhanJJCPanel: ") + row + " has " + std::to_string(ids.size()) + " heroes, " +
                         std::to_string(slots.size()) + " slots");
    // Walks the slots rather than the ids, so a slot without a hero is hidden again after a
    // line-up shrinks. An id of 0 or below counts as an empty place.
    for (size_t i = 0; i < slots.size(); ++i) {
        ShengJiSelectHero* slot = slots[i].Get();
        if (!slot) continue;
        HeroVo* hero = i < ids.size() && ids[i] > 0 ? PreviewHero(ids[i]) : nullptr;
        slot->gameObject()->SetActive(hero != nullptr);
        if (hero) slot->Create(hero, false);
    }
}

} // namespace

// Returns the reason why no battle can start now, or an empty string when one can. The first rule
// that applies supplies the text: the weekend stop, then the nightly break, then the battles left.
std::string XueZhanJJCPanel::BattleRefusal(int64_t nowMs, int32_t battleTime) {
    const MyDateTime t = Calendar(nowMs);
    const int day = t.dayOfWeek();
    // Friday 14:59 still passes, while Friday 15:00 up to the end of Sunday is refused.
    if ((day == 5 && t.Hour() >= 15) || day == 6 || day == 7) return "积分赛时间截至周五15：00，当前时间已过";
    // The break spans midnight, so it needs two tests: 23:50 to 23:59 and 00:00 to 00:09. At 00:10
    // battles are open again.
    if ((t.Hour() == 23 && t._minute >= 50) || (t.Hour() == 0 && t._minute < 10))
        return "血战竞技场当前在休战期，24：10分后可以进行血战";
    if (battleTime <= 0) return "挑战次数不足";
    return {};
}

// One win and two losses give "33.3%". The sum is widened before adding so that it cannot
// overflow, and no battles at all give "0.0%" instead of a division by zero.
std::string XueZhanJJCPanel::WinRateText(int32_t winTime, int32_t loseTime) {
    const int64_t all = int64_t(winTime) + loseTime;
    if (all <= 0) return "0.0%";
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.1f%%", 100.0 * winTime / double(all));
    return buf;
}

// Counts calendar weeks, not elapsed time, by moving both times back to their Sunday first. An
// empty or unreadable stored time counts as the epoch, so the offer is due.
bool XueZhanJJCPanel::OfferWeekDue(const std::string& stored, int64_t nowMs) {
    return SundayBefore(nowMs) - SundayBefore(StoredTime(stored, "lastXueZhanTime")) >= kWeekMs;
}

// A time stored on Monday still matches on the Sunday that follows, but not on the Monday after
// it.
bool XueZhanJJCPanel::SameWeek(const std::string& stored, int64_t nowMs) {
    return SundayBefore(StoredTime(stored, "xuezhantipTime")) == SundayBefore(nowMs);
}

// Within kFreeEditMs of kaifuTime the line-up can be edited on any day; after that only on days 1
// to 3, Monday to Wednesday. Both times have to be in milliseconds. An empty result means editing
// is allowed.
std::string XueZhanJJCPanel::EditRefusal(int64_t nowMs, int64_t kaifuTime) {
    if (nowMs - kaifuTime < kFreeEditMs) return {};
    const int day = Calendar(nowMs).dayOfWeek();
    return day >= 1 && day <= 3 ? std::string() : "仅每周一、二、三可编辑阵容";
}

// Entries are type, key and count, separated by #. The doubled text is written out, not computed,
// so a change to one count needs its double changed too: 360000 and 720000, 600 and 1200, 1300 and
// 2600.
std::string XueZhanJJCPanel::BoxPreview(bool doubled) {
    return doubled ? "1|0|720000#4|0|1200#18|0|2600" : "1|0|360000#4|0|600#18|0|1300";
}

void XueZhanJJCPanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("groupJiFen", groupJiFen);
    v.Field("groupJiFen2", groupJiFen2);
    v.Field("group32", group32);
    v.Field("groupJuZhong", groupJuZhong);
    v.Field("juzhongBg", juzhongBg);
    v.Field("topPoint", topPoint);
    v.Field("btmPoint", btmPoint);
    v.Field("btnEdit", btnEdit);
    v.Field("btnRule", btnRule);
    v.Field("btnQuanMinRule", btnQuanMinRule);
    v.Field("btnBattle", btnBattle);
    v.Field("btnBox", btnBox);
    v.Field("imgBox", imgBox);
    v.Field("eftTrans", eftTrans);
    v.Field("btnRanking", btnRanking);
    v.Field("txtBattle", txtBattle);
    v.Field("txtTime", txtTime);
    v.Field("txtBattleNum", txtBattleNum);
    v.Field("txtWinNum", txtWinNum);
    v.Field("txtJiFen", txtJiFen);
    v.Field("txtLianShengAdd", txtLianShengAdd);
    v.Field("txtLianShengNum", txtLianShengNum);
    v.Field("txtWinRate", txtWinRate);
    v.Field("txtRewardTime", txtRewardTime);
    v.Field("txtZhanLi0", txtZhanLi0);
    v.Field("txtZhanLi1", txtZhanLi1);
    v.Field("txtZhanLi2", txtZhanLi2);
    v.Field("txtPiPeiJiFen", txtPiPeiJiFen);
    v.Field("jifenpt0", jifenpt0);
    v.Field("jifenpt1", jifenpt1);
    v.Field("pt320", pt320);
    v.Field("pt321", pt321);
    v.Field("groupBaoHu", groupBaoHu);
    v.Field("groupXueZhan", groupXueZhan);
    v.Field("groupXueZhanLianSheng", groupXueZhanLianSheng);
    v.Field("bgXueZhanBaoHu", bgXueZhanBaoHu);
    v.Field("bgXueZhanLianSheng", bgXueZhanLianSheng);
    v.Field("imgBaoHu", imgBaoHu);
    v.Field("imgXueZhan", imgXueZhan);
    v.Field("checkAutoBattle", checkAutoBattle);
    v.Field("radioGroup", radioGroup);
    v.Field("s0", s0);
    v.Field("s1", s1);
    v.Field("iconScroller", iconScroller);
    v.Field("imgPiPeiBg", imgPiPeiBg);
    v.Field("tw", tw);
    v.Field("herosShouFa", herosShouFa);
    v.Field("herosQianPai", herosQianPai);
    v.Field("herosHouPai", herosHouPai);
    v.Field("xueZhanYaZhuCell", xueZhanYaZhuCell);
}

// Fits the middle section between topPoint and btmPoint. It does nothing unless both are set.
void XueZhanJJCPanel::Layout() {
    plat::GameObject* top = topPoint.Get();
    plat::GameObject* btm = btmPoint.Get();
    if (!top || !btm) return;
    auto parentY = [](plat::GameObject* go) { return go->parent() ? go->parent()->localPosition().y : 0.f; };
    // The parents' heights are added because the two points may hang under different parents. With
    // the top at 200, the bottom at -400 and both parents at 0, h is 600.
    const float h = (top->localPosition().y + parentY(top)) - (btm->localPosition().y + parentY(btm));
    if (plat::GameObject* bg = juzhongBg.Get())
        if (auto* s = bg->GetComponent<plat::UISprite>()) s->SetHeight(int(h));
    if (plat::GameObject* g = groupJuZhong.Get()) {
        const float jifenY = groupJiFen ? groupJiFen->localPosition().y : 0.f;
        // Half the height below the top point is the section's centre, taken relative to
        // groupJiFen: 200 - 0 - 300 = -100 for the numbers above.
        g->SetLocalPosition({0, top->localPosition().y - jifenY - h / 2, 0});
    }
}

void XueZhanJJCPanel::Start() {
    Layout();
    ScreenKit::Show(groupJiFen, true);
    ScreenKit::Show(groupJiFen2, true);
    if (xueZhanYaZhuCell) xueZhanYaZhuCell->gameObject()->SetActive(false);
    ScreenKit::Show(group32, false);
    // The flag lives in DataPool and outlasts this panel, so it is cleared on opening; OnChange
    // sets it again.
    if (DataPool::instance) DataPool::instance->xuezhanAutoBattle = false;
    // Has to be filled before ShowView can run, as ShowView indexes it without testing for an
    // empty table. That includes a run through TabChange, should setting the tab index below call
    // it.
    lianShengArray = {0, 15, 30, 45, 60, 75, 90, 105, 120, 135};
    if (SelectGroup* g = radioGroup.Get()) {
        g->callBack = CallBackFunctionWithInt(this, &XueZhanJJCPanel::TabChange);
        g->SetIndex(0);
    }
    if (SelfCheckBox* box = checkAutoBattle.Get()) box->callback = CallBackFunctionWithInt(this, &XueZhanJJCPanel::OnChange);
    for (const auto& b : {btnBattle, btnBox, btnEdit, btnRanking, btnRule, btnQuanMinRule, imgXueZhan, imgBaoHu})
        if (plat::GameObject* go = b.Get()) BindClick(go, "BtnClick", &XueZhanJJCPanel::BtnClick);
    // The slots only preview the line-up, so the colliders found under them are switched off and
    // the heroes take no taps.
    for (const auto* row : {&herosShouFa, &herosQianPai, &herosHouPai})
        for (const auto& slot : *row)
            if (slot)
                for (auto* box : slot->gameObject()->GetComponentsInChildren<plat::BoxCollider>(true)) box->SetEnabled(false);
    listeners_.Add(XueZhanModel::kPd, RefCallback(this, &XueZhanJJCPanel::OnRace));
    listeners_.Add(XueZhanModel::kPdBuZhen, RefCallback(this, &XueZhanJJCPanel::UpdateBuZhen));
    listeners_.Add(XueZhanModel::kPdBiWu, RefCallback(this, &XueZhanJJCPanel::UpdateRedPoint));
    listeners_.Add(XueZhanModel::kPdEmail, RefCallback(this, &XueZhanJJCPanel::UpdateRedPoint));
    listeners_.Add(kAutoBattleEvent, RefCallback(this, &XueZhanJJCPanel::AutoBattle));
    // Draws at once from what the model already holds; the listeners above redraw when it changes.
    ShowView();
    UpdateBuZhen();
    UpdateRedPoint();
    // Asks for the bracket mails, whose unclaimed rewards decide the bracket marker in
    // UpdateRedPoint.
    XueZhanEmailPacket mail;
    mail.operate = XueZhanEmailPacket::GETALLDATA;
    ScreenKit::Send(mail);
    // The tween's callback goes through a Ref, so a finish that arrives after the panel is gone
    // does nothing.
    plat::Ref<XueZhanJJCPanel> self(this);
    if (plat::TweenPosition* t = tw.Get()) t->AddOnFinished([self] {
            if (XueZhanJJCPanel* p = self.Get()) p->OnMoveEnd();
        }, plat::ObjRef(gameObject()));
    CheckTip();
}

// Also takes back a scheduled OnCallBattle, so closing the panel between the end of the tween and
// the request cancels the battle.
void XueZhanJJCPanel::OnDestroyed() {
    listeners_.RemoveAll();
    if (TimeLine* tl = TimeLine::GetInstance()) tl->RemoveTimeEvent(TimeLineCall(this, &XueZhanJJCPanel::OnCallBattle));
    BasePanel::OnDestroyed();
}

void XueZhanJJCPanel::OnRace(const EventParam&) {
    ShowView();
    UpdateRedPoint();
}

// Battle locks these buttons and ShowView unlocks them. The auto battle box is not among them, so
// the player can still call off matching while it runs.
void XueZhanJJCPanel::SetButtonsEnabled(bool on) {
    for (const auto& b : {btnEdit, btnBattle, btnRule, btnRanking, btnBox, s0, s1}) ScreenKit::Clickable(b, on);
}

// Clears the matching display and unlocks the buttons first, then fills in the numbers. Without a
// model it changes nothing.
void XueZhanJJCPanel::ShowView(const EventParam&) {
    Dispatch("ShowView", [&] {
        const XueZhanModel* m = Model();
        if (!m) return;
        ScreenKit::Text(txtBattle, "开始匹配");
        ScreenKit::Show(imgPiPeiBg, false);
        if (txtPiPeiJiFen) txtPiPeiJiFen->gameObject()->SetActive(false);
        ScreenKit::Show(iconScroller, false);
        SetButtonsEnabled(true);

        ScreenKit::Text(txtBattleNum, std::to_string(m->winTime + m->loseTime));
        ScreenKit::Text(txtLianShengNum, std::to_string(m->linkWinTime));
        ScreenKit::Text(txtTime, "(" + std::to_string(m->battleTime) + "/10)");
        ScreenKit::Text(txtWinNum, std::to_string(m->winTime) + "/" + std::to_string(m->loseTime));
        ScreenKit::Text(txtJiFen, std::to_string(m->jifen));
        ScreenKit::Text(txtWinRate, WinRateText(m->winTime, m->loseTime));

        // Both conditions are needed: a player whose points have fallen below the limit gets the
        // protected look even if nowState still names the blood zone.
        const bool blood = m->jifen >= kBloodZoneJiFen && m->nowState != 0;
        ScreenKit::Show(groupBaoHu, !blood);
        ScreenKit::Show(bgXueZhanBaoHu, !blood);
        ScreenKit::Show(groupXueZhan, blood);
        ScreenKit::Show(groupXueZhanLianSheng, blood);
        ScreenKit::Show(bgXueZhanLianSheng, blood);
        int mode = blood ? 2 : 1;
        // After FridayPassed enough points alone choose mode 2 for the two zone images, whatever
        // nowState says; the groups above keep following blood.
        if (m->jifen >= kBloodZoneJiFen && FridayPassed(DataPool::ServerNow())) mode = 2;
        ChangeSelfAkt(mode);

        // A streak of 1 gives 0, 2 gives 15, and 10 or more stay at 135. The 10 is the length of
        // lianShengArray, so the two have to change together.
        const int add = m->linkWinTime < 1 ? 0 : lianShengArray[size_t(std::min(m->linkWinTime, 10) - 1)];
        ScreenKit::Text(txtLianShengAdd, std::to_string(add));

        ScreenKit::Show(imgBox, true);
        ScreenKit::Show(eftTrans, false);
        ScreenKit::Text(txtRewardTime, std::to_string(m->todayAttackTimes) + "/5");
        AITool::SetImgGrey(imgBox.Get(), m->todayReward);
        // Five attacks make the reward claimable, and eftTrans then takes the place of the box
        // image. BtnClick uses the same limit for the claim.
        if (!m->todayReward && m->todayAttackTimes > 4) {
            ScreenKit::Show(imgBox, false);
            ScreenKit::Show(eftTrans, true);
        }
    });
}

// In mode 1 only imgXueZhan takes taps and in mode 2 only imgBaoHu, so the image of the zone the
// player is not in is the one that switches. The one that can be tapped is drawn half transparent.
void XueZhanJJCPanel::ChangeSelfAkt(int mode) {
    auto look = [](const plat::Ref<plat::GameObject>& ref, bool clickable, float alpha, bool black) {
        plat::GameObject* go = ref.Get();
        if (!go) return;
        AITool::SetImgGrey(go, black);
        if (auto* s = go->GetComponent<plat::UISprite>()) s->SetAlpha(alpha);
        ScreenKit::Clickable(ref, clickable);
    };
    look(imgXueZhan, mode == 1, mode == 1 ? 0.5f : 1.f, mode == 3);
    look(imgBaoHu, mode == 2, mode == 2 ? 0.5f : 1.f, mode == 3);
}

void XueZhanJJCPanel::UpdateBuZhen(const EventParam&) {
    const XueZhanModel* m = Model();
    if (!m) return;
    ShowSlots(herosShouFa, m->zhenrong, "zhenrong");
    ShowSlots(herosQianPai, m->qianpai, "qianpai");
    ShowSlots(herosHouPai, m->houpai, "houpai");
    // The three power values come ready from the model and are not summed from the heroes shown.
    ScreenKit::Text(txtZhanLi0, std::to_string(m->zhenrongZl));
    ScreenKit::Text(txtZhanLi1, std::to_string(m->qianpaiZl));
    ScreenKit::Text(txtZhanLi2, std::to_string(m->houpaiZl));
}

void XueZhanJJCPanel::UpdateRedPoint(const EventParam&) {
    // All markers start hidden, so whatever no longer holds disappears, and a missing model leaves
    // none showing.
    for (const auto& p : {pt320, pt321, jifenpt0, jifenpt1}) ScreenKit::Show(p, false);
    const DataPool* pool = DataPool::instance;
    const XueZhanModel* m = Model();
    if (!pool || !m) return;
    bool bracket = false;
    // A mail with a reward not yet taken is enough to mark the bracket tab, whatever the betting
    // below finds.
    if (const XueZhanEmailModel* box = pool->xueZhanEmail.get())
        for (const auto& mail : box->cells)
            if (mail && !mail->reward.empty() && !mail->getReward) bracket = true;
    const int64_t now = DataPool::ServerNow();
    // This marker reminds the player of battles still missing for the daily box: it goes once five
    // are fought, the reward is taken or FridayPassed holds.
    if (!FridayPassed(now) && !m->todayReward && m->todayAttackTimes <= 4) {
        ScreenKit::Show(jifenpt0, true);
        ScreenKit::Show(jifenpt1, true);
    }
    int round = 0;
    bool staked = false;
    auto anyStake = [](const XueZhanModel::Bouts& list) {
        return std::any_of(list.begin(), list.end(), [](const auto& b) { return b && b->ya1 + b->ya2 != 0; });
    };
    // Looks for the latest round that has bouts. The final is tested first, then 4, 8, 16 and 32,
    // and the first list with entries wins: with bouts in both 8 and 16, only the stakes of 8
    // count.
    if (m->biwu2 && m->biwu2->index != 0) {
        round = 2;
        staked = m->biwu2->ya1 + m->biwu2->ya2 != 0;
    } else {
        for (int r : {4, 8, 16, 32})
            if (const auto* list = m->Round(r); list && !list->empty()) {
                round = r;
                staked = anyStake(*list);
                break;
            }
    }
    // The marker calls for a bet, so it needs a round without a stake from the player and a time
    // strictly inside that round's window.
    if (round != 0 && !staked && XueZhanYaZhuPanel::getTargetTime(round, 1, now) < now &&
        now < XueZhanYaZhuPanel::getTargetTime(round, 2, now))
        bracket = true;
    ScreenKit::Show(pt320, bracket);
    ScreenKit::Show(pt321, bracket);
}

// Tab 0 is the points race; the others show the bracket cell in place of it. Tab 2 also brings up
// btnQuanMinRule and passes 1 to the cell, where the remaining tabs pass 0.
void XueZhanJJCPanel::TabChange(int value) {
    Dispatch("TabChange", [&] {
        const bool race = value == 0;
        ScreenKit::Show(groupJiFen, race);
        ScreenKit::Show(groupJiFen2, race);
        ScreenKit::Show(group32, !race);
        ScreenKit::Show(btnQuanMinRule, value == 2);
        if (XueZhanYaZhuCell* cell = xueZhanYaZhuCell.Get()) {
            cell->gameObject()->SetActive(!race);
            if (!race) cell->UpdateData(value == 2 ? 1 : 0);
        }
        ShowView();
    }, plat::ScriptArg(value));
}

// Breaks matching off at whichever step it has reached: the tween is rewound and disabled so that
// it does not go on to OnMoveEnd, and a scheduled OnCallBattle is removed. Unlocking the buttons
// is left to ShowView.
void XueZhanJJCPanel::StopMatching() {
    if (DataPool::instance) DataPool::instance->xuezhanAutoBattle = false;
    if (txtPiPeiJiFen) txtPiPeiJiFen->gameObject()->SetActive(false);
    ScreenKit::Show(iconScroller, false);
    if (plat::TweenPosition* t = tw.Get()) {
        t->ResetToBeginning();
        t->SetEnabled(false);
    }
    if (TimeLine* tl = TimeLine::GetInstance()) tl->RemoveTimeEvent(TimeLineCall(this, &XueZhanJJCPanel::OnCallBattle));
}

// The argument is ignored and the box itself is asked. Ticking it starts no battle; the next one
// comes from the battle button or from kAutoBattleEvent.
void XueZhanJJCPanel::OnChange(int) {
    SelfCheckBox* box = checkAutoBattle.Get();
    if (!box) return;
    if (!box->Selected()) {
        ScreenKit::Tip("自动战斗关闭");
        StopMatching();
        ShowView();
    } else {
        ScreenKit::Tip("自动战斗开启");
        if (DataPool::instance) DataPool::instance->xuezhanAutoBattle = true;
    }
}

void XueZhanJJCPanel::AutoBattle(const EventParam&) {
    Dispatch("AutoBattle", [&] {
        // Runs before the box is read, because an offer to enter the blood zone unticks it and so
        // stops the next automatic battle.
        ShowConfirm();
        const XueZhanModel* m = Model();
        const SelfCheckBox* box = checkAutoBattle.Get();
        if (m && m->battleTime > 0 && box && box->Selected()) Battle();
    });
}

// Offers the blood zone to a player in the protected zone with enough points, while FridayPassed
// does not yet hold.
void XueZhanJJCPanel::ShowConfirm() {
    const XueZhanModel* m = Model();
    const int64_t now = DataPool::ServerNow();
    if (!m || m->jifen < kBloodZoneJiFen || FridayPassed(now) || m->nowState == 1) return;
    const std::string key = RoleKey("lastXueZhanTime");
    if (!OfferWeekDue(localStorage::getItem(key), now)) return;
    Confirm("您已达到进入血战区的条件，是否进入血战区", CallBackFunctionWithObject(&ToBloodZone));
    // Stored when the offer is made, not when it is accepted, so a refusal also holds until
    // OfferWeekDue lets it through again.
    localStorage::setItem(key, std::to_string(now));
    StopMatching();
    if (SelfCheckBox* box = checkAutoBattle.Get()) box->SetSelected(false);
}

// Shows a weekly notice from level 40 on. It has no action behind its confirm button, and the time
// is stored as soon as it is shown.
void XueZhanJJCPanel::CheckTip() {
    const DataPool* pool = DataPool::instance;
    if (!pool || pool->roleVo.level < 40) return;
    const std::string key = RoleKey("xuezhantipTime");
    const int64_t now = DataPool::ServerNow();
    if (SameWeek(localStorage::getItem(key), now)) return;
    Confirm("您的血战阵容数据已刷新，属性和您角色当前属性面板完全相同，每次编辑阵容并保存也会重新刷新血战阵容数据。 ", {});
    localStorage::setItem(key, std::to_string(now));
}

void XueZhanJJCPanel::Battle() {
    const XueZhanModel* m = Model();
    if (!m) return;
    // Checked before anything on screen changes, so a refusal leaves the buttons unlocked and only
    // shows its reason.
    const std::string refusal = BattleRefusal(DataPool::ServerNow(), m->battleTime);
    if (!refusal.empty()) {
        ScreenKit::Tip(refusal);
        return;
    }
    ScreenKit::Show(jifenpt0, false);
    ScreenKit::Show(jifenpt1, false);
    ScreenKit::Text(txtBattle, "匹配中..");
    SetButtonsEnabled(false);

    std::vector<std::string> icons;
    const StaticDataPool* t = StaticDataPool::instance;
    if (t && t->staticHeroPool) {
        const auto& all = t->staticHeroPool->GetAllHero();
        std::vector<const StaticHeroVo*> shown;
        // Writing i + 1 < size instead of i < size - 1 keeps an empty list from wrapping around to
        // a huge unsigned bound.
        for (size_t i = 0; i + 1 < all.size(); ++i)
            if (all[i].tjg > 0) shown.push_back(&all[i]);
        // Drawing among the rows that can be shown ends; the last row stays out as it always did.
        for (int j = 0; j < 10 && !shown.empty(); ++j)
            icons.push_back(shown[size_t(plat::Random::Shared().Below(int32_t(shown.size())))]->icon);
    }
    // From here icons holds exactly ten names, either drawn, with repeats possible, or filled in,
    // which the index in the cell loop depends on.
    if (icons.empty()) {
        plat::Log::Error("XueZhanJJCPanel: no hero picture to match with");
        icons.assign(10, "kong");
    }
    if (plat::GameObject* scroller = iconScroller.Get()) {
        scroller->SetActive(true);
        plat::Runtime* rt = scroller->runtime();
        // A missing template leaves the strip without pictures, but the tween below still runs and
        // the battle goes ahead.
        const plat::GameObject* proto = BundleResManager::TemplateBuilder().Load(kIconCell);
        if (rt)
            for (const auto& child : scroller->children()) rt->Destroy(child.get());
        if (!proto) plat::Log::Error(std::string("XueZhanJJCPanel: no template ") + kIconCell);
        for (int j = 0; j < 10 && proto && rt; ++j) {
            plat::GameObject* cell = rt->Instantiate(*proto, scroller);
            // Ten cells 80 apart, from -760 for the first to -40 for the last.
            cell->SetLocalPosition({0, 80.f * j - 760.f, 0});
            cell->SetLocalScale({1, 1, 1});
            if (auto* c = cell->GetComponent<IconScrollCell>()) c->Create(icons[size_t(j)]);
        }
    }
    if (plat::TweenPosition* t2 = tw.Get()) {
        // The tween stands at its end after an earlier match, so it is rewound before it plays.
        // Its finish is what leads on to OnMoveEnd.
        t2->ResetToBeginning();
        t2->SetEnabled(true);
        t2->PlayForward();
    }
}

void XueZhanJJCPanel::OnMoveEnd() {
    const XueZhanModel* m = Model();
    DataPool* pool = DataPool::instance;
    if (!m || !pool) return;
    // The rating shown is computed here from the player's own points, less a random 0 to 49 and
    // not below 0: 20 points with a draw of 35 show 0.
    ScreenKit::Text(txtPiPeiJiFen, std::to_string(std::max(0, m->jifen - plat::Random::Shared().Below(50))));
    if (txtPiPeiJiFen) txtPiPeiJiFen->gameObject()->SetActive(true);
    ScreenKit::Show(imgPiPeiBg, true);
    // The request waits for 0.5 so that the rating is on screen first. Until then StopMatching or
    // closing the panel can still take it back.
    if (TimeLine* tl = TimeLine::GetInstance())
        tl->AddTimeEvent(TimeLineCall(this, &XueZhanJJCPanel::OnCallBattle), 0.5f, {}, plat::ObjRef(gameObject()));
    const std::string zone = m->nowState != 0 ? "血战区" : "保护区";
    if (pool->uiData) pool->uiData->lastBattleLogString = "血战" + zone;
    if (TalkingDataManager::instance) TalkingDataManager::instance->BeginQuest("血战" + zone);
    if (RedovEdaSDKHelper* sdk = RedovEdaSDKHelper::Instance) {
        sdk->lastBattleLog = "血战";
        sdk->lastBattleLogParam1 = zone;
        // The remaining parameters are emptied so that no values from an earlier battle stay
        // beside this one.
        sdk->lastBattleLogParam2.clear();
        sdk->lastBattleLogParam3.clear();
        sdk->lastBattleLogParam4.clear();
        sdk->ReportQuest(sdk->lastBattleLog, sdk->lastBattleLogParam1, "", "A", "", "");
    }
}

void XueZhanJJCPanel::OnCallBattle(const EventParam&) {
    // Takes its own entry off the timeline first, so no call stays pending once the request is
    // sent.
    if (TimeLine* tl = TimeLine::GetInstance()) tl->RemoveTimeEvent(TimeLineCall(this, &XueZhanJJCPanel::OnCallBattle));
    Send(XueZhanPacket::BATTLE);
    if (const XueZhanModel* m = Model()) lastJiFen = m->jifen;
    NowBattleType = 0;
}

void XueZhanJJCPanel::BtnClick(plat::GameObject* obj) {
    const XueZhanModel* m = Model();
    const DataPool* pool = DataPool::instance;
    if (!obj || !m || !pool) return;
    const std::string& name = obj->name();
    if (name == "btnBattle") {
        Battle();
    } else if (name == "btnEdit") {
        const std::string refusal = EditRefusal(DataPool::ServerNow(), pool->roleVo.kaifuTime);
        if (!refusal.empty()) {
            ScreenKit::Tip(refusal);
            return;
        }
        ScreenKit::Open(PANEL_ID::XueZhanBuZhenPanel);
        ScreenKit::Close(PANEL_ID::XueZhanJJCPanel);
    } else if (name == "imgXueZhan") {
        if (m->jifen < kBloodZoneJiFen) {
            ScreenKit::Tip("进入血战区积分需要大于800分");
            return;
        }
        // The zone changes only through the request sent on confirming; nowState is not touched
        // here.
        Confirm("当前处于保护区，是否进入血战区", CallBackFunctionWithObject(&ToBloodZone));
    } else if (name == "imgBaoHu") {
        Confirm("当前处于血战区，是否进入保护区", CallBackFunctionWithObject(&ToProtectedZone));
    } else if (name == "btnBox") {
        // The same three states as in ShowView: claimed gives a tip, five or more attacks send the
        // claim, and fewer open a preview, doubled while DoubleSystem 5 is open.
        if (m->todayReward) {
            ScreenKit::Tip("今日已领取");
        } else if (m->todayAttackTimes > 4) {
            Send(XueZhanPacket::DAILY_REWARD);
        } else {
            ScreenKit::Open(BoxInfoArgs{BoxPreview(DoubleSystem::IsOpen(5))});
        }
    } else if (name == "btnRanking") {
        ScreenKit::Close(PANEL_ID::XueZhanJJCPanel);
        ScreenKit::Open(RankingArgs{8});
    } else if (name == "btnRule") {
        ScreenKit::Open(PANEL_ID::XueZhanRulePanel);
    } else if (name == "btnQuanMinRule") {
        ScreenKit::Open(PANEL_ID::XueZhanQuanMinRulePanel);
    }
}
