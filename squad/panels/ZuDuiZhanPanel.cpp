/*
 * Shows the squad maps as a sliding strip, one difficulty at a time, with the squad's buttons,
 * dots and chat drawer around it. Start works out the difficulty from the model's map, subscribes
 * to the events and draws once; later events redraw through Redraw, UpdatePt or ShowChat. ShowView
 * decides between map cells and boss cell, hides or shows what depends on a squad, and has
 * ScrollView bring the current map into the window. ScrollView runs two tweens that must stay in
 * step. BtnClick moves the static difficulty and opens the other panels.
 */
#include "squad/panels/ZuDuiZhanPanel.h"

#include <algorithm>
#include <cmath>

#include "core/GameEventTypeDefine.h"
#include "core/Opcodes.h"
#include "platform/widgets/TweenPosition.h"
#include "social/chat/CreateChatStrip.h"
#include "squad/model/ZuDuiCoolDown.h"
#include "squad/model/ZuDuiModel.h"
#include "squad/panels/SquadUi.h"
#include "ui/widgets/ScreenKit.h"
#include "squad/station/ZuDuiZongLanPanel.h"
#include "squad/panels/ZuDuiMapCell.h"
#include "squad/panels/ZuDuiTaskPoint.h"
#include "platform/runtime/Log.h"
#include "ui/lists/AdaptiveUI.h"
#include "ui/text/AITool.h"
#include "ui/widgets/TweenOffset.h"
#include "core/DataPool.h"

// Shared by all instances and set anew by each Start; the arrows keep it between 1 and the maximum
// below.
int32_t ZuDuiZhanPanel::nowZuDuiNanDu = 1;
int32_t ZuDuiZhanPanel::maxZuDuiNanDu = 1;

// Each difficulty has 32 maps: 1 to 32 give 1, 33 gives 2 and 97 gives 4. The factor is exactly
// 1/32 in binary, so 32 itself is not rounded up to 2.
int32_t ZuDuiZhanPanel::NanDu(int32_t mapId) { return int32_t(std::ceil(float(mapId) * 0.03125f)); }

void ZuDuiZhanPanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("cells", cells);
    v.Field("bossCell", bossCell);
    v.Field("txtNanDu", txtNanDu);
    v.Field("sprNanDu", sprNanDu);
    v.Field("strip", strip);
    v.Field("stripArea", stripArea);
    v.Field("tpStrip", tpStrip);
    v.Field("toStrip", toStrip);
    v.Field("btnLeft", btnLeft);
    v.Field("btnRight", btnRight);
    v.Field("btnCreate", btnCreate);
    v.Field("btnJoin", btnJoin);
    v.Field("groupCreate", groupCreate);
    v.Field("btnTeam", btnTeam);
    v.Field("btnTask", btnTask);
    v.Field("btnInfo", btnInfo);
    v.Field("btnZongLan", btnZongLan);
    v.Field("xiaoduiPt", xiaoduiPt);
    v.Field("taskPt", taskPt);
    v.Field("chatDrawer", chatDrawer);
    v.Field("chatAnchor", chatAnchor);
    v.Field("btnChatPanel", btnChatPanel);
    v.Field("chatCollapsedY", chatCollapsedY);
    v.Field("chatExpandedY", chatExpandedY);
}

void ZuDuiZhanPanel::Start() {
    BasePanel::Start();
    const ZuDuiModel* m = ZuDuiModel::Current();
    // The panel opens on the highest difficulty reached; without a model that is 1.
    nowZuDuiNanDu = maxZuDuiNanDu = NanDu(m ? m->mapId : 1);
    SizeStrip();
    for (auto* b : {&btnLeft, &btnRight, &btnCreate, &btnJoin, &btnTeam, &btnTask, &btnInfo, &btnZongLan, &btnChatPanel})
        BindClick(b->Get(), "BtnClick", &ZuDuiZhanPanel::BtnClick);
    // The chat view of the drawer expands it from its message field, channel and send buttons.
    plat::Ref<ZuDuiZhanPanel> self(this);
    ChatStripStart start;
    start.onExpand = [self] {
        if (ZuDuiZhanPanel* p = self.Get()) p->ShowChat();
    };
    if (!CreateChatStrip(chatAnchor.Get(), start)) plat::Log::Info("ZuDuiZhanPanel: no chat strip, the drawer stays empty");
    // One listener per id (a second one of the same screen would not be added): the strip and
    // the dots on 1067 and 1068, the dots alone on 1069.
    for (int pd : {ZuDuiModel::kTaskPd, Opcodes::RESPONSE_GROUP_INFO}) listeners_.Add(pd, RefCallback(this, &ZuDuiZhanPanel::Redraw));
    listeners_.Add(ZuDuiModel::kListPd, RefCallback(this, &ZuDuiZhanPanel::UpdatePt));
    listeners_.Add(GameEventTypeDefine::FRIEND_CHAT, RefCallback(this, &ZuDuiZhanPanel::ShowChat));
    SnapChat(false);
    ShowNanDu();
    ShowView();
    UpdatePt();
}

