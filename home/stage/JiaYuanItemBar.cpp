/*
 * Spreads one menu row over its three cells, the line's entries going to cell0, cell1 and cell2 in
 * that order; a null entry makes its cell hide itself.
 */
#include "home/stage/JiaYuanItemBar.h"

#include "home/panels/ZhuangBanLine.h"
#include "home/stage/JiaYuanItemCell.h"
#include "platform/runtime/FieldVisitor.h"

void JiaYuanItemBar::Fields(plat::FieldVisitor& v) {
    EndlessScrollerBar::Fields(v);
    v.Field("cell0", cell0);
    v.Field("cell1", cell1);
    v.Field("cell2", cell2);
}

void JiaYuanItemBar::Create(const std::any& data) {
    const ZhuangBanLine line = LineOf(data);
    const plat::Ref<JiaYuanItemCell>* cells[] = {&cell0, &cell1, &cell2};
    for (size_t i = 0; i < 3; ++i)
        if (JiaYuanItemCell* c = cells[i]->Get()) c->Create(line[i]);
}
