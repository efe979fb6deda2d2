/*
 * Runs the preparation map until the day's start time. ShowView draws camps, wins and strongholds
 * from the war model and stores targetTime, which Update then counts down to; before the first
 * successful ShowView there is nothing to count. Both can end the screen, and done_ keeps either
 * from acting again afterwards. The one-time tip and the lineup marker are remembered in local
 * storage, under keys that carry the login name.
 */
#include "pvp/campwar/battleday/ZhenYingZhanZhunBeiPanel.h"

#include <algorithm>

#include "core/GameMain.h"
#include "core/MyDateTime.h"
#include "core/localStorage.h"
#include "hero/info/ZhenYingDefine.h"
#include "ui/widgets/ScreenKit.h"
#include "pvp/campwar/battleday/ZhenYingZhanZhunBeiJuDianCell.h"
#include "pvp/campwar/lineup/ZhenYingZhanBuZhenPanel.h"
#include "pvp/campwar/model/ZhenYingBiWuPacket.h"
#include "pvp/campwar/model/ZhenYingModel.h"
#include "pvp/campwar/panels/ZhenYingZhanPanel.h"
#include "pvp/campwar/panels/ZhenYingZhanUi.h"
#include "startup/config/StaticZhenYingListPool.h"
#include "ui/lists/AdaptiveUI.h"
#include "ui/panels/UIManager.h"
#include "core/DataPool.h"

namespace {
constexpr int kEditorSlide = 78;

std::string LoginName() { return GameMain::instance ? GameMain::instance->loginName : std::string(); }

// The race digit of a layout name: 1 RenZu, 2 EMoZu, 3 ShouZu, 4 WangLingZu.
int Digit(int32_t race) {
    // Digit 0 stands for an unknown race and sends LayoutName to its default layout.
    switch (race) {
    case ZhenYingDefine::RenZu: return 1;
    case ZhenYingDefine::EMoZu: return 2;
    case ZhenYingDefine::ShouZu: return 3;
    case ZhenYingDefine::WangLingZu: return 4;
    default: return 0;
    }
}
} // namespace

void ZhenYingZhanZhunBeiPanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("pn", pn);
    v.Field("maxBg", maxBg);
    // The field name comes from kLayouts, so groups[i] and kLayouts[i] must stay in the same
    // order; ShowView picks the group by that shared index.
    for (size_t i = 0; i < groups.size(); ++i) v.Field(kLayouts[i], groups[i]);
    v.Field("groupFlag0", groupFlag0);
    v.Field("groupFlag1", groupFlag1);
    v.Field("imgFlag0", imgFlag0);
    v.Field("imgFlag1", imgFlag1);
    v.Field("imgZhenYing0", imgZhenYing0);
    v.Field("imgZhenYing1", imgZhenYing1);
    v.Field("imgGuang0", imgGuang0);
    v.Field("imgGuang1", imgGuang1);
    v.Field("cells1_1", cells1_1);
    v.Field("cells1_2", cells1_2);
    v.Field("cells2_1", cells2_1);
    v.Field("cells2_2", cells2_2);
    v.Field("txtWinNum0", txtWinNum0);
    v.Field("txtWinNum1", txtWinNum1);
    v.Field("txtTime", txtTime);
    v.Field("btnBuZhen", btnBuZhen);
    v.Field("buZhenPt", buZhenPt);
}

std::string ZhenYingZhanZhunBeiPanel::LayoutName(int32_t camp1, int32_t camp2) {
    const int a = Digit(camp1), b = Digit(camp2);
    // Unknown or equal camps fall back to one fixed layout. Otherwise order counts: digits 2 and 4
    // give "group2_4", while 4 and 2 give "group4_2".
    if (a == 0 || b == 0 || a == b) return "group1_2";
    return "group" + std::to_string(a) + "_" + std::to_string(b);
}

std::string ZhenYingZhanZhunBeiPanel::TipKey(int64_t nowMs) {
    // The date is taken at UTC+8, so the tip becomes due again at midnight there and not at the
    // device's midnight.
    const MyDateTime date(nowMs / 1000, 8);
    return "ZhenYingZhanZhunBeiPanelTip" + LoginName() + std::to_string(date.Year()) + std::to_string(date.Month()) +
           std::to_string(date.Day());
}

std::string ZhenYingZhanZhunBeiPanel::BuZhenKey() {
    const ZhenYingModel* m = ZhenYingZhanUi::Model();
    // The war's start time is part of the key, so the lineup marker comes back for the next war.
    // Without a model it is 0.
    return "ZhenYingZhanZhunBei" + LoginName() + std::to_string(m ? m->zhenYingData.startTime : 0);
}

