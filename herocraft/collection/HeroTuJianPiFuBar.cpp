/*
 * Passes a row of skin catalogue heroes to its cells by position; cells without an entry get
 * nullptr and hide.
 */
#include "herocraft/collection/HeroTuJianPiFuBar.h"

void HeroTuJianPiFuBar::Fields(plat::FieldVisitor& v) {
    EndlessScrollerBar::Fields(v);
    v.Field("cells", cells);
}

void HeroTuJianPiFuBar::Create(const std::any& data) {
    const Data* d = std::any_cast<Data>(&data);
    for (size_t k = 0; k < cells.size(); ++k)
        if (HeroTuJianPiFuCell* c = cells[k].Get()) c->Create(d && k < d->size() ? (*d)[k] : nullptr);
}
