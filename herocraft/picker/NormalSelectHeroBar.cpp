/*
 * Spreads one HeroRow over five cards. A null element, or data that is not a HeroRow, empties the
 * cards concerned.
 */
#include "herocraft/picker/NormalSelectHeroBar.h"

#include "herocraft/growth/GrowthHeroes.h"

void NormalSelectHeroBar::Fields(plat::FieldVisitor& v) {
    EndlessScrollerBar::Fields(v);
    v.Field("cell1", cell1);
    v.Field("cell2", cell2);
    v.Field("cell3", cell3);
    v.Field("cell4", cell4);
    v.Field("cell5", cell5);
}

void NormalSelectHeroBar::Create(const std::any& data) {
    // The pointer form of any_cast returns null on another type instead of throwing.
    const HeroRow* row = std::any_cast<HeroRow>(&data);
    plat::Ref<NormalSelectHero>* cells[] = {&cell1, &cell2, &cell3, &cell4, &cell5};
    for (size_t k = 0; k < 5; ++k)
        if (NormalSelectHero* c = cells[k]->Get()) c->Create(row ? (*row)[k] : nullptr);
}
