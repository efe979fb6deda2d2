/*
 * Draws the museum board and leads to its other screens. A figure message or a success message
 * runs Refresh, which recomputes the six totals, rebuilds the grid and then sets the dots; a
 * dungeon message only updates the coins and the dots. The figures' state comes from the model and
 * their values from the static table, joined by template id. The sorted order is also written back
 * to the model. Tabs and buttons only open or destroy other panels.
 */
#include "herocraft/waxmuseum/LaXiangGuanPanel.h"

#include <algorithm>
#include <unordered_map>

#include "core/Opcodes.h"
#include "core/RoleVo.h"
#include "ui/widgets/ScreenKit.h"
#include "herocraft/waxmuseum/LaXiangBar.h"
#include "herocraft/waxmuseum/LaXiangModel.h"
#include "herocraft/waxmuseum/LaXiangTables.h"
#include "herocraft/waxmuseum/LaXiangUi.h"
#include "platform/widgets/UIPanel.h"
#include "startup/config/StaticDataPool.h"
#include "startup/config/StaticLaXiangPool.h"
#include "startup/config/StaticLaXiangRenWuPool.h"
#include "ui/lists/EndlessScrollView.h"
#include "ui/panels/UIManager.h"
#include "ui/widgets/SelectBtn.h"
#include "ui/widgets/SelectGroup.h"

void LaXiangGuanPanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("txtCoin", txtCoin);
    v.Field("scroller", scroller);
    v.Field("scrollBg", scrollBg);
    v.Field("imgPtLaXiang", imgPtLaXiang);
    v.Field("imgPtFuben", imgPtFuben);
    v.Field("imgPtTask", imgPtTask);
    v.Field("txtWuGong", txtWuGong);
    v.Field("txtFaGong", txtFaGong);
    v.Field("txtWuFang", txtWuFang);
    v.Field("txtFaFang", txtFaFang);
    v.Field("txtSuDu", txtSuDu);
    v.Field("txtShengMing", txtShengMing);
    v.Field("btnChouJiang", btnChouJiang);
    v.Field("btnKaoYan", btnKaoYan);
    v.Field("btnRenWu", btnRenWu);
    v.Field("btnClose", btnClose);
    v.Field("btnClose2", btnClose2);
    v.Field("topPoint", topPoint);
    v.Field("btmPoint", btmPoint);
    v.Field("btnS2", btnS2);
    v.Field("radioGroup", radioGroup);
}

void LaXiangGuanPanel::Start() {
    BasePanel::Start();
    Layout();
    for (auto* b : {&btnChouJiang, &btnKaoYan, &btnRenWu, &btnClose, &btnClose2})
        if (plat::GameObject* go = b->Get()) BindClick(go, "ClickBtn", &LaXiangGuanPanel::ClickBtn);
    listeners_.Add(LaXiangModel::kPd, RefCallback(this, &LaXiangGuanPanel::Refresh));
    listeners_.Add(Opcodes::RESPONSE_SUCCESS_PACKAGE, RefCallback(this, &LaXiangGuanPanel::Refresh));
    // A dungeon message changes no figure, so the grid is not rebuilt for it.
    listeners_.Add(LaXiangModel::kFuBenPd, RefCallback(this, &LaXiangGuanPanel::UpdatePt));
    Refresh();
    ScreenKit::Show(btnS2, false);
    const LaXiangModel* m = LaXiangTables::Model();
    // 7 stands in when there is no model yet.
    const int32_t xz = m ? m->zhuanshengXZ : 7;
    const int32_t count = LaXiangTables::ZhuanShen();
    SelectGroup* group = radioGroup.Get();
    // Three cases follow from the limit. With xz = 7, a count of 6 leaves the tabs hidden and
    // without callbacks, 7 shows them with the second disabled, and 8 enables it. A tap on the
    // disabled tab ends in HuiClick, which shows only a tip.
    if (count < xz || !group) return;
    group->callBack = CallBackFunctionWithInt(this, &LaXiangGuanPanel::ChangePage);
    group->callBackDisable = CallBackFunctionWithInt(this, &LaXiangGuanPanel::HuiClick);
    group->SetIndex(1);
    ScreenKit::Show(btnS2, true);
    for (const auto& s : group->selects)
        if (SelectBtn* b = s.Get(); b && b->index == 2) b->SetEnable(count > xz);
}

void LaXiangGuanPanel::OnDestroyed() {
    listeners_.RemoveAll();
    BasePanel::OnDestroyed();
}

