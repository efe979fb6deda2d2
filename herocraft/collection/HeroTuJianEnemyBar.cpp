/*
 * Hands the four entries of an enemy row to its four cells by position; data of another type
 * passes nullptr to each cell, which hides them.
 */
#include "herocraft/collection/HeroTuJianEnemyBar.h"

void HeroTuJianEnemyBar::Fields(plat::FieldVisitor& v) {
    EndlessScrollerBar::Fields(v);
    v.Field("cell0", cell0);
    v.Field("cell1", cell1);
    v.Field("cell2", cell2);
    v.Field("cell3", cell3);
}

void HeroTuJianEnemyBar::Create(const std::any& data) {
    const Data* d = std::any_cast<Data>(&data);
    plat::Ref<HeroTuJianEnemyCell>* cells[] = {&cell0, &cell1, &cell2, &cell3};
    for (size_t k = 0; k < 4; ++k)
        if (HeroTuJianEnemyCell* c = cells[k]->Get()) c->Create(d ? (*d)[k] : nullptr);
}
