/*
 * Keeps a sorted copy of the bag for the smelting page and turns the ticked quality boxes into a
 * shared selection of pieces. Box changes rebuild that selection, announce it and save the ticks;
 * bag updates patch the copy and redraw the grid. Smelting runs from ClickBtn through ConfirmOk to
 * a delayed SendPkt, and the click flag blocks new selections and second requests in between. The
 * selection holds raw pointers, so it is checked against the bag before its pieces are read.
 */
#include "equip/forge/RongLianEquip.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <string_view>

#include "core/DataPool.h"
#include "core/EventCenter.h"
#include "core/GameEventTypeDefine.h"
#include "core/GameMain.h"
#include "core/Opcodes.h"
#include "core/TimeLine.h"
#include "core/UIDataModel.h"
#include "core/localStorage.h"
#include "equip/forge/ForgeHooks.h"
#include "ui/widgets/BindTap.h"
#include "ui/widgets/ScreenKit.h"
#include "equip/forge/IndexBatches.h"
#include "equip/forge/RongLianEquipSelectBar.h"
#include "equip/model/EquipModel.h"
#include "equip/model/EquipRongLianPacket.h"
#include "equip/model/EquipTableRows.h"
#include "platform/text/Split.h"
#include "platform/widgets/UIPanel.h"
#include "startup/config/StaticEquipPool.h"
#include "ui/lists/EndlessScrollView.h"
#include "ui/panels/UIManager.h"
#include "ui/widgets/SelfCheckBox.h"

// A static switch shared with JianDingResultPanel, which turns it off while open; ShowView then
// updates the smelting value but leaves the list alone.
bool RongLianEquip::ShowEquip = true;

namespace {


EquipModel* Model() { return DataPool::instance ? DataPool::instance->equipModel.get() : nullptr; }

// A piece without a table row counts as 0, so it does not trigger the confirmation for precious
// pieces.
int Quality(const EquipVo& e) {
    const StaticEquipVo* row = EquipTableRows::Row(e);
    return row ? row->color : 0;
}

} // namespace

void RongLianEquip::Fields(plat::FieldVisitor& v) {
    Component::Fields(v);
    v.Field("tp", tp);
    v.Field("th", th);
    v.Field("btnOpen", btnOpen);
    v.Field("btnClose", btnClose);
    v.Field("btnSort", btnSort);
    v.Field("btnRongLian", btnRongLian);
    v.Field("boxes", boxes);
    v.Field("txtRongLian", txtRongLian);
    v.Field("myscroller", myscroller);
}

// Returns a reference to the list in the shared UI data, so changes through it are seen by its
// other users. Without that data it hands out a static list, emptied on each call so nothing
// written to it lingers.
std::vector<EquipVo*>& RongLianEquip::Selection() {
    static std::vector<EquipVo*> none;
    DataPool* pool = DataPool::instance;
    if (!pool || !pool->uiData) {
        none.clear();
        return none;
    }
    return pool->uiData->rongLianSelectEquips;
}

// Returns the chosen pieces still in the bag, in selection order. Callers that read a chosen
// piece's fields go through here.
std::vector<EquipVo*> RongLianEquip::LiveSelection() {
    std::vector<EquipVo*> out;
    const EquipModel* model = Model();
    if (!model) return out;
    for (EquipVo* chosen : Selection()) {
        // Compared by address only: a chosen record that left the bag may already be freed.
        const bool held = std::any_of(model->items.begin(), model->items.end(),
                                      [&](const std::shared_ptr<EquipVo>& e) { return e.get() == chosen; });
        if (held) out.push_back(chosen);
    }
    return out;
}