void LaXiangGuanPanel::Layout() {
    const float h = LaXiangUi::LayoutBetween(topPoint.Get(), btmPoint.Get(), scroller.Get());
    // Up to a height of 832 the background keeps the size it has in the layout. Beyond that it
    // follows the list with a margin of 39, so 900 gives 939.
    if (h > 832)
        if (plat::Widget* bg = scrollBg.Get()) bg->SetHeight(int(h) + 39);
}

void LaXiangGuanPanel::Refresh(const EventParam&) {
    Show(EventParam());
    UpdatePt();
}

namespace {
// Attribute types summed into the totals.
float* TotalOf(LaXiangGuanPanel& p, int32_t type) {
    switch (type) {
    case 6: return &p.shengming;
    case 9: return &p.fagong;
    case 11: return &p.wufang;
    case 14: return &p.sudu;
    case 35: return &p.wugong;
    case 36: return &p.fafang;
    // Other attribute types have no total; Show skips them on the null.
    default: return nullptr;
    }
}
} // namespace

void LaXiangGuanPanel::Show(const EventParam&) {
    const RoleVo* role = LaXiangTables::Role();
    ScreenKit::Text(txtCoin, std::to_string(role ? role->laxiangbi : 0));
    // The totals are members and are added to below, so without this reset each redraw would add
    // all figures again.
    wugong = fagong = wufang = fafang = sudu = shengming = 0;
    const LaXiangModel* m = LaXiangTables::Model();
    const auto* rows = LaXiangTables::Rows();
    if (m && rows) {
        std::unordered_map<int32_t, const StaticLaXiangVo*> byId;
        // An index by template id saves a table search for each figure. For a repeated id, emplace
        // keeps the first row.
        for (const StaticLaXiangVo& r : *rows) byId.emplace(r.templateId, &r);
        for (const LaXiangVo& vo : m->laxiangs) {
            const auto it = byId.find(vo.id);
            if (it == byId.end() || !vo.open) continue;
            // Counts the steps of the earlier tiers as 0 + 1 + ... + (jie - 1). For jie 4 that is
            // 4 * 3 / 2 = 6; with progress 2 the figure gives startValue plus 8 times growValue.
            // LaXiangInfoPanel::ShowActive uses the same sum, so the two must change together.
            const int32_t t = vo.jie >= 1 ? vo.jie * (vo.jie - 1) / 2 : 0;
            for (const auto& att : it->second->tupoAtt)
                if (float* total = TotalOf(*this, att.type)) *total += att.startValue + att.growValue * float(t + vo.progress);
        }
    }
    const std::pair<plat::Ref<plat::UILabel>*, float> shown[] = {{&txtWuGong, wugong}, {&txtFaGong, fagong},
                                                                 {&txtWuFang, wufang}, {&txtFaFang, fafang},
                                                                 {&txtSuDu, sudu},     {&txtShengMing, shengming}};
    for (const auto& [label, value] : shown) ScreenKit::Text(*label, "+" + LaXiangTables::Num(value));
    UpdateDataGroup();
}

std::vector<const StaticLaXiangVo*> LaXiangGuanPanel::SortLaXiang(std::vector<const StaticLaXiangVo*> rows) {
    const LaXiangModel* m = LaXiangTables::Model();
    const LaXiangBagIndex bag;
    std::unordered_map<const StaticLaXiangVo*, int> rank;
    rank.reserve(rows.size());
    // The rank is 2 for a known, inactive figure with a copy in the bag, 1 for an active one and 0
    // for the rest. It is fixed before sorting, so the comparison stays consistent throughout. For
    // example, 9 with a copy, 10 and 12 active and 20 unknown come out as 9, 12, 10, 20.
    for (const StaticLaXiangVo* r : rows) {
        const LaXiangVo* vo = m ? m->GetLaXiang(r->templateId) : nullptr;
        int k = 0;
        if (vo && vo->open) k = 1;
        else if (vo && bag.Num(r->itemId) > 0) k = 2;
        rank[r] = k;
    }
    std::stable_sort(rows.begin(), rows.end(), [&](const StaticLaXiangVo* a, const StaticLaXiangVo* b) {
        const int ra = rank[a], rb = rank[b];
        if (ra != rb) return ra > rb;
        return a->templateId > b->templateId;
    });
    return rows;
}

