/*
 * Lists the trial tiers as rows and sends the dungeon's buy, fight and sweep requests. Show
 * destroys the rows and builds them anew, on opening, on the model's event and when a row header
 * changes NowType. The static functions hold what the other dungeon views share: Week gives the
 * day's number, OpenBuy leads to OnBuyConfirm once the player confirms, and SendFight sends the
 * fight. The info group is moved by one tween, whose single finish callback picks the end step by
 * direction.
 */
#include "herocraft/waxmuseum/LaXiangFuBenPanel.h"

#include "campaign/dungeon/DailyUi.h"
#include "campaign/dungeon/DailyHooks.h"
#include "campaign/dungeon/FubenHuoDongModel.h"
#include "core/DataPool.h"
#include "core/GameEventTypeDefine.h"
#include "ui/widgets/ScreenKit.h"
#include "herocraft/waxmuseum/LaXiangFuBenBar.h"
#include "herocraft/waxmuseum/LaXiangFuBenPacket.h"
#include "herocraft/waxmuseum/LaXiangModel.h"
#include "herocraft/waxmuseum/LaXiangTables.h"
#include "platform/runtime/BoxCollider.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Runtime.h"
#include "platform/widgets/Tween.h"
#include "startup/config/StaticDataPool.h"
#include "startup/config/StaticLaXiangFuBenPool.h"
#include "ui/panels/PanelLoader.h"

void LaXiangFuBenPanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("btnInfo", btnInfo);
    v.Field("txtTime", txtTime);
    v.Field("scroller", scroller);
    v.Field("imgAdd", imgAdd);
    v.Field("btnSaoDang", btnSaoDang);
    v.Field("btnJia", btnJia);
    v.Field("groupInfo", groupInfo);
    v.Field("tw", tw);
}

void LaXiangFuBenPanel::Start() {
    BasePanel::Start();
    // Taps through the panel object reach the rows behind it.
    if (auto* box = gameObject()->GetComponent<plat::BoxCollider>()) box->SetEnabled(false);
    for (plat::GameObject* go : {btnInfo.Get(), btnSaoDang.Get(), groupInfo.Get(), btnJia.Get()})
        if (go) BindClick(go, "ClickBtn", &LaXiangFuBenPanel::ClickBtn);
    if (plat::UILabel* t = txtTime.Get()) BindClick(t->gameObject(), "ClickBtn", &LaXiangFuBenPanel::ClickBtn);
    // The info group slides in shown and is hidden once it has slid back.
    if (plat::Tween* t = tw.Get()) {
        plat::Ref<LaXiangFuBenPanel> me(this);
        // One callback serves both directions, so it asks the tween which way it ran: forward ends
        // in OnMoveEnd0, which keeps the group, and reverse in OnMoveEnd1, which hides it.
        t->SetOnFinished([me] {
            auto* p = me.Get();
            if (!p || !p->tw.Get()) return;
            if (p->tw->playingForward()) p->OnMoveEnd0();
            else p->OnMoveEnd1();
        }, plat::ObjRef(this));
    }
    listeners_.Add(LaXiangModel::kFuBenPd, RefCallback(this, &LaXiangFuBenPanel::Show));
    listeners_.Add(GameEventTypeDefine::UpdateAchievement, RefCallback(this, &LaXiangFuBenPanel::Show));
    Show(EventParam());
}

void LaXiangFuBenPanel::OnDestroyed() {
    listeners_.RemoveAll();
    BasePanel::OnDestroyed();
}

// Gives 0 while the pool or its model is absent; GetDesc turns that into an empty text.
int LaXiangFuBenPanel::Week() {
    const DataPool* pool = DataPool::instance;
    return pool && pool->fubenHuoDongModel ? pool->fubenHuoDongModel->week : 0;
}

std::string LaXiangFuBenPanel::GetDesc(int) {
    switch (Week()) {
    case 1: return "怪物速度+50%";
    case 2: return "怪物生命+50%";
    case 3: return "怪物全攻+50%";
    case 4: return "怪物技能伤害+50%";
    case 5: return "怪物全防+50%";
    case 6: return "怪物暴击+50%";
    case 7: return "怪物抗暴+50%";
    default: return "";
    }
}

void LaXiangFuBenPanel::Show(const EventParam&) {
    const LaXiangModel* m = LaXiangTables::Model();
    ScreenKit::Text(imgAdd, GetDesc());
    ScreenKit::Text(txtTime, std::to_string(m ? m->canAttackTime : 0) + "/3");
    plat::GameObject* list = scroller.Get();
    std::vector<plat::GameObject*> old;
    // The children are copied to a list of their own first, so that destroying them cannot disturb
    // the loop that walks them.
    for (const auto& child : list->children()) old.push_back(child.get());
    for (plat::GameObject* child : old) list->runtime()->Destroy(child);
    const StaticDataPool* tables = StaticDataPool::instance;
    const StaticLaXiangFuBenPool* pool = tables ? tables->staticLaXiangFuBenPool.get() : nullptr;
    if (!pool || pool->datapool.empty()) {
        plat::Log::Error("Config/LaXiangFuBen has no rows; the wax dungeon shows no tier");
        return;
    }
    // The tier count comes from the last row of the table, so that row must belong to the highest
    // tier. back() also needs the emptiness check above.
    const int tiers = pool->datapool.back().fubenType;
    float y = 431;
    for (int t = 1; t <= tiers; ++t) {
        // Both templates must carry a LaXiangFuBenBar; the expanded one differs in its prefab, not
        // in the component looked up.
        plat::GameObject* go = PanelLoader::Instantiate(t == NowType ? kOpenBarTemplate : kBarTemplate, list);
        LaXiangFuBenBar* bar = go ? go->GetComponent<LaXiangFuBenBar>() : nullptr;
        if (!bar) continue;
        go->SetLocalPosition({0, y, 0});
        go->SetLocalScale({1, 1, 1});
        bar->Create(t);
        // Rows are stacked downwards by their real height, read after Create because a locked row
        // resizes itself there. Two locked rows of 180 starting at 431 put the next ones at 251
        // and 71.
        if (const plat::Widget* w = bar->ownWidget.Get()) y -= float(w->height());
    }
}

