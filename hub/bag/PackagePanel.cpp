/*
 * Runs the bag screen: it switches between the tabs, filters the lists and fills the two
 * scrollers. A tab or filter change stores the choice and redraws; a message from the server
 * redraws with the stored choices. ShowItem and ShowView each read their model, pack the result
 * into rows of six and hand them to Refill. Each does nothing while its group is hidden, so a
 * group must be shown before it is drawn. ifScroll, set before each redraw, tells Refill whether
 * to start afresh or keep the scroll position.
 */
#include "hub/bag/PackagePanel.h"

#include <algorithm>

#include "core/DataPool.h"
#include "core/EventCenter.h"
#include "core/GameEventTypeDefine.h"
#include "core/Opcodes.h"
#include "equip/model/EquipModel.h"
#include "hub/bag/ItemUse.h"
#include "hub/bag/PackageModel.h"
#include "platform/widgets/UIPanel.h"
#include "ui/text/AITool.h"
#include "ui/widgets/ScreenKit.h"

namespace {

// The bag, the equipment, and the two war-book messages, which also change what the bag shows.
constexpr int kListenedPds[] = {Opcodes::RESPONSE_PACKAGE, Opcodes::RESPONSE_EQUIP, Opcodes::RESPONSE_BINGFA_INFO,
                                 Opcodes::RESPONSE_BINGFA_DELETE};

// Tests the object's own active flag, after making sure that the reference is set.
bool Shown(const plat::Ref<plat::GameObject>& go) { return go && go->activeSelf(); }

} // namespace

void PackagePanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("radioGroup0", radioGroup0);
    v.Field("radioGroup", radioGroup);
    v.Field("groupItem", groupItem);
    v.Field("groupEquip", groupEquip);
    v.Field("itemScroller", itemScroller);
    v.Field("myScroller", myScroller);
}

void PackagePanel::Start() {
    if (SelectGroup* g = radioGroup0.Get()) {
        g->callBack = CallBackFunctionWithInt(this, &PackagePanel::radioChangeHandler0);
        g->SetIndex(P_ITEM);
    }
    if (SelectGroup* g = radioGroup.Get()) {
        g->callBack = CallBackFunctionWithInt(this, &PackagePanel::radioChangeHandler1);
        g->SetIndex(P_ALL);
    }
    // Sets which group is visible and draws the items tab at once, without waiting for a message.
    radioChangeHandler0(P_ITEM);
    if (EventCenter* bus = EventCenter::instance) {
        for (int pd : kListenedPds) bus->AddListener(pd, CallBackFunctionWithObject(this, &PackagePanel::UpdatePackage));
        // Remembers that the listeners were added, so that OnDestroyed removes them only if Start
        // got that far.
        listening_ = true;
    }
}

void PackagePanel::OnDestroyed() {
    // The main screen closes the button group the bag was opened from.
    if (EventCenter* bus = EventCenter::instance) {
        bus->CallEvent(GameEventTypeDefine::CloseMainBtns, EventParam(static_cast<BasePanel*>(this)));
        // The removal names the same method and the same messages as Start; both loops use
        // kListenedPds, so a message added there is covered on both sides.
        if (listening_)
            for (int pd : kListenedPds)
                bus->RemoveListener(pd, CallBackFunctionWithObject(this, &PackagePanel::UpdatePackage));
    }
    BasePanel::OnDestroyed();
}

void PackagePanel::radioChangeHandler0(int evt) {
    Dispatch("radioChangeHandler0", [&] {
        nowTypeTop = evt;
        ifScroll = true;
        if (evt == kTabEquip) {
            // The groups are switched before drawing, because ShowView returns at once while
            // groupEquip is hidden. The other branch does the same for ShowItem and groupItem.
            ScreenKit::Show(groupEquip, true);
            ScreenKit::Show(groupItem, false);
            ShowView();
        } else if (evt == P_ITEM || evt == kTabHome) {
            ScreenKit::Show(groupEquip, false);
            ScreenKit::Show(groupItem, true);
            ShowItem(evt);
        }
    }, plat::ScriptArg(evt));
}

