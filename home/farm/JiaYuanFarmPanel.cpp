/*
 * Runs the farm panel: it rebuilds and sorts the field cells, keeps the chosen crop kinds, and
 * breeds field after field until the kinds match. A run is a loop driven by messages: ShuaXin
 * picks a field, DoShuaXin checks the costs and has the cell breed, and the next home message
 * brings control back to ShuaXin. The static flags are shared with the cells, and EndRun is the
 * common exit that clears them and hides the mask.
 */
#include "home/farm/JiaYuanFarmPanel.h"

#include <algorithm>

#include "core/DataPool.h"
#include "core/EventCenter.h"
#include "core/GameEventTypeDefine.h"
#include "core/Opcodes.h"
#include "home/farm/JiaYuanFarmCell.h"
#include "home/model/JiaYuanModel.h"
#include "home/model/JiaYuanPacket.h"
#include "home/panels/HomeUi.h"
#include "platform/runtime/FieldVisitor.h"
#include "startup/config/StaticJiaYuanNongTianPool.h"
#include "ui/panels/PANEL_ID.h"
#include "ui/widgets/ScreenKit.h"
#include "ui/widgets/SelfCheckBox.h"

bool JiaYuanFarmPanel::shuaxin = false;
std::vector<int> JiaYuanFarmPanel::nowSelectItems;
// The panel that owns the current run; ShuaXin does nothing on another instance.
JiaYuanFarmPanel* JiaYuanFarmPanel::running_ = nullptr;
bool JiaYuanFarmPanel::awaitingBreed_ = false;

void JiaYuanFarmPanel::BreedSent(int32_t) {
    // Outside a run a breed is not tracked, so its answer cannot move a run on.
    if (shuaxin) awaitingBreed_ = true;
}

void JiaYuanFarmPanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("farmCells", farmCells);
    v.Field("items", items);
    v.Field("txtShuaXin", txtShuaXin);
    v.Field("mask", mask);
    v.Field("btnInfo", btnInfo);
    v.Field("btnAnPai", btnAnPai);
    v.Field("btnShuaXin", btnShuaXin);
    v.Field("btnYiJian", btnYiJian);
}

void JiaYuanFarmPanel::Start() {
    BasePanel::Start();
    // Statics outlive the panel, so choices and flags left from an earlier opening are cleared
    // here.
    nowSelectItems.clear();
    shuaxin = false;
    awaitingBreed_ = false;
    for (auto* b : {&btnInfo, &btnAnPai, &btnShuaXin, &btnYiJian})
        if (b->Get()) BindClick(b->Get(), "BtnClick", &JiaYuanFarmPanel::BtnClick);
    for (const auto& box : items)
        if (SelfCheckBox* c = box.Get()) {
            c->callback = CallBackFunctionWithInt(this, &JiaYuanFarmPanel::ChangeSelect);
            c->SetSelected(false);
        }
    // One listener does both steps in order: the cells are rebuilt before the run looks at them.
    listeners_.Add(JiaYuanModel::kPd, RefCallback(this, &JiaYuanFarmPanel::OnHome));
    listeners_.Add(Opcodes::RESPONSE_SUCCESS_PACKAGE, RefCallback(this, &JiaYuanFarmPanel::OnResult));
    ScreenKit::Show(mask, false);
    ShowView();
}

void JiaYuanFarmPanel::OnDestroyed() {
    listeners_.RemoveAll();
    // Dropped so that the static does not point to a destroyed panel.
    if (running_ == this) running_ = nullptr;
    shuaxin = false;
    awaitingBreed_ = false;
    BasePanel::OnDestroyed();
}

void JiaYuanFarmPanel::OnHome(const EventParam& p) {
    ShowView(p);
    ShuaXin(p);
}

void JiaYuanFarmPanel::OnResult(const EventParam&) {
    const DataPool* pool = DataPool::instance;
    if (!pool || !shuaxin || !awaitingBreed_) return;
    // A refusal of the breed just sent: no home message will follow it.
    if (ScreenKit::Refused(JiaYuanPacket::kPktId)) EndRun(nullptr);
}

void JiaYuanFarmPanel::ShowView(const EventParam&) {
    // Create must come before the sort and UpdateSelect, which read the row and reward kinds it
    // refreshes.
    for (const auto& c : farmCells)
        if (JiaYuanFarmCell* cell = c.Get()) cell->Create();
    // Cells of equal level keep their places, so shuaXinIndex still names the same cell after a
    // rebuild in mid-run, as long as no level changed.
    std::stable_sort(farmCells.begin(), farmCells.end(),
                     [](const auto& a, const auto& b) { return SortShuaXin(a.Get(), b.Get()); });
    UpdateSelect();
}

// Higher levels come first, then cells without a row by falling index, then null cells. Levels 3
// and 5 plus rowless cells 6 and 7 end up as 5, 3, cell 7, cell 6. Equal items compare false both
// ways, as the sort requires.
bool JiaYuanFarmPanel::SortShuaXin(const JiaYuanFarmCell* a, const JiaYuanFarmCell* b) {
    if (!a || !b) return a && !b;
    const StaticJiaYuanNongTianVo* ra = a->GetStaticNongTianVo();
    const StaticJiaYuanNongTianVo* rb = b->GetStaticNongTianVo();
    if (ra && rb) return ra->level > rb->level;
    if (ra || rb) return ra != nullptr;
    return a->index > b->index;
}

