/*
 * Copies the model's effects, sorts the copy and feeds it to the scroller in rows of three. The
 * model's own list keeps its order.
 */
#include "expedition/maze/YuanZhengBuffPanel.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "expedition/maze/MazeUi.h"
#include "expedition/maze/YuanZhengModel.h"
#include "startup/config/StaticYuanZhengBuffPool.h"
#include "ui/lists/EndlessScrollView.h"

void YuanZhengBuffPanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("scroller", scroller);
}

void YuanZhengBuffPanel::Start() {
    BasePanel::Start();
    Build();
}

int YuanZhengBuffPanel::SortBuff(const YuanZhengEftVo& a, const YuanZhengEftVo& b) {
    auto side = [](const YuanZhengEftVo& e) {
        // An effect without a row counts as side 0, so it sorts among the first group.
        const StaticYuanZhengBuffVo* row = MazeUi::BuffRow(e.eftId);
        return row && row->value > 12 ? 1 : 0;
    };
    return side(a) - side(b);
}

void YuanZhengBuffPanel::Build() {
    EndlessScrollView* list = scroller.Get();
    const YuanZhengModel* m = MazeUi::Model();
    if (!list || !m) return;
    std::vector<YuanZhengEftVo> sorted = m->eftList;
    // A stable sort keeps the model's order within each of the two groups.
    std::stable_sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return SortBuff(a, b) < 0; });
    list->Remove();
    // Seven effects make three bars, the last holding one effect and two empties.
    for (size_t k = 0; k < sorted.size(); k += 3) {
        std::vector<std::optional<YuanZhengEftVo>> row(3);
        for (size_t i = 0; i < 3 && k + i < sorted.size(); ++i) row[i] = sorted[k + i];
        list->AddChild(kBar, row);
    }
    list->Init();
}
