/*
 * Draws the head of a hero group: Create takes the group data, either packed in a std::any or as
 * separate arguments, stores it and lets Show set the title and background sprites from the
 * colour. A std::any holding another type leaves the cell as it was.
 */
#include "herocraft/collection/HeroTuJianCell.h"

#include <cmath>


// Subtracting 0.1 keeps a full row from counting as the start of the next: n = 4 gives
// floor(0.975) = 0 and 212, n = 5 gives floor(1.225) = 1 and 344. For n = 0 the floor is -1, which
// gives 80.
int HeroTuJianCell::BgHeight(int n) {
    return 212 + kRowHeight * int(std::floor((float(n) - 0.1f) / float(kPerRow)));
}

const char* HeroTuJianCell::TitleSprite(int c) {
    static const char* names[] = {"c", "b", "a", "s", "ss", "sss"};
    return c >= 1 && c <= 6 ? names[c - 1] : "";
}

const char* HeroTuJianCell::BgSprite(int c) {
    static const char* names[] = {"tujianguan (16)", "tujianguan (13)", "tujianguan (12)",
                                  "tujianguan (11)", "tujianguan (10)", "tujianguan (9)"};
    return c >= 1 && c <= 6 ? names[c - 1] : "";
}

void HeroTuJianCell::Fields(plat::FieldVisitor& v) {
    EndlessScrollerBar::Fields(v);
    v.Field("imgTitle", imgTitle);
    v.Field("imgBg", imgBg);
}

void HeroTuJianCell::Create(const std::any& data) {
    if (const Data* d = std::any_cast<Data>(&data)) Create(d->color, d->heros, d->allHeros);
}

void HeroTuJianCell::Create(int c, std::vector<const StaticHeroVo*> list, TuJianHeroList all) {
    color = c;
    heros = std::move(list);
    allHeros = std::move(all);
    Show();
}

void HeroTuJianCell::Show() {
    // Colour 0 is the default before any data has arrived, so nothing is drawn.
    if (color < 1) return;
    bgHeight = BgHeight(int(heros.size()));
    if (plat::UISprite* t = imgTitle.Get()) t->SetSpriteName(TitleSprite(color));
    if (plat::UISprite* b = imgBg.Get()) b->SetSpriteName(BgSprite(color));
}
