/*
 * Spreads one row of heroes over its icons and gives the row the background of its quality group;
 * places beyond the row's heroes get nullptr, so a reused bar shows no leftovers.
 */
#include "herocraft/collection/HeroTuJianIconBar.h"

#include "herocraft/collection/HeroTuJianCell.h"

void HeroTuJianIconBar::Fields(plat::FieldVisitor& v) {
    EndlessScrollerBar::Fields(v);
    v.Field("icons", icons);
    v.Field("imgBg", imgBg);
}

void HeroTuJianIconBar::Create(const std::any& data) {
    const Data* d = std::any_cast<Data>(&data);
    if (d)
        if (plat::UISprite* b = imgBg.Get()) b->SetSpriteName(HeroTuJianCell::BgSprite(d->color));
    for (size_t k = 0; k < icons.size(); ++k)
        if (HeroTuJianIcon* icon = icons[k].Get())
            icon->Create(d && k < d->heros.size() ? d->heros[k] : nullptr, d ? d->allHeros : nullptr);
}