void JiaYuanFarmPanel::UpdateSelect() {
    const JiaYuanModel* m = JiaYuanModel::Own();
    ScreenKit::Text(txtShuaXin, std::to_string(m ? m->flashNtTime : 0) + "/" + std::to_string(kBreedLimit));
    // The cell with the longest kind list decides for the whole panel; on a tie the first one
    // stays.
    const std::vector<int32_t>* longest = nullptr;
    for (const auto& c : farmCells)
        if (const JiaYuanFarmCell* cell = c.Get())
            if (!longest || cell->GetRewardType().size() > longest->size()) longest = &cell->GetRewardType();
    for (const auto& box : items)
        if (SelfCheckBox* c = box.Get()) {
            const bool can = longest && std::any_of(longest->begin(), longest->end(), [c](int32_t kind) {
                                 return JiaYuanFarmCell::GetItemIndex(kind) == c->value;
                             });
            // A box is enabled when its value is the item index of a kind in that list; with no
            // cells they are disabled.
            c->SetEnable(can);
        }
}

// Toggles: with {1, 4} chosen, 4 leaves {1} and 2 gives {1, 4, 2}.
void JiaYuanFarmPanel::ChangeSelect(int k) {
    const auto at = std::find(nowSelectItems.begin(), nowSelectItems.end(), k);
    if (at != nowSelectItems.end()) nowSelectItems.erase(at);
    else nowSelectItems.push_back(k);
    // Sent after the list has changed, so listeners read the new choice.
    if (EventCenter::instance) EventCenter::instance->CallEvent(GameEventTypeDefine::JiaYuanFarmSelect, EventParam(k));
}

// A null reason shows just the closing tip; otherwise the reason comes before it.
void JiaYuanFarmPanel::EndRun(const char* reason) {
    shuaxin = false;
    awaitingBreed_ = false;
    running_ = nullptr;
    if (reason) ScreenKit::Tip(reason);
    ScreenKit::Tip("育种结束");
    ScreenKit::Show(mask, false);
}

// Called without a value to start a run and with the message's value to continue one.
void JiaYuanFarmPanel::ShuaXin(const EventParam& p) {
    if (!shuaxin || running_ != this) return;
    // Only the answer to the run's own breed moves it on; other home messages pass.
    if (p.has_value()) {
        if (!awaitingBreed_) return;
        awaitingBreed_ = false;
    }
    const JiaYuanModel* m = JiaYuanModel::Own();
    const size_t fields = m ? m->ntEndTimes.size() : 0;
    // The index stays on a field after its breed, so the same field is bred again until it is a
    // target or no longer plantable. If field 0 is a target and field 1 is not, the loop stops at
    // 1 and looks at 1 again after the answer.
    while (shuaXinIndex < fields && shuaXinIndex < farmCells.size()) {
        const JiaYuanFarmCell* cell = farmCells[shuaXinIndex].Get();
        if (cell && !cell->GetIfShuaXinTarget() && cell->Plantable()) break;
        ++shuaXinIndex;
    }
    if (shuaXinIndex < farmCells.size() && shuaXinIndex < fields) DoShuaXin(farmCells[shuaXinIndex].Get());
    else EndRun(nullptr);
}

// Checked before each breed, since gold and the count change during the run. With a price of 500,
// 500 gold goes on and 499 ends the run; a count of 99 goes on and 100 ends it.
void JiaYuanFarmPanel::DoShuaXin(JiaYuanFarmCell* cell) {
    const JiaYuanModel* m = JiaYuanModel::Own();
    const StaticJiaYuanNongTianVo* row = cell ? cell->GetStaticNongTianVo() : nullptr;
    if (!row || !m) return EndRun(nullptr);
    const int64_t gold = DataPool::instance ? int64_t(DataPool::instance->roleVo.gold) : 0;
    if (gold < row->fleshGold) return EndRun("金币不足");
    if (m->flashNtTime >= kBreedLimit) return EndRun("刷新次数不足");
    cell->OnShuaXinConfirm();
}

void JiaYuanFarmPanel::BtnClick(plat::GameObject* btn) {
    const JiaYuanModel* m = JiaYuanModel::Own();
    if (!btn || !m) return;
    if (btn == btnInfo.Get()) {
        ScreenKit::Open(PANEL_ID::JiaYuanFarmInfoPanel);
    } else if (btn == btnAnPai.Get()) {
        ScreenKit::Open(PANEL_ID::JiaYuanWorkPanel);
    } else if (btn == btnYiJian.Get()) {
        if (std::none_of(m->ntEndTimes.begin(), m->ntEndTimes.end(), [](int64_t e) { return e == JiaYuanModel::kBred; }))
            return ScreenKit::Tip("没有可以种植的农田");
        // The callback captures nothing and fetches the model anew, so it acts on the fields as
        // they are when the player confirms.
        ScreenKit::Confirm("是否要一键种植所有农田？", plat::ObjRef(gameObject()), [] {
            const JiaYuanModel* own = JiaYuanModel::Own();
            if (!own) return;
            for (size_t i = 0; i < own->ntEndTimes.size(); ++i)
                if (own->ntEndTimes[i] == JiaYuanModel::kBred) {
                    JiaYuanPacket p(JiaYuanPacket::BREED);
                    // The position in ntEndTimes is the field number: with kBred at 0 and 2, two
                    // requests go out, for 0 and 2.
                    p.param = int(i);
                    p.index = 1;
                    p.Send();
                }
        });
    } else if (btn == btnShuaXin.Get()) {
        if (m->flashNtTime >= kBreedLimit) return ScreenKit::Tip("刷新次数不足");
        // A second click would otherwise reset the index of a run in progress.
        if (shuaxin) return;
        ScreenKit::Show(mask, true);
        shuaxin = true;
        running_ = this;
        awaitingBreed_ = false;
        shuaXinIndex = 0;
        // Comes last because ShuaXin needs both shuaxin and running_ set, and may end the run at
        // once, which must hide the mask just shown.
        ShuaXin();
    }
}
