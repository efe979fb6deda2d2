/*
 * Runs the knockout tab: it requests a bracket, draws the latest round that has bouts and counts
 * down to the next betting moment. UpdateData picks the model and sends the request; the bracket
 * message then triggers Redraw, which chooses the page and sets the times that Update checks every
 * frame. When the fights start, Update fetches again and schedules two more fetches, so results
 * arrive without the player acting. nowSelect is shared by the tab buttons and Redraw: 0 to 5 name
 * a page of round 32 or 16, while 6 leaves the later round's page in place.
 */
#include "pvp/arena/knockout/XueZhanYaZhuCell.h"

#include "core/DataPool.h"
#include "core/TimeLine.h"
#include "platform/widgets/UILabel.h"
#include "pvp/arena/ArenaUi.h"
#include "pvp/arena/knockout/XueZhanUi.h"
#include "pvp/arena/knockout/XueZhanYaZhu2Cell.h"
#include "pvp/arena/knockout/XueZhanYaZhu32Cell.h"
#include "pvp/arena/knockout/XueZhanYaZhuPanel.h"
#include "pvp/arena/knockout/XueZhanZongLanPanel.h"
#include "pvp/arena/model/XueZhanEmailModel.h"
#include "pvp/arena/model/XueZhanModel.h"
#include "social/chat/ChatDefine.h"
#include "social/chat/ChatModel.h"
#include "social/chat/ChatPanel.h"
#include "ui/text/AITool.h"
#include "ui/widgets/BindTap.h"
#include "ui/widgets/ScreenKit.h"
#include "ui/widgets/SelectGroup.h"

namespace {

// Rounds towards minus infinity, where plain division rounds towards zero: -1500 by 1000 gives -2
// instead of -1.
int64_t FloorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

} // namespace

std::string XueZhanYaZhuCell::LevelBand(int level) {
    if (level < 40) return "40级开放";
    // Bands are 20 levels wide from 40 up: level 75 gives 40 + 20 * 1 = 60, so "60-79".
    const int lower = 40 + 20 * ((level - 40) / 20);
    return std::to_string(lower) + "-" + std::to_string(lower + 19);
}

void XueZhanYaZhuCell::Fields(plat::FieldVisitor& v) {
    v.Field("groupCountDown", groupCountDown);
    v.Field("txtCountDown", txtCountDown);
    v.Field("imgTimeBg", imgTimeBg);
    v.Field("groupView", groupView);
    v.Field("txtTitle", txtTitle);
    v.Field("group32", group32);
    v.Field("group16", group16);
    v.Field("group8", group8);
    v.Field("group4", group4);
    v.Field("group2", group2);
    v.Field("cell32", cell32);
    v.Field("cell4", cell4);
    v.Field("cell2", cell2);
    v.Field("radioGroup", radioGroup);
    v.Field("radioGroup2", radioGroup2);
    v.Field("btnZhongLan", btnZhongLan);
    v.Field("btnReward", btnReward);
    v.Field("pt", pt);
    v.Field("btnQuanMingRule", btnQuanMingRule);
    v.Field("txtLevel", txtLevel);
}

void XueZhanYaZhuCell::Start() {
    const DataPool* pool = DataPool::instance;
    // Takes the private channel's current message count as already read when the tab first starts.
    if (pool && pool->chatModel)
        if (const ChatChannelVo* priv = pool->chatModel->GetChannel(ChatDefine::PRIVATE)) ChatPanel::lastReadPrivateMsg = priv->chatSum;
    // Both groups report to one handler, so their values form a single range, which ApplyTab
    // splits by round.
    for (SelectGroup* g : {radioGroup.Get(), radioGroup2.Get()})
        if (g) g->callBack = CallBackFunctionWithInt(this, &XueZhanYaZhuCell::TabChange);
    if (SelectGroup* g = radioGroup.Get()) g->SetIndex(0);
    if (SelectGroup* g = radioGroup2.Get()) g->SetIndex(4);
    for (const auto& b : {btnZhongLan, btnReward, btnQuanMingRule})
        if (plat::GameObject* go = b.Get())
            BindTap(this, go, "BtnClick", &XueZhanYaZhuCell::BtnClick);
    listeners_.Add(XueZhanModel::kPdBiWu, RefCallback(this, &XueZhanYaZhuCell::Redraw));
    listeners_.Add(XueZhanModel::kPdQuanMing, RefCallback(this, &XueZhanYaZhuCell::Redraw));
    listeners_.Add(XueZhanModel::kPdEmail, RefCallback(this, &XueZhanYaZhuCell::UpdateMailPoint));
    UpdateMailPoint();
}

void XueZhanYaZhuCell::OnDestroyed() {
    // The listeners and timed calls point at this component and must be gone before it is; the
    // timed ones are found by the game object they were added with.
    listeners_.RemoveAll();
    if (TimeLine* tl = TimeLine::GetInstance()) tl->RemoveTimeEventByOwner(plat::ObjRef(gameObject()));
}

