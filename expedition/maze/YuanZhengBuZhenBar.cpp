/*
 * Hands one scroller row of heroes to four cells by index. Cells past the end of the row get null,
 * which hides them: a row of two fills cell1 and cell2 and blanks cell3 and cell4.
 */
#include "expedition/maze/YuanZhengBuZhenBar.h"

#include <memory>
#include <vector>

#include "expedition/maze/YuanZhengBuZhenCell.h"
#include "hero/model/HeroVo.h"

void YuanZhengBuZhenBar::Fields(plat::FieldVisitor& v) {
    EndlessScrollerBar::Fields(v);
    v.Field("cell1", cell1);
    v.Field("cell2", cell2);
    v.Field("cell3", cell3);
    v.Field("cell4", cell4);
}

void YuanZhengBuZhenBar::Create(const std::any& data) {
    EndlessScrollerBar::Create(data);
    // The pointer form of any_cast gives null on a type mismatch instead of throwing, so a wrong
    // payload blanks the whole row.
    const auto* row = std::any_cast<std::vector<std::shared_ptr<HeroVo>>>(&data);
    plat::Ref<YuanZhengBuZhenCell>* cells[] = {&cell1, &cell2, &cell3, &cell4};
    for (size_t i = 0; i < 4; ++i)
        if (YuanZhengBuZhenCell* c = cells[i]->Get()) c->Create(row && i < row->size() ? (*row)[i] : nullptr);
}