void RongLianEquip::Start() {
    ScreenKit::Show(btnOpen, true);
    ScreenKit::Show(btnClose, false);
    ShowEquip = true;
    const int zhuanshen = ForgeHooks::ZhuanShen();
    if (boxes.size() > 6 && boxes[6]) ScreenKit::Show(boxes[6]->gameObject(), zhuanshen >= 5);
    if (boxes.size() > 7 && boxes[7]) ScreenKit::Show(boxes[7]->gameObject(), zhuanshen >= 9);
    // The first two boxes are ticked by default; a saved choice may then override them.
    for (size_t i = 0; i < boxes.size(); ++i)
        if (SelfCheckBox* box = boxes[i].Get()) box->SetSelected(i < 2);
    const std::string saved = localStorage::getItem(kSelectedKey);
    if (!saved.empty()) {
        const std::vector<std::string> fields = plat::Split(saved, "|");
        // The first field is the role id, so another role's saved ticks are ignored and the
        // defaults stay. Field j + 1 belongs to box j, and boxes beyond the saved fields keep
        // their default.
        if (fields[0] == ForgeHooks::RoleId()) {
            for (size_t j = 0; j < boxes.size() && j + 1 < fields.size(); ++j)
                if (SelfCheckBox* box = boxes[j].Get()) box->SetSelected(fields[j + 1] == "True");
        }
    }
    // Attached after the ticks are restored, so that restoring them does not run OnSelect and
    // write a half-restored state back to storage.
    for (const auto& ref : boxes)
        if (SelfCheckBox* box = ref.Get()) box->callback = CallBackFunctionWithInt(this, &RongLianEquip::OnSelect);
    if (EventCenter* bus = EventCenter::instance) {
        bus->AddListener(GameEventTypeDefine::EquipPackageUpdate, CallBackFunctionWithObject(this, &RongLianEquip::ShowView));
        bus->AddListener(Opcodes::RESPONSE_ROLE_INFO, CallBackFunctionWithObject(this, &RongLianEquip::UpdateInfo));
        listening_ = true;
    }
    for (const auto* ref : {&btnRongLian, &btnOpen, &btnClose, &btnSort})
        if (plat::GameObject* go = ref->Get())
            BindTap(this, go, "ClickBtn", &RongLianEquip::ClickBtn);
    // Fills the list first, then builds and announces the selection the restored ticks stand for.
    ShowView({});
    OnSelect(0);
}

void RongLianEquip::OnDestroyed() {
    if (listening_ && EventCenter::instance) {
        EventCenter::instance->RemoveListener(GameEventTypeDefine::EquipPackageUpdate,
                                              CallBackFunctionWithObject(this, &RongLianEquip::ShowView));
        EventCenter::instance->RemoveListener(Opcodes::RESPONSE_ROLE_INFO, CallBackFunctionWithObject(this, &RongLianEquip::UpdateInfo));
    }
    // The delayed SendPkt is owned by the same game object, so a smelt still waiting is cancelled
    // here.
    if (TimeLine* tl = TimeLine::GetInstance()) tl->RemoveTimeEventByOwner(plat::ObjRef(gameObject()));
}

// A missing box still adds a false entry, which keeps each position equal to its box index for
// both Store and GetRongLianEquip.
std::vector<bool> RongLianEquip::Ticks() const {
    std::vector<bool> t;
    for (const auto& ref : boxes) t.push_back(ref.Get() && ref.Get()->Selected());
    return t;
}

// Writes the format Start reads, such as "<role id>|True|True|False".
void RongLianEquip::Store() const {
    std::string value = ForgeHooks::RoleId();
    for (bool on : Ticks()) value += on ? "|True" : "|False";
    localStorage::setItem(kSelectedKey, value);
}

void RongLianEquip::OnSelect(int) {
    // A confirmed smelt is waiting to go out, and SendPkt will read the selection, so it must not
    // change now.
    if (click) return;
    std::vector<EquipVo*>& selection = Selection();
    selection.clear();
    if (const EquipModel* model = Model())
        for (const auto& e : model->GetRongLianEquip(Ticks())) selection.push_back(e.get());
    if (EventCenter::instance) EventCenter::instance->CallEvent(GameEventTypeDefine::RongLianEquipChange, {});
    Store();
}

void RongLianEquip::UpdateInfo(const EventParam&) { ScreenKit::Text(txtRongLian, std::to_string(ForgeHooks::RongLian())); }