void XueZhanYaZhuCell::HidePages() {
    for (const auto& g : {groupView, group32, group16, group8, group4, group2}) ScreenKit::Show(g, false);
    ScreenKit::Show(cell32, false);
    ScreenKit::Show(cell4, false);
    ScreenKit::Show(cell2, false);
}

// Type 0 is this server's bracket, any other value the all-server one. The model has to be chosen
// before FetchAll, which derives the request from it. Pages stay hidden until a bracket message
// brings Redraw.
void XueZhanYaZhuCell::UpdateData(int type) {
    nowType = type;
    DataPool* pool = DataPool::instance;
    if (type != 0) {
        if (plat::UILabel* l = txtLevel.Get()) {
            l->gameObject()->SetActive(true);
            l->SetText(LevelBand(pool ? pool->roleVo.level : 0));
        }
        ScreenKit::Show(groupCountDown, false);
        nowXueZhanModel = pool ? pool->xuezhanQuanMingModel.get() : nullptr;
    } else {
        ScreenKit::Show(txtLevel, false);
        ScreenKit::Show(groupCountDown, true);
        nowXueZhanModel = pool ? pool->xueZhanModel.get() : nullptr;
    }
    XueZhanUi::FetchAll(nowXueZhanModel);
    HidePages();
}

// Tests the rounds from the final backwards, so the first one with bouts is the latest. With no
// bouts at all, round stays 32 and the countdown aims at the first betting window.
void XueZhanYaZhuCell::Redraw(const EventParam&) {
    HidePages();
    XueZhanModel* m = nowXueZhanModel;
    int32_t round = 32;
    auto page = [&](const plat::Ref<plat::GameObject>& marker, const char* title) {
        ScreenKit::Show(marker, true);
        ScreenKit::Show(groupView, true);
        ScreenKit::Text(txtTitle, title);
    };
    if (m && m->biwu2 && m->biwu2->index != 0) {
        ScreenKit::Show(cell2, true);
        if (XueZhanYaZhu2Cell* c = cell2.Get()) c->ShowView(m);
        page(group2, "决赛");
        // Out of ApplyTab's range on purpose: the call at the end would otherwise cover this page
        // with a round 32 or 16 one.
        nowSelect = 6;
        round = 2;
    } else if (m && !m->biwu4.empty()) {
        ScreenKit::Show(cell4, true);
        if (XueZhanYaZhu4Cell* c = cell4.Get()) c->ShowView(m);
        page(group4, "4强赛");
        nowSelect = 6;
        round = 4;
    } else if (m && !m->biwu8.empty()) {
        ScreenKit::Show(cell32, true);
        if (XueZhanYaZhu32Cell* c = cell32.Get()) c->Create(0, 8, m);
        page(group8, "8强赛");
        nowSelect = 6;
        round = 8;
    } else if (m && !m->biwu16.empty()) {
        ScreenKit::Show(cell32, true);
        if (XueZhanYaZhu32Cell* c = cell32.Get()) c->Create(0, 16, m);
        page(group16, "16强赛");
        // Only the first drawing of round 16 jumps to its first half; later messages keep the tab
        // the player has chosen since.
        if (firstInit) {
            nowSelect = 4;
            firstInit = false;
        }
        round = 16;
    } else if (m && !m->biwu32.empty()) {
        ScreenKit::Show(cell32, true);
        if (XueZhanYaZhu32Cell* c = cell32.Get()) c->Create(0, 32, m);
        page(group32, "32强赛");
    }
    const int64_t now = DataPool::ServerNow();
    tempTime = MyDateTime(FloorDiv(now, 1000), 0);
    startTime = XueZhanYaZhuPanel::getTargetTime(32, 1, now);
    // These three follow the round just drawn, while startTime belongs to round 32, the opening of
    // the whole knockout.
    yazhuStartTime = XueZhanYaZhuPanel::getTargetTime(round, 1, now);
    yazhuEndTime = XueZhanYaZhuPanel::getTargetTime(round, 2, now);
    matchStartTime = XueZhanYaZhuPanel::getTargetTime(round, 3, now);
    // Update stays idle until a drawing finds the fights still ahead.
    if (now < matchStartTime) {
        ifUpdate = true;
    } else {
        ScreenKit::Text(txtCountDown, "");
        ScreenKit::Show(groupCountDown, false);
    }
    // Comes last because it redraws cell32 for the selected tab, replacing the index 0 page drawn
    // above.
    ApplyTab();
}

void XueZhanYaZhuCell::TabChange(int value) {
    nowSelect = value;
    ApplyTab();
}