void ZhenYingZhanZhunBeiPanel::Start() {
    BasePanel::Start();
    if (plat::UIPanel* view = pn.Get()) {
        view->SetClipping(plat::Clipping::Clip);
        // The view is sized to the current screen layout. PlaceCells reads this region to work out
        // how far the map may shift, so it must be set before ShowView.
        view->SetBaseClipRegion({0, 0, float(AdaptiveUI::ManualWidth), float(AdaptiveUI::height)});
    }
    // ShowView only ever switches a layout on, so all of them have to start hidden.
    for (const auto& g : groups) ScreenKit::Show(g, false);
    if (btnBuZhen) BindClick(btnBuZhen.Get(), "BtnClick", &ZhenYingZhanZhunBeiPanel::BtnClick);
    ZhenYingBiWuPacket data(ZhenYingBiWuPacket::GETZHENYINGDATA);
    ScreenKit::Send(data);
    listeners_.Add(ZhenYingModel::kPdData, RefCallback(this, &ZhenYingZhanZhunBeiPanel::ShowView));
    ShowView();
    const std::string key = TipKey(DataPool::ServerNow());
    // An empty entry means this login has not seen the tip today.
    if (localStorage::getItem(key).empty()) {
        if (UIManager* ui = UIManager::instance)
            ui->CreateConfirmPanel("未选路的玩家将在会战开始后自动分配，最终每条战线都将容纳50%人数", {}, {}, {}, {}, "提示",
                                   "确认", "取消");
        localStorage::setItem(key, "true");
    }
}

void ZhenYingZhanZhunBeiPanel::OnDestroyed() {
    listeners_.RemoveAll();
    // The lineup editor is opened from this screen and must not outlive it.
    ScreenKit::Close(PANEL_ID::ZhenYingZhanBuZhenPanel);
    BasePanel::OnDestroyed();
}

void ZhenYingZhanZhunBeiPanel::ShowView(const EventParam&) {
    if (done_) return;
    const ZhenYingModel* m = ZhenYingZhanUi::Model();
    if (!m) return;
    const ZhenYingData& d = m->zhenYingData;
    targetTime = ZhenYingZhanPanel::GetTargetTime();
    // Opened or refreshed too late, the map just closes; the live board is opened only by Update
    // when the countdown runs out on screen.
    if (targetTime < DataPool::ServerNow()) {
        done_ = true;
        ScreenKit::Close(PANEL_ID::ZhenYingZhanZhunBeiPanel);
        return;
    }
    const auto banner = [](int32_t camp, plat::UITexture* flag, plat::UITexture* emblem, plat::UITexture* glow) {
        const StaticZhenYingListVo* row = ZhenYingZhanUi::Camp(camp);
        if (!row) return; // the template's pictures stay
        ZhenYingZhanUi::SetPic(flag, "zhenYing/" + row->icon + "7");
        ZhenYingZhanUi::SetPic(emblem, "zhenYing/" + row->icon + "5");
        ZhenYingZhanUi::SetPic(glow, "zhenYing/" + row->icon + "7-guang");
    };
    banner(d.camp1, imgFlag0.Get(), imgZhenYing0.Get(), imgGuang0.Get());
    banner(d.camp2, imgFlag1.Get(), imgZhenYing1.Get(), imgGuang1.Get());
    if (!d.baoming) {
        ScreenKit::Show(imgGuang0, false);
        ScreenKit::Show(imgGuang1, false);
    } else if (d.camp == d.camp1 || d.camp == d.camp2) {
        // The player's own camp takes the place at y 0 and the opponent the one at 125, and only
        // the own side glows. For a player of camp 2, group 1 sits at 0 and group 0 at 125.
        const bool first = d.camp == d.camp1;
        if (plat::GameObject* f = groupFlag0.Get()) f->SetLocalPosition({0, first ? 0.f : 125.f, 0});
        if (plat::GameObject* f = groupFlag1.Get()) f->SetLocalPosition({0, first ? 125.f : 0.f, 0});
        ScreenKit::Show(imgGuang0, first);
        ScreenKit::Show(imgGuang1, !first);
    }
    using Cell = ZhenYingZhanZhunBeiJuDianCell;
    // Wins of both roads are added: two on road 1 and one on road 2 show as 3.
    ScreenKit::Text(txtWinNum0, std::to_string(Cell::Wins(d.road1WinCamp, d.camp1) + Cell::Wins(d.road2WinCamp, d.camp1)));
    ScreenKit::Text(txtWinNum1, std::to_string(Cell::Wins(d.road1WinCamp, d.camp2) + Cell::Wins(d.road2WinCamp, d.camp2)));
    Cell::CreateRoads(d, cells1_1, cells1_2, cells2_1, cells2_2, true);
    const std::string layout = LayoutName(d.camp1, d.camp2);
    for (size_t i = 0; i < groups.size(); ++i)
        if (layout == kLayouts[i]) {
            ScreenKit::Show(groups[i], true);
            PlaceCells(groups[i].Get());
        }
    // The marker invites a signed-up player to the lineup editor until the button has been pressed
    // once for this war.
    ScreenKit::Show(buZhenPt, d.baoming && localStorage::getItem(BuZhenKey()).empty());
}