void LaXiangGuanPanel::UpdateDataGroup() {
    LaXiangModel* m = LaXiangTables::Model();
    EndlessScrollView* list = scroller.Get();
    if (!m || !list) return;
    const std::vector<const StaticLaXiangVo*> sorted = SortLaXiang(m->OrderedRows());
    std::vector<int32_t> order;
    order.reserve(sorted.size());
    for (const StaticLaXiangVo* r : sorted) order.push_back(r->templateId);
    // The model gets the order exactly as displayed, so it has to be set again whenever the grid
    // is rebuilt.
    m->SetBoardOrder(std::move(order));
    // The scroll offset is read before the list is emptied and put back at the end, so that a
    // message arriving while the player scrolls doesn't throw the grid back to the top.
    const plat::Vec2 kept = list->panel ? list->panel->clipOffset() : plat::Vec2{};
    list->Remove();
    for (size_t at = 0; at < sorted.size(); at += 3) {
        // The min keeps the last slice inside the vector: 7 figures give rows of 3, 3 and 1.
        LaXiangBar::Row row(sorted.begin() + long(at), sorted.begin() + long(std::min(at + 3, sorted.size())));
        list->AddChild(kBarTemplate, std::any(row));
    }
    list->MoveToOffset(kept);
}

void LaXiangGuanPanel::UpdatePt(const EventParam&) {
    const RoleVo* role = LaXiangTables::Role();
    // The coins are set here as well as in Show, because a dungeon message calls only this method.
    ScreenKit::Text(txtCoin, std::to_string(role ? role->laxiangbi : 0));
    const LaXiangModel* m = LaXiangTables::Model();
    if (!m) return;
    ScreenKit::Show(imgPtFuben, m->canAttackTime > 0);
    const StaticDataPool* t = StaticDataPool::instance;
    bool task = false;
    for (const TaskVo& vo : m->tasks) {
        const StaticLaXiangRenWuVo* row = t && t->staticLaXiangRenWuPool ? t->staticLaXiangRenWuPool->GetStaticDataVo(vo.taskId) : nullptr;
        // The same test as rank 2 in LaXiangFuBenTaskPanel, so the dot is lit exactly when a
        // listed task can be claimed there.
        if (row && vo.complateTimes >= row->maxNum) {
            task = true;
            break;
        }
    }
    ScreenKit::Show(imgPtTask, task);
    const LaXiangBagIndex bag;
    bool figure = false;
    for (const LaXiangVo& vo : m->laxiangs) {
        const StaticLaXiangVo* row = LaXiangTables::Figure(vo.id);
        // A copy is of use to an inactive figure, or to an active one up to jie 14; at 15 there is
        // nothing left to raise, so spare copies light no dot.
        if (row && bag.Num(row->itemId) > 0 && (!vo.open || vo.jie <= 14)) {
            figure = true;
            break;
        }
    }
    ScreenKit::Show(imgPtLaXiang, figure);
}

void LaXiangGuanPanel::ChangePage(int page) {
    UIManager* ui = UIManager::instance;
    const LaXiangModel* m = LaXiangTables::Model();
    if (!ui || !m) return;
    // The count is tested again here, so page 2 does nothing below the limit even if the tab
    // reports a change.
    if (page == 2 && LaXiangTables::ZhuanShen() > m->zhuanshengXZ) ScreenKit::Open(PANEL_ID::LaXiangPerfectPanel);
    else if (page == 1) ui->Destroy(PANEL_ID::LaXiangPerfectPanel);
}

void LaXiangGuanPanel::ShowPage(int page) {
    if (SelectGroup* group = radioGroup.Get()) group->SetIndex(page);
}

void LaXiangGuanPanel::HuiClick(int) { ScreenKit::Tip("8转开启超级蜡像"); }

void LaXiangGuanPanel::ClickBtn(plat::GameObject* btn) {
    UIManager* ui = UIManager::instance;
    if (!btn || !ui) return;
    if (btn == btnChouJiang.Get()) {
        ScreenKit::Open(PANEL_ID::LaXiangChouJiangPanel);
    } else if (btn == btnKaoYan.Get()) {
        ScreenKit::Open(PANEL_ID::LaXiangFuBenPanel);
    } else if (btn == btnRenWu.Get()) {
        ScreenKit::Open(PANEL_ID::LaXiangFuBenTaskPanel);
    } else if (btn == btnClose.Get() || btn == btnClose2.Get()) {
        // The board goes first, then the panels opened from it. From here on only the local ui and
        // constant ids are used, no members, because the panel has already been given up for
        // destruction.
        ui->Destroy(PANEL_ID::LaXiangGuanPanel);
        for (PANEL_ID id : {PANEL_ID::LaXiangPerfectPanel, PANEL_ID::LaXiangChouJiangPanel, PANEL_ID::LaXiangFuBenPanel,
                            PANEL_ID::LaXiangFuBenTaskPanel})
            ui->Destroy(id);
    }
}