void XueZhanYaZhuCell::ApplyTab() {
    // Tabs 0 to 3 are the quarters of round 32, and 4 and 5 the halves of round 16. Tab 5 becomes
    // index 1 of round 16, which starts at bout 4.
    if (nowSelect < 0 || nowSelect > 5) return;
    ScreenKit::Show(cell32, true);
    ScreenKit::Show(cell4, false);
    ScreenKit::Show(cell2, false);
    if (XueZhanYaZhu32Cell* c = cell32.Get()) {
        if (nowSelect <= 3) c->Create(nowSelect, 32, nowXueZhanModel);
        else c->Create(nowSelect - 4, 16, nowXueZhanModel);
    }
}

// Before the knockout opens, and between the close of betting and the fights, neither caption
// applies and the countdown is hidden. Otherwise it aims at the opening of betting, then at its
// close.
void XueZhanYaZhuCell::Update() {
    if (!ifUpdate) return;
    const int64_t now = DataPool::ServerNow();
    if (now >= startTime) {
        int64_t target = 0;
        const char* caption = nullptr;
        if (now < yazhuStartTime) {
            target = yazhuStartTime;
            caption = "支持开始时间";
        } else if (now < yazhuEndTime) {
            target = yazhuEndTime;
            caption = "支持截止时间";
        }
        if (caption) {
            // Milliseconds are cut to whole seconds: 3725900 ms left counts as 3725 s.
            tempTime.UpdateTime(FloorDiv(target - now, 1000));
            ScreenKit::Text(txtCountDown, AITool::SetNumTo2Lenth(tempTime.Hour()) + ":" + AITool::SetNumTo2Lenth(tempTime._minute) +
                                      ":" + AITool::SetNumTo2Lenth(tempTime._seconds));
            ScreenKit::Text(imgTimeBg, caption);
            ScreenKit::Show(groupCountDown, true);
            return;
        }
        if (now >= matchStartTime) {
            ScreenKit::Show(groupCountDown, false);
            ScreenKit::Text(txtCountDown, "");
            UpdateData(nowType);
            // Each round's fights get their own follow-ups, so later rounds' winners show too.
            if (!ifFlesh || fleshFor_ != matchStartTime) {
                ifFlesh = true;
                fleshFor_ = matchStartTime;
                if (TimeLine* tl = TimeLine::GetInstance())
                    tl->AddTimeEvent(TimeLineCall(this, &XueZhanYaZhuCell::FirstFollowUp), 1.f, {}, plat::ObjRef(gameObject()));
            }
            // Stops the per-frame check; without it the bracket would be requested again on every
            // frame after the start.
            ifUpdate = false;
            return;
        }
    }
    ScreenKit::Text(txtCountDown, "");
    ScreenKit::Show(groupCountDown, false);
}

void XueZhanYaZhuCell::FirstFollowUp(const EventParam&) {
    if (TimeLine* tl = TimeLine::GetInstance()) {
        tl->RemoveTimeEvent(TimeLineCall(this, &XueZhanYaZhuCell::FirstFollowUp));
        // With the first second this lands about 183 s after the start was noticed, just past the
        // 180 s for which results are held back, so the redraw can show the winners.
        tl->AddTimeEvent(TimeLineCall(this, &XueZhanYaZhuCell::SecondFollowUp), 182.f, {}, plat::ObjRef(gameObject()));
    }
    UpdateData(nowType);
}

void XueZhanYaZhuCell::SecondFollowUp(const EventParam&) {
    if (TimeLine* tl = TimeLine::GetInstance()) tl->RemoveTimeEvent(TimeLineCall(this, &XueZhanYaZhuCell::SecondFollowUp));
    UpdateData(nowType);
}

void XueZhanYaZhuCell::BtnClick(plat::GameObject* obj) {
    if (!obj) return;
    const std::string& name = obj->name();
    if (name == "btnZhongLan") {
        plat::GameObject* go = ScreenKit::Open(PANEL_ID::XueZhanZongLanPanel);
        // Hands over the current model so that the opened panel shows the same bracket as this
        // tab.
        if (auto* p = go ? go->GetComponent<XueZhanZongLanPanel>() : nullptr) p->Create(nowXueZhanModel);
    } else if (name == "btnReward") {
        ScreenKit::Open(PANEL_ID::XueZhanRewardPanel);
    } else if (name == "btnQuanMinRule") {
        ScreenKit::Open(PANEL_ID::XueZhanQuanMinRulePanel);
    }
}

void XueZhanYaZhuCell::UpdateMailPoint(const EventParam&) {
    bool dot = false;
    const DataPool* pool = DataPool::instance;
    // The dot needs a mail that carries a reward and has not been collected; with no mailbox it is
    // hidden.
    if (const XueZhanEmailModel* box = pool ? pool->xueZhanEmail.get() : nullptr)
        for (const auto& mail : box->cells)
            if (mail && !mail->reward.empty() && !mail->getReward) dot = true;
    ScreenKit::Show(pt, dot);
}
