/*
 * Edits the three line-up rows, which live in UIDataModel and not in the panel, so cells and panel
 * work on the same maps through Row. UpdateBuZhen fills them from the model's id lists, picks and
 * moves change them after the Refuse checks, and Save turns them back into id lists. The model's
 * line-up event runs UpdateBuZhen again, which replaces whatever the maps held. loadedFrom_ ties
 * the maps to the player data they were filled from, and Save sends nothing when that no longer
 * matches.
 */
#include "pvp/arena/lineup/XueZhanBuZhenPanel.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "core/DataPool.h"
#include "core/GameEventTypeDefine.h"
#include "core/UIDataModel.h"
#include "hero/model/HeroModel.h"
#include "hero/model/HeroVo.h"
#include "ui/widgets/ScreenKit.h"
#include "platform/runtime/Log.h"
#include "platform/widgets/UIPanel.h"
#include "pvp/arena/lineup/XueZhanBuZhenCellIcon.h"
#include "pvp/arena/model/XueZhanBuZhenPacket.h"
#include "pvp/arena/model/XueZhanModel.h"
#include "pvp/lineup/PvpBuZhenHooks.h"
#include "ui/lists/EndlessScrollView.h"
#include "ui/panels/UIManager.h"

namespace {

UIDataModel* Ui() {
    DataPool* pool = DataPool::instance;
    return pool ? pool->uiData.get() : nullptr;
}

float LocalY(const plat::GameObject* go) { return go ? go->localPosition().y : 0.0f; }

} // namespace

void XueZhanBuZhenPanel::Fields(plat::FieldVisitor& v) {
    PvpBuZhenPanelBase::Fields(v);
    v.Field("groupSelect", groupSelect);
    v.Field("topPoint", topPoint);
    v.Field("btmPoint", btmPoint);
    v.Field("btnSave", btnSave);
}

PvpBuZhenPanelBase::Slots* XueZhanBuZhenPanel::Row(int pos) {
    UIDataModel* ui = Ui();
    if (!ui) return nullptr;
    switch (pos) {
    case 1: return &ui->xuezhanShouFaData;
    case 2: return &ui->xuezhanQianPaiData;
    case 3: return &ui->xuezhanHouPaiData;
    default: return nullptr;
    }
}

XueZhanBuZhenPanel* XueZhanBuZhenPanel::Open() {
    // The lookup runs anew on each call and keeps no pointer, so a destroyed editor is not held on
    // to here.
    plat::GameObject* go = UIManager::instance ? UIManager::instance->GetPanelById(PANEL_ID::XueZhanBuZhenPanel) : nullptr;
    return go ? go->GetComponent<XueZhanBuZhenPanel>() : nullptr;
}

void XueZhanBuZhenPanel::Start() {
    BasePanel::Start();
    Layout();
    if (stage) BindClick(stage.Get(), "ClickStage", &XueZhanBuZhenPanel::OnClickStage);
    if (btnSave) BindClick(btnSave.Get(), "BtnClick", &XueZhanBuZhenPanel::BtnClick);
    listeners_.Add(GameEventTypeDefine::BuZhenShangZhen, RefCallback<PvpBuZhenPanelBase>(this, &PvpBuZhenPanelBase::OnPick));
    listeners_.Add(GameEventTypeDefine::BuZhenMove, RefCallback<PvpBuZhenPanelBase>(this, &PvpBuZhenPanelBase::OnMove));
    listeners_.Add(GameEventTypeDefine::XueZhanBuZhenUpdate, RefCallback(this, &XueZhanBuZhenPanel::OnRedraw));
    listeners_.Add(XueZhanModel::kPdBuZhen, RefCallback(this, &XueZhanBuZhenPanel::OnLineUp));
    listeners_.Add(GameEventTypeDefine::XueZhanBuZhenCellIcon, RefCallback<PvpBuZhenPanelBase>(this, &PvpBuZhenPanelBase::OnIcon));
    // Loading comes last, once the list has its size and the listeners are in place.
    UpdateBuZhen();
}

// The list fills the room between the two anchors when the template gives both.
void XueZhanBuZhenPanel::Layout() {
    plat::GameObject* top = topPoint.Get();
    plat::GameObject* btm = btmPoint.Get();
    EndlessScrollView* list = scroller.Get();
    if (!top || !btm || !list || !list->panel) return;
    // Each anchor's height is its own y plus its parent's. With parents at 300 and -300 and
    // anchors at -20 and 20, h is 280 - (-280) = 560, and the list's centre below becomes -20 -
    // 280 = -300.
    const float h = (LocalY(top->parent()) + LocalY(top)) - (LocalY(btm->parent()) + LocalY(btm));
    plat::UIPanel* clip = list->panel.Get();
    // Only the height changes; the clip keeps its width and is centred on the list.
    clip->SetBaseClipRegion({0, 0, clip->baseClipRegion().z, h});
    plat::Vec3 at = list->gameObject()->localPosition();
    at.y = LocalY(top) - h / 2;
    list->gameObject()->SetLocalPosition(at);
    list->Resize();
}

void XueZhanBuZhenPanel::OnDestroyed() {
    // Listeners go first, so no event reaches the panel while it saves and is torn down.
    listeners_.RemoveAll();
    Save();
    PvpBuZhenPanelBase::OnDestroyed();
}

void XueZhanBuZhenPanel::ClosePanel() {
    PvpBuZhenPanelBase::ClosePanel();
    ScreenKit::Open(PANEL_ID::XueZhanJJCPanel);
}

