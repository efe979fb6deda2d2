/*
 * Spreads one row of bag entries over five cells and passes later redraws on to them.
 */
#include "herocraft/growth/ShengJiItemBar.h"

void ShengJiItemBar::Fields(plat::FieldVisitor& v) {
    EndlessScrollerBar::Fields(v);
    v.Field("cell1", cell1);
    v.Field("cell2", cell2);
    v.Field("cell3", cell3);
    v.Field("cell4", cell4);
    v.Field("cell5", cell5);
}

void ShengJiItemBar::Create(const std::any& obj) {
    const ItemRow* row = std::any_cast<ItemRow>(&obj);
    // Keeps its own copy of the row, though the entries stay shared. A payload of another type
    // leaves data null and blanks all five cells.
    data = row ? std::make_shared<ItemRow>(*row) : nullptr;
    plat::Ref<ShengJiItemCell>* cells[] = {&cell1, &cell2, &cell3, &cell4, &cell5};
    for (size_t k = 0; k < 5; ++k)
        if (ShengJiItemCell* c = cells[k]->Get()) c->Create(row ? (*row)[k] : nullptr);
}

void ShengJiItemBar::UpdateView(const EventParam& obj) {
    for (auto* ref : {&cell1, &cell2, &cell3, &cell4, &cell5})
        if (ShengJiItemCell* c = ref->Get()) c->Show(obj);
}

void ShengJiItemBar::UpdateYiJian(const EventParam& obj) {
    if (!data) return;
    for (auto* ref : {&cell1, &cell2, &cell3, &cell4, &cell5})
        if (ShengJiItemCell* c = ref->Get()) c->UpdateYiJian(obj);
}