void ZuDuiZhanPanel::ShowNanDu() {
    static const char* labels[] = {"普通", "困难", "地狱", "终极"};
    static const char* sprites[] = {"xiaodui_08", "xiaodui_09", "xiaodui_10", "zuizhongboss"};
    // Four labels, read at difficulty minus 1; a value outside 1 to 4 leaves the last picture
    // rather than reading past the arrays.
    if (nowZuDuiNanDu < 1 || nowZuDuiNanDu > 4) return;
    ScreenKit::Text(txtNanDu, labels[nowZuDuiNanDu - 1]);
    if (plat::UISprite* s = sprNanDu.Get()) s->SetSpriteName(sprites[nowZuDuiNanDu - 1]);
}

void ZuDuiZhanPanel::ShowView(const EventParam&) {
    const ZuDuiModel* m = ZuDuiModel::Current();
    if (!m) return;
    if (nowZuDuiNanDu > 3) {
        for (auto& c : cells)
            if (ZuDuiMapCell* cell = c.Get()) cell->gameObject()->SetActive(false);
        if (ZuDuiMapCell* boss = bossCell.Get()) {
            boss->gameObject()->SetActive(true);
            boss->Show();
        }
    } else {
        if (ZuDuiMapCell* boss = bossCell.Get()) boss->gameObject()->SetActive(false);
        for (auto& c : cells)
            if (ZuDuiMapCell* cell = c.Get()) {
                cell->gameObject()->SetActive(true);
                cell->Show();
            }
        // Scroll to the current map once per new map, and only when this difficulty shows it.
        if (m->mapId != lastLevel) {
            lastLevel = m->mapId;
            for (auto& c : cells)
                if (ZuDuiMapCell* cell = c.Get(); cell && cell->mapId == m->mapId) {
                    // A cell at x 500 comes to the middle when the strip stands at -500.
                    ScrollView(-cell->gameObject()->localPosition().x);
                    break;
                }
        }
    }
    const bool inSquad = m->InSquad();
    // Grey is for the eye; BtnClick tests for a squad itself.
    for (auto* b : {&btnTask, &btnTeam, &btnZongLan}) AITool::SetImgGrey(b->Get(), !inSquad);
    ScreenKit::Show(groupCreate, !inSquad);
    ScreenKit::Show(chatDrawer, inSquad);
    // Every redraw in a squad, an arrow press included, folds the drawer again.
    if (inSquad) SnapChat(false);
}

void ZuDuiZhanPanel::Redraw(const EventParam& e) {
    ShowView(e);
    UpdatePt(e);
}

void ZuDuiZhanPanel::UpdatePt(const EventParam&) {
    // Both dots go dark first, so the early return leaves none lit from a squad just left.
    ScreenKit::Show(xiaoduiPt, false);
    ScreenKit::Show(taskPt, false);
    const ZuDuiModel* m = ZuDuiModel::Current();
    if (!m || !m->InSquad()) return;
    const ZuDuiInfoVo& squad = m->junTuanInfoVo;
    const ZuDuiRoleVo* leader = squad.GetLeader();
    // Only the leader, told by name, gets the dot for waiting applications.
    ScreenKit::Show(xiaoduiPt, !squad.requests.empty() && leader && leader->name == ScreenKit::RoleName());
    ScreenKit::Show(taskPt, ZuDuiTaskPoint::Lit(*m, DataPool::ServerNow()));
}

// The strip's window covers the screen, up to the size the maps are drawn for.
void ZuDuiZhanPanel::SizeStrip() {
    plat::UIPanel* panel = strip.Get();
    if (!panel) return;
    // Only the size changes; x and y, the centre, stay. A height of 1280 is kept, 1600 is cut to
    // 1440.
    plat::Vec4 r = panel->baseClipRegion();
    r.z = float(std::min(720, AdaptiveUI::ManualWidth));
    r.w = float(std::min(1440, AdaptiveUI::height));
    panel->SetBaseClipRegion(r);
    if (plat::UIPanel* area = stripArea.Get()) area->SetBaseClipRegion(r);
}