// A negative result puts h1 first: unlocked before locked, lower colour first, then new before
// old. Two new pieces are ordered by higher index; older ones by the rank of their ware type, then
// by lower id.
int RongLianEquip::SortEquipDesc(const EquipVo& h1, const EquipVo& h2) {
    if (h1.suo != h2.suo) return h1.suo ? 1 : -1;
    const StaticEquipVo* r1 = EquipTableRows::Row(h1);
    const StaticEquipVo* r2 = EquipTableRows::Row(h2);
    const int c1 = r1 ? r1->color : 0, c2 = r2 ? r2->color : 0;
    if (c1 != c2) return c1 < c2 ? -1 : 1;
    if (h1.newEquip != h2.newEquip) return h1.newEquip ? -1 : 1;
    if (h1.newEquip) return h1.index == h2.index ? 0 : (h1.index > h2.index ? -1 : 1);
    // Indexed by ware type, the table gives the display order 4, 6, 5, 3, 1, 2, 8, 7, 9. An
    // unknown type ranks 0 and comes before them.
    static constexpr int kRank[] = {0, 5, 6, 4, 1, 3, 2, 8, 7, 9};
    auto rank = [](const StaticEquipVo* r) { return r && r->wareType >= 1 && r->wareType <= 9 ? kRank[r->wareType] : 0; };
    const int k1 = rank(r1), k2 = rank(r2);
    if (k1 != k2) return k1 < k2 ? -1 : 1;
    const int i1 = r1 ? r1->id : 0, i2 = r2 ? r2->id : 0;
    if (i1 != i2) return i1 < i2 ? -1 : 1;
    return 0;
}

// Entries must not be null. The stable sort keeps bag order for pieces that compare equal.
void RongLianEquip::Sort(std::vector<std::shared_ptr<EquipVo>>& pieces) {
    std::stable_sort(pieces.begin(), pieces.end(), [](const auto& a, const auto& b) { return SortEquipDesc(*a, *b) < 0; });
}

// Element 1 lists removed pieces and element 0 added ones. Removal runs first because pieces are
// matched by index: if a new piece took over the index of a removed one, adding it first would let
// the removal erase the new piece.
void RongLianEquip::ApplyChange(std::vector<std::shared_ptr<EquipVo>>& pieces, const EquipPackageChange& change) {
    if (change.size() > 1)
        for (const auto& gone : change[1]) {
            if (!gone) continue;
            auto it = std::find_if(pieces.begin(), pieces.end(), [&](const auto& e) { return e->index == gone->index; });
            if (it != pieces.end()) pieces.erase(it);
        }
    if (!change.empty())
        for (const auto& added : change[0])
            if (added) pieces.insert(pieces.begin(), added);
}

// Rounds up, so one piece beyond a full row opens another. At least kMinRows rows are built, even
// for an empty bag, and slots past the last piece stay unfilled.
std::vector<RongLianRow> RongLianEquip::BuildRows(const std::vector<std::shared_ptr<EquipVo>>& pieces) {
    const size_t rows = std::max<size_t>(kMinRows, (pieces.size() + kPerRow - 1) / kPerRow);
    std::vector<RongLianRow> built(rows);
    for (size_t n = 0; n < pieces.size(); ++n) built[n / kPerRow].pieces[n % kPerRow] = pieces[n];
    return built;
}