void PackagePanel::radioChangeHandler1(int evt) {
    Dispatch("radioChangeHandler1", [&] {
        ifScroll = true;
        // Must be set before ShowView, which takes its filter from here.
        nowType = evt;
        ShowView();
    }, plat::ScriptArg(evt));
}

void PackagePanel::UpdatePackage(const EventParam&) {
    Dispatch("UpdatePackage", [&] {
        // A server message may arrive while the player is reading the list, so the scroll position
        // is kept. Both draw methods are called, and the one whose group is hidden returns without
        // work.
        ifScroll = false;
        ShowItem(nowTypeTop);
        ShowView();
    });
}

std::vector<PackageRow> PackagePanel::MakeGrid(const std::vector<PackageSlot>& slots) {
    // Adding 5 rounds the division up: 50 places need 55 / 6 = 9 rows, while 12 places need 2 and
    // get the minimum of 8. An empty list also gives 8 rows of empty places.
    const size_t rows = std::max<size_t>(kMinRows, (slots.size() + 5) / 6);
    std::vector<PackageRow> grid(rows);
    // Fills from left to right, then down: place 13 goes to row 2, column 1, counted from 0.
    for (size_t j = 0; j < slots.size(); ++j) grid[j / 6][j % 6] = slots[j];
    return grid;
}

std::vector<std::shared_ptr<PackageVo>> PackagePanel::ItemsOf(const PackageModel* model, int tab) {
    std::vector<std::shared_ptr<PackageVo>> out;
    if (!model || (tab != P_ITEM && tab != kTabHome)) return out;
    for (const auto& vo : model->items)
        if (ItemUse::IsHomeItem(vo->recordId) == (tab == kTabHome)) out.push_back(vo);
    return out;
}

std::vector<std::shared_ptr<EquipVo>> PackagePanel::EquipOf(const EquipModel* model, int filter) {
    if (!model) return {};
    if (filter != P_ALL) return model->GetEquipByPos(filter);
    std::vector<std::shared_ptr<EquipVo>> pieces;
    pieces.reserve(model->items.size());
    // Null pieces are left out here because the comparison below dereferences both sides.
    for (const auto& e : model->items)
        if (e) pieces.push_back(e);
    // The stable sort keeps pieces that compare equal in model order, so they do not change places
    // from one redraw to the next.
    std::stable_sort(pieces.begin(), pieces.end(),
                     [](const auto& a, const auto& b) { return AITool::SortEquipLess(*a, *b); });
    return pieces;
}

void PackagePanel::ShowItem(int tab) {
    Dispatch("ShowItem", [&] {
        if (!Shown(groupItem)) return;
        const DataPool* pool = DataPool::instance;
        std::vector<PackageSlot> slots;
        // ItemsOf returns a list of its own, so moving the pointers out of it leaves the model's
        // list untouched.
        for (auto& vo : ItemsOf(pool ? pool->packageModel.get() : nullptr, tab)) slots.push_back({nullptr, std::move(vo)});
        Refill(itemScroller.Get(), MakeGrid(slots));
    }, plat::ScriptArg(tab));
}

void PackagePanel::ShowView() {
    Dispatch("ShowView", [&] {
        if (!Shown(groupEquip)) return;
        const DataPool* pool = DataPool::instance;
        std::vector<PackageSlot> slots;
        for (auto& e : EquipOf(pool ? pool->equipModel.get() : nullptr, nowType)) slots.push_back({std::move(e), nullptr});
        Refill(myScroller.Get(), MakeGrid(slots));
    });
}

void PackagePanel::Refill(EndlessScrollView* scroller, const std::vector<PackageRow>& rows) {
    if (!scroller) return;
    // Read before Remove empties the scroller, so that the position from before the refill can be
    // restored below. Without a panel the offset is a default Vec2.
    const plat::Vec2 offset = scroller->panel ? scroller->panel->clipOffset() : plat::Vec2{};
    scroller->Remove();
    for (const PackageRow& row : rows) scroller->AddChild(kBarPath, row);
    if (ifScroll) scroller->Init();
    else scroller->MoveToOffset(offset);
}