// The strip slides and its clip slides back by as much, so the window stays put while the maps
// pass under it.
void ZuDuiZhanPanel::ScrollView(float x) {
    plat::UIPanel* panel = strip.Get();
    plat::TweenPosition* tp = tpStrip.Get();
    TweenOffset* to = toStrip.Get();
    if (!panel || !tp || !to) {
        if (panel) plat::Log::Error("ZuDuiZhanPanel: the strip has no slide tweens, it does not scroll");
        return;
    }
    // Starting from the present position lets a new slide take over one still running without a
    // jump.
    const plat::Vec3 from = panel->gameObject()->localPosition();
    const plat::Vec2 c{panel->baseClipRegion().x, panel->baseClipRegion().y};
    tp->from = from;
    tp->to = {x, from.y, from.z};
    to->pn = panel;
    // The same duration keeps clip and strip together on the way.
    to->duration = tp->duration;
    // Position, clip offset and region centre add up to 0 at both ends, which holds the window
    // still: with centre 0, a slide from 0 to -500 takes the offset from 0 to 500. Both ends use
    // from.y, so nothing moves vertically.
    to->from = {-(from.x + c.x), -(from.y + c.y)};
    to->to = {-(x + c.x), -(from.y + c.y)};
    // The clip moves in whole steps and may stop short of its end: the slide's end puts it there.
    plat::Ref<ZuDuiZhanPanel> self(this);
    tp->SetOnFinished([self] {
        ZuDuiZhanPanel* p = self.Get();
        TweenOffset* off = p ? p->toStrip.Get() : nullptr;
        if (!off) return;
        // Stopped first, or its next step could overwrite the final offset.
        off->Stop();
        if (plat::UIPanel* pn = p->strip.Get()) pn->SetClipOffset(off->to);
    }, gameObject());
    tp->ResetToBeginning();
    tp->PlayForward();
    to->ResetToBeginning();
    to->PlatForward();
}

void ZuDuiZhanPanel::SnapChat(bool expanded) {
    // Recorded even without a drawer object, so ShowChat and HideChat still know the state.
    open = expanded;
    if (plat::GameObject* d = chatDrawer.Get()) {
        const plat::Vec3 p = d->localPosition();
        d->SetLocalPosition({p.x, expanded ? chatExpandedY : chatCollapsedY, p.z});
    }
}

// Reached from the chat strip and from FRIEND_CHAT, which the member menu and the hub's invitation
// raise; an open drawer is left alone.
void ZuDuiZhanPanel::ShowChat(const EventParam&) {
    if (!open) SnapChat(true);
}

void ZuDuiZhanPanel::HideChat() {
    if (open) SnapChat(false);
}

// Create and join share one wait, counted from outGroupTime; while it runs, a tip with the given
// ending replaces the panel.
void ZuDuiZhanPanel::Cooldown(int panelId, const char* ending) {
    const ZuDuiModel* m = ZuDuiModel::Current();
    if (!m) return;
    const int64_t now = DataPool::ServerNow();
    if (ZuDuiCoolDown::Allowed(m->outGroupTime, now)) ScreenKit::Open(PANEL_ID(panelId));
    else ScreenKit::Tip(ZuDuiCoolDown::Tip(m->outGroupTime, now, ending));
}

void ZuDuiZhanPanel::BtnClick(plat::GameObject* btn) {
    const ZuDuiModel* m = ZuDuiModel::Current();
    if (!btn || !m) return;
    const bool inSquad = m->InSquad();
    if (btn == btnCreate.Get()) {
        Cooldown(int(PANEL_ID::ZuDuiCreateTeamPanel), ZuDuiCoolDown::kCreate);
    } else if (btn == btnJoin.Get()) {
        Cooldown(int(PANEL_ID::ZuDuiSearchPanel), ZuDuiCoolDown::kJoin);
    } else if (btn == btnTeam.Get() || btn == btnTask.Get() || btn == btnZongLan.Get()) {
        if (!inSquad) return ScreenKit::Tip("请先创建或者加入一个小队！");
        if (btn == btnTeam.Get()) ScreenKit::Open(PANEL_ID::ZuDuiTeamPanel);
        else if (btn == btnTask.Get()) ScreenKit::Open(PANEL_ID::ZuDuiTaskPanel);
        else ZuDuiZongLanPanel::Open(-1, 1);
    } else if (btn == btnInfo.Get()) {
        ScreenKit::Open(PANEL_ID::ZuDuiRulePanel);
    } else if (btn == btnLeft.Get()) {
        if (nowZuDuiNanDu < 2) return;
        --nowZuDuiNanDu;
        ShowView();
        ShowNanDu();
    } else if (btn == btnRight.Get()) {
        // With a maximum of 2, pressing right at 2 gives the tip and changes nothing.
        if (nowZuDuiNanDu >= maxZuDuiNanDu) return ScreenKit::Tip("难度未开放");
        ++nowZuDuiNanDu;
        ShowView();
        ShowNanDu();
    } else if (btn == btnChatPanel.Get()) {
        HideChat();
    }
}