void LaXiangFuBenPanel::ClickBtn(plat::GameObject* btn) {
    if (!btn) return;
    // Taps are told apart by the scene object's name, not by the field, so these strings must
    // match the prefab: the plus button is "btnjiahao" although its field is btnJia.
    const std::string& name = btn->name();
    if (name == "btnSaoDang") {
        SaoDang();
    } else if (name == "btnInfo") {
        ScreenKit::Show(groupInfo, true);
        if (plat::Tween* t = tw.Get()) t->PlayForward();
    } else if (name == "groupInfo") {
        if (plat::Tween* t = tw.Get()) t->PlayReverse();
    } else if (name == "btnjiahao") {
        OpenBuy(true);
    }
}

// Runs after the slide back. Hiding the group at the tap instead would cut the movement short.
void LaXiangFuBenPanel::OnMoveEnd1() {
    if (plat::GameObject* g = groupInfo.Get()) {
        g->SetActive(false);
        if (auto* box = g->GetComponent<plat::BoxCollider>()) box->SetEnabled(true);
    }
}

void LaXiangFuBenPanel::OnMoveEnd0() {
    if (plat::GameObject* g = groupInfo.Get())
        if (auto* box = g->GetComponent<plat::BoxCollider>()) box->SetEnabled(true);
}

void LaXiangFuBenPanel::OpenBuy(bool withSound) {
    const LaXiangModel* m = LaXiangTables::Model();
    if (!m) return;
    if (m->buyTime >= 3) {
        ScreenKit::Tip("购买次数不足");
        // The limit is three purchases: with buyTime 1 the dialog offers up to 2, and at 3 it does
        // not open.
        return;
    }
    // The same buy dialog, at the same unit price, as the daily dungeons' attempts.
    DailyHooks::OpenBuyTime(3 - m->buyTime, [withSound](int n) { OnBuyConfirm(n, withSound); });
}

void LaXiangFuBenPanel::OnBuyConfirm(int n, bool withSound) {
    if (withSound) ScreenKit::Sound("19_BuyTimeSuccess");
    // The packet has no count field, so buying 2 attempts sends two packets.
    for (int i = 0; i < n; ++i) {
        LaXiangFuBenPacket pkt(LaXiangFuBenPacket::OPERATE_BUY);
        ScreenKit::Send(pkt);
    }
    DailyUi::ReportPurchase("蜡像副本购买次数", n);
}

// Sends without checking anything: callers must first make sure that the level is open and an
// attempt is left, as the row, the list cell and the full-screen panel do. The tier is also noted
// in the shared pool for the battle that follows.
void LaXiangFuBenPanel::SendFight(int tier, int level) {
    LaXiangFuBenPacket pkt(LaXiangFuBenPacket::OPERATE_FIGHT);
    pkt.difficulty = tier;
    pkt.level = level;
    ScreenKit::Send(pkt);
    if (DataPool* pool = DataPool::instance) pool->nowlaxiangfuben = tier;
}

void LaXiangFuBenPanel::SaoDang() {
    const LaXiangModel* m = LaXiangTables::Model();
    if (!m) return;
    const int w = Week();
    bool listed = false;
    // Whether the day is listed is worked out apart from the index, so a day without a sweep can
    // be told from lists that are too short; the latter is logged too. The player sees the same
    // tip for both.
    for (int32_t d : m->weeks) listed = listed || d == w;
    const int i = m->SaoDangIndex(w);
    if (!listed || i < 0) {
        if (listed) plat::Log::Error("pd 1093: the sweep lists are shorter than \"weeks\"; no sweep today");
        ScreenKit::Tip("当日没有可以扫荡的关卡");
        return;
    }
    if (m->canAttackTime <= 0) {
        ScreenKit::Tip("挑战次数不足");
        return;
    }
    // The index is known to be 0 or more here; a negative one cast to size_t would point far
    // outside the lists.
    const std::string name = LaXiangFuBenBar::GetDesc(m->difficultys[size_t(i)]);
    const std::string n = std::to_string(m->levels[size_t(i)]);
    const std::string text = "今日的考验为[ff3a3a]" + GetDesc() + "[-]，您当前挑战最高难度为" + name + "的难度" + n +
                             "\n是否消耗所有次数扫荡[29bbff]" + name + "难度" + n + "[-]并获得此关卡的奖励?";
    ScreenKit::Confirm(text, plat::ObjRef(this), [] {
        ScreenKit::Sound("25_ContinuousChallenge");
        // The request names no tier or level, so those fields stay 0; the ones in the text are for
        // the player to read.
        LaXiangFuBenPacket pkt(LaXiangFuBenPacket::OPERATE_SAODANG);
        ScreenKit::Send(pkt);
    });
}