void ZhenYingZhanZhunBeiPanel::PlaceCells(plat::GameObject* layout) {
    if (!layout) return;
    std::vector<CellRef> all;
    // The joining order is the contract with the layout's children: with three cells per row,
    // children 0 to 2 place cells1_1, 3 to 5 cells1_2, 6 to 8 cells2_1 and 9 to 11 cells2_2.
    for (const auto* list : {&cells1_1, &cells1_2, &cells2_1, &cells2_2}) all.insert(all.end(), list->begin(), list->end());
    plat::Vec3 sum{0, 0, 0};
    const plat::Vec3 origin = layout->localPosition();
    for (size_t i = 0; i < 12 && i < layout->childCount(); ++i) {
        const plat::GameObject* child = layout->GetChild(i);
        // Only children whose name begins with "p" are position points; the others are skipped but
        // still use up their index.
        if (!child || child->name().rfind('p', 0) != 0) continue;
        const plat::Vec3 p = child->localPosition();
        // The cells are not placed in the layout's own space, so its origin is added: a point at x
        // 30 in a layout at x 100 gives 130. Scale and rotation of the layout are not considered.
        const plat::Vec3 at{p.x + origin.x, p.y + origin.y, p.z + origin.z};
        if (i < all.size())
            if (ZhenYingZhanZhunBeiJuDianCell* c = all[i].Get()) c->gameObject()->SetLocalPosition(at);
        sum = {sum.x + at.x, sum.y + at.y, sum.z + at.z};
    }
    // The view is centred on the first call only, so later data refreshes do not pull the map away
    // from where the player has moved it.
    if (!ifMove) return;
    ifMove = false;
    plat::UIPanel* view = pn.Get();
    const plat::UITexture* bg = maxBg.Get();
    if (!view || !bg) return;
    // Half of what the background has beyond the view is the furthest shift to either side: 2000
    // wide against 1280 gives 360.
    const float w = float(bg->width() - int(view->baseClipRegion().z)) / 2;
    const float h = float(bg->height() - int(view->baseClipRegion().w)) / 2;
    // The mean of the twelve points is the wanted centre. A sum of 6000 gives 500, which a limit
    // of 360 cuts to 360. A background smaller than the view gives a limit of 0, since clamp needs
    // a lower bound that is not above the upper one.
    const float x = std::clamp(sum.x / 12, -std::max(w, 0.f), std::max(w, 0.f));
    const float y = std::clamp(sum.y / 12, -std::max(h, 0.f), std::max(h, 0.f));
    view->SetClipOffset({x, y});
    // The object moves against the clip offset by the same amount, so the window stays put on
    // screen while the map beneath it shifts.
    view->gameObject()->SetLocalPosition({-x, -y, 0});
}

void ZhenYingZhanZhunBeiPanel::Update() {
    if (done_ || targetTime == 0) return;
    const int64_t left = targetTime - DataPool::ServerNow();
    if (left < 0) {
        // Set before the panels change, so a further frame or data refresh cannot open the board a
        // second time.
        done_ = true;
        ScreenKit::Text(txtTime, "0:00:00");
        ScreenKit::Open(PANEL_ID::ZhenYingZhanHuiZhanPanel);
        ScreenKit::Close(PANEL_ID::ZhenYingZhanZhunBeiPanel);
        return;
    }
    // The clock text takes seconds, so the last second before the start already reads as zero.
    ScreenKit::Text(txtTime, ZhenYingZhanUi::ClockText(left / 1000));
}

void ZhenYingZhanZhunBeiPanel::BtnClick(plat::GameObject* btn) {
    if (!btn || btn != btnBuZhen.Get()) return;
    ScreenKit::Show(buZhenPt, false);
    localStorage::setItem(BuZhenKey(), "true");
    const ZhenYingModel* m = ZhenYingZhanUi::Model();
    if (!m || !m->zhenYingData.baoming) return ScreenKit::Tip("您没有报名本次阵营战");
    plat::GameObject* go = ScreenKit::Open(PANEL_ID::ZhenYingZhanBuZhenPanel);
    // The editor slides in only if the panel really opened and carries the component.
    if (auto* editor = go ? go->GetComponent<ZhenYingZhanBuZhenPanel>() : nullptr) editor->PlayTween(kEditorSlide);
}