void XueZhanBuZhenPanel::UpdateBuZhen() {
    const DataPool* pool = DataPool::instance;
    const XueZhanModel* m = pool ? pool->xueZhanModel.get() : nullptr;
    UIDataModel* ui = Ui();
    // Leaving here keeps loadedFrom_ as it was; at 0, Save has nothing to send.
    if (!m || !ui) return;
    const std::vector<int32_t>* lists[] = {&m->zhenrong, &m->qianpai, &m->houpai};
    for (int pos = 1; pos <= 3; ++pos) {
        Slots* map = Row(pos);
        // The row is exactly the server's list: a shorter one leaves no stale slot behind.
        *map = Slots();
        const std::vector<int32_t>& ids = *lists[pos - 1];
        for (size_t i = 0; i < ids.size(); ++i) {
            std::shared_ptr<HeroVo> hero = pool->heroModel ? pool->heroModel->GetHero(ids[i]) : nullptr;
            // An id the player's own heroes do not hold is looked up among the helpers of
            // PvpBuZhenHooks.
            if (!hero) hero = PvpBuZhenHooks::ZhuZhanHero(ids[i]);
            // The slot number is the place in the list, so gaps keep their position.
            map->Set(int(i), hero);
        }
    }
    // Set only after all three rows are filled, since it declares the maps fit to be saved.
    loadedFrom_ = ui->serial;
    ShowView();
}

void XueZhanBuZhenPanel::ShowPowers() {
    plat::Ref<plat::UILabel>* labels[] = {&txtZhanLi0, &txtZhanLi1, &txtZhanLi2};
    for (int pos = 1; pos <= 3; ++pos) {
        // The sum is 64-bit, so several large powers cannot overflow it.
        int64_t sum = 0;
        if (const Slots* map = Row(pos))
            for (const auto& h : map->value)
                if (h) sum += h->GetZhanLi();
        ScreenKit::Text(*labels[pos - 1], std::to_string(sum));
    }
}

void XueZhanBuZhenPanel::ShowPicked(bool picked) { ScreenKit::Show(groupSelect, picked); }

int XueZhanBuZhenPanel::TiBuCount() const {
    int s = 0;
    // Rows 2 and 3 share one limit, so three in front leave room for two at the back.
    for (int pos = 2; pos <= 3; ++pos)
        if (const Slots* map = Row(pos))
            for (const auto& h : map->value) s += h != nullptr;
    return s;
}

bool XueZhanBuZhenPanel::RefuseIcon(PvpBuZhenCellIcon& icon) {
    const std::shared_ptr<HeroVo>& now = icon.nowHero;
    if (icon.pos == 1 && now && now->isMainRole) {
        ScreenKit::Tip("主角不能下阵");
        return true;
    }
    // Only filling an empty substitute slot raises the count. With five placed, a slot that
    // already holds a hero still passes, because replacing it leaves five.
    if (icon.pos != 1 && !now && TiBuCount() >= kMaxTiBu) {
        ScreenKit::Tip("最多上阵五个替补伙伴");
        ClickStage();
        return true;
    }
    return false;
}

bool XueZhanBuZhenPanel::RefuseMove(PvpBuZhenCellIcon& dragged, PvpBuZhenCellIcon& target) {
    const bool toTiBu = target.pos != 1, fromTiBu = dragged.pos != 1;
    // A drop is treated as an exchange, so both directions count: the main hero dragged to a
    // substitute slot, or pushed into one by a substitute dropped on it.
    if ((toTiBu && dragged.nowHero && dragged.nowHero->isMainRole) || (fromTiBu && target.nowHero && target.nowHero->isMainRole)) {
        ScreenKit::Tip("主角不能替补");
        return true;
    }
    // The count grows only when a starter lands on an empty substitute slot; moves between
    // substitute slots and exchanges leave it unchanged.
    if (!fromTiBu && toTiBu && !target.nowHero && TiBuCount() >= kMaxTiBu) {
        ClickStage();
        ScreenKit::Tip("最多上阵五个替补伙伴");
        return true;
    }
    return false;
}

void XueZhanBuZhenPanel::BtnClick(plat::GameObject* btn) {
    if (btn && btn->name() == "btnSave") Save();
}

void XueZhanBuZhenPanel::Save() {
    UIDataModel* ui = Ui();
    // A zero loadedFrom_ means no line-up was ever loaded, and saving then would send rows the
    // player never saw.
    if (!loadedFrom_ || !ui) return;
    // After a relogin the maps belong to another session: sending them would overwrite the
    // saved line-up with an empty one.
    if (ui->serial != loadedFrom_) {
        plat::Log::Error("XueZhanBuZhenPanel: the player data was reset while the editor was open; line-up not saved");
        return;
    }
    XueZhanBuZhenPacket pkt;
    std::vector<int>* lists[] = {&pkt.zhenrong, &pkt.qianpai, &pkt.houpai};
    for (int pos = 1; pos <= 3; ++pos)
        for (const auto& h : Row(pos)->value) lists[pos - 1]->push_back(h ? h->index : 0);
    ScreenKit::Send(pkt);
}




void XueZhanBuZhenPanel::OnRedraw(const EventParam&) { ShowView(); }

// Edits made since the last save are dropped here, because the reload starts each row afresh.
void XueZhanBuZhenPanel::OnLineUp(const EventParam&) { UpdateBuZhen(); }
