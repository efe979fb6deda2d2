/*
 * Fills the dungeon task screen from two sources: the static task table says which tasks exist,
 * and the model says how far each listed one has come. A task the model doesn't list is taken as
 * claimed, and Rank, Counter and the sorting all rest on that. Start draws once and then leaves
 * redrawing to the kFuBenPd listener, which runs the same Show.
 */
#include "herocraft/waxmuseum/LaXiangFuBenTaskPanel.h"

#include <algorithm>

#include "core/RoleVo.h"
#include "ui/widgets/ScreenKit.h"
#include "herocraft/waxmuseum/LaXiangModel.h"
#include "herocraft/waxmuseum/LaXiangTables.h"
#include "startup/config/StaticDataPool.h"
#include "startup/config/StaticLaXiangRenWuPool.h"
#include "ui/lists/EndlessScrollView.h"

namespace {
const StaticLaXiangRenWuPool* Pool() {
    const StaticDataPool* t = StaticDataPool::instance;
    return t ? t->staticLaXiangRenWuPool.get() : nullptr;
}

// A claimed task counts as done: its target over its target.
std::string Counter(const LaXiangModel& m, int32_t taskId) {
    const StaticLaXiangRenWuPool* pool = Pool();
    const StaticLaXiangRenWuVo* row = pool ? pool->GetStaticDataVo(taskId) : nullptr;
    if (!row) return "";
    const TaskVo* vo = m.GetTask(taskId);
    // With maxNum 5, a listed task at 2 reads "2/5", and one the model doesn't list reads "5/5".
    return std::to_string(vo ? vo->complateTimes : row->maxNum) + "/" + std::to_string(row->maxNum);
}
} // namespace

void LaXiangFuBenTaskPanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("txtCoin", txtCoin);
    v.Field("scroller", scroller);
    v.Field("txtWinTime", txtWinTime);
    v.Field("txtFuBenTime", txtFuBenTime);
}

void LaXiangFuBenTaskPanel::Start() {
    BasePanel::Start();
    listeners_.Add(LaXiangModel::kFuBenPd, RefCallback(this, &LaXiangFuBenTaskPanel::Show));
    Show(EventParam());
}

void LaXiangFuBenTaskPanel::OnDestroyed() {
    listeners_.RemoveAll();
    BasePanel::OnDestroyed();
}

int LaXiangFuBenTaskPanel::Rank(const StaticLaXiangRenWuVo& row) {
    const LaXiangModel* m = LaXiangTables::Model();
    const TaskVo* vo = m ? m->GetTask(row.id) : nullptr;
    // A missing model also ends up here, so without one every row would rank as claimed; Show
    // returns before sorting in that case.
    if (!vo) return 0;
    return vo->complateTimes >= row.maxNum ? 2 : 1;
}

std::vector<const StaticLaXiangRenWuVo*> LaXiangFuBenTaskPanel::SortTask() {
    std::vector<const StaticLaXiangRenWuVo*> rows;
    const StaticLaXiangRenWuPool* pool = Pool();
    if (!pool) return rows;
    // The pointers lead into the pool's own rows, so the result is valid only as long as the pool
    // keeps them in place.
    for (const StaticLaXiangRenWuVo& r : pool->datapool) rows.push_back(&r);
    std::vector<std::pair<int, const StaticLaXiangRenWuVo*>> ranked;
    ranked.reserve(rows.size());
    // Ranks are worked out once before sorting, so the comparison needs no model lookups. Ids 1 to
    // 4 with ranks 0, 2, 1, 2 come out as 2, 4, 3, 1.
    for (const StaticLaXiangRenWuVo* r : rows) ranked.emplace_back(Rank(*r), r);
    std::stable_sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) {
        if (a.first != b.first) return a.first > b.first;
        return a.second->id < b.second->id;
    });
    for (size_t i = 0; i < ranked.size(); ++i) rows[i] = ranked[i].second;
    return rows;
}

void LaXiangFuBenTaskPanel::Show(const EventParam&) {
    const RoleVo* role = LaXiangTables::Role();
    ScreenKit::Text(txtCoin, std::to_string(role ? role->laxiangbi : 0));
    const LaXiangModel* m = LaXiangTables::Model();
    if (!m) return;
    if (EndlessScrollView* list = scroller.Get()) {
        list->Remove();
        // The any must hold a const StaticLaXiangRenWuVo*, the type the bar's Create casts to;
        // another type would give bars without a task.
        for (const StaticLaXiangRenWuVo* r : SortTask()) list->AddChild(kBarTemplate, std::any(r));
        list->Init();
    }
    ScreenKit::Text(txtFuBenTime, Counter(*m, 3));
    ScreenKit::Text(txtWinTime, Counter(*m, 6));
}
