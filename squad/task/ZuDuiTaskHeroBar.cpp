#include "squad/task/ZuDuiTaskHeroBar.h"

#include "squad/task/ZuDuiTaskHeroCell.h"
#include "squad/task/ZuDuiTaskInfoPanel.h"

void ZuDuiTaskHeroBar::Fields(plat::FieldVisitor& v) {
    EndlessScrollerBar::Fields(v);
    v.Field("cells", cells);
}

void ZuDuiTaskHeroBar::Create(const std::any& data) {
    const auto* row = std::any_cast<ZuDuiTaskInfoPanel::Row>(&data);
    for (size_t i = 0; i < cells.size(); ++i)
        if (ZuDuiTaskHeroCell* c = cells[i].Get())
            c->Create(row && i < row->heroes.size() ? row->heroes[i] : nullptr, row ? row->cb : nullptr,
                      row ? row->nowSelectHeros : nullptr);
}
