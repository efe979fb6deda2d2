/*
 * Splits the row's data into three pieces and hands one to each cell.
 */
#include "home/panels/JiaYuanShopBar.h"

#include "home/panels/JiaYuanShopCell.h"
#include "home/panels/ZhuangBanLine.h"
#include "platform/runtime/FieldVisitor.h"

void JiaYuanShopBar::Fields(plat::FieldVisitor& v) {
    EndlessScrollerBar::Fields(v);
    v.Field("cell0", cell0);
    v.Field("cell1", cell1);
    v.Field("cell2", cell2);
}

void JiaYuanShopBar::Create(const std::any& data) {
    const ZhuangBanLine line = LineOf(data);
    const plat::Ref<plat::GameObject>* cells[] = {&cell0, &cell1, &cell2};
    // The piece's position picks its cell; a cell object that is unset or lacks the component is
    // skipped. JiaYuanShopCell hides itself when given a null piece.
    for (size_t i = 0; i < 3; ++i)
        if (plat::GameObject* go = cells[i]->Get())
            if (auto* c = go->GetComponent<JiaYuanShopCell>()) c->Create(line[i]);
}