// Serves both as the bag update listener and as a plain redraw with an empty parameter. An empty
// list is loaded from the bag and sorted, without applying the change on top; otherwise a change
// is patched in, and a call without one just redraws.
void RongLianEquip::ShowView(const EventParam& obj1) {
    UpdateInfo({});
    if (!ShowEquip) return;
    const EquipModel* model = Model();
    if (allEquips.empty()) {
        if (model)
            for (const auto& e : model->items)
                if (e) allEquips.push_back(e);
        Sort(allEquips);
    } else if (const auto* change = std::any_cast<EquipPackageChange>(&obj1)) {
        ApplyChange(allEquips, *change);
    }
    EndlessScrollView* grid = myscroller.Get();
    if (!grid) return;
    std::vector<RongLianRow> built = BuildRows(allEquips);
    for (auto& row : built) row.grid = myscroller;
    const plat::UIPanel* panel = grid->panel.Get();
    // Read before the rows are removed, so the player's scroll position can be restored after the
    // rebuild.
    const plat::Vec2 offset = panel ? panel->clipOffset() : plat::Vec2{};
    grid->Remove();
    for (const RongLianRow& row : built) grid->AddChild(RongLianEquipSelectBar::kTemplate, row);
    // Set by ConfirmOk, so the first redraw after a smelt initialises the grid anew; later ones
    // keep the scroll position.
    if (ifUp) {
        ifUp = false;
        grid->Init();
    } else {
        grid->MoveToOffset(offset);
    }
}

void RongLianEquip::ClickBtn(plat::GameObject* evt) {
    if (!evt) return;
    if (evt == btnRongLian.Get()) {
        if (click) return;
        const std::vector<EquipVo*> chosen = LiveSelection();
        if (chosen.empty()) return;
        // One piece of quality 5 or more is enough to ask for confirmation; cheaper selections are
        // smelted at once.
        const bool precious = std::any_of(chosen.begin(), chosen.end(), [](const EquipVo* e) { return Quality(*e) >= 5; });
        if (!precious) {
            ConfirmOk({});
        } else if (UIManager* ui = UIManager::instance) {
            // The list may be gone when the dialog's OK is pressed.
            plat::Ref<RongLianEquip> self(this);
            ui->CreateConfirmPanel(kConfirmText, CallBackFunctionWithObject::Keyed(this, 0, [self](const EventParam& p) {
                                       if (RongLianEquip* list = self.Get()) list->ConfirmOk(p);
                                   }));
        }
    } else if (evt == btnOpen.Get()) {
        if (plat::TweenPosition* t = tp.Get()) t->PlayForward();
        if (plat::TweenHeight* t = th.Get()) t->PlayForward();
        ScreenKit::Show(btnOpen, false);
        ScreenKit::Show(btnClose, true);
    } else if (evt == btnClose.Get()) {
        if (plat::TweenPosition* t = tp.Get()) t->PlayReverse();
        if (plat::TweenHeight* t = th.Get()) t->PlayReverse();
        ScreenKit::Show(btnClose, false);
        ScreenKit::Show(btnOpen, true);
    } else if (evt == btnSort.Get()) {
        // Emptying the copy makes ShowView reload the whole bag and sort it, which also drops the
        // front placement of recently added pieces.
        allEquips.clear();
        ShowView({});
    }
}

void RongLianEquip::ConfirmOk(const EventParam&) {
    if (click) return; // a second confirmation before the first smelt went out
    ScreenKit::Sound("16_SmelteEquipment");
    if (EventCenter::instance) EventCenter::instance->CallEvent(GameEventTypeDefine::ShowRongLianEft, EventParam(this));
    // Stays set until SendPkt runs, holding back OnSelect, the smelt button and another
    // confirmation during the delay.
    click = true;
    ifUp = true;
    if (TimeLine* tl = TimeLine::GetInstance())
        tl->AddTimeEvent(TimeLineCall(this, &RongLianEquip::SendPkt), kSendDelay, {}, plat::ObjRef(gameObject()));
}

void RongLianEquip::SendPkt(const EventParam&) {
    click = false;
    std::vector<int32_t> indexes;
    // The selection is checked again here because pieces may have left the bag during the delay.
    for (const EquipVo* e : LiveSelection()) indexes.push_back(e->index);
    if (GameMain* game = GameMain::instance)
        for (auto& batch : IndexBatches::Split(indexes, kSmeltBatch)) {
            EquipRongLianPacket pkt;
            pkt.equips = std::move(batch);
            game->Send(pkt);
        }
    // Cleared only after the indexes were taken from it, so the pieces just sent are not smelted
    // again by the next press.
    Selection() = std::vector<EquipVo*>();
}
