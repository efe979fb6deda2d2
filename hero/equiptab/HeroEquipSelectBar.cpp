/*
 * Shows up to four bag pieces side by side and opens the one that is tapped. Start binds a tap to
 * each cell by its position, and Create later puts pieces into those cells, so a tap looks up the
 * cell's present piece rather than one captured at binding time.
 */
#include "hero/equiptab/HeroEquipSelectBar.h"

#include "hero/equiptab/HeroEquipCell.h"
#include "hero/equiptab/HeroEquipUi.h"
#include "hero/skill/SkillUi.h"
#include "ui/widgets/BindTap.h"
#include "ui/widgets/ScreenKit.h"
#include "ui/text/EquipVo.h"

void HeroEquipSelectBar::Fields(plat::FieldVisitor& v) {
    EndlessScrollerBar::Fields(v);
    v.Field("equip1", equip1);
    v.Field("equip2", equip2);
    v.Field("equip3", equip3);
    v.Field("equip4", equip4);
}

HeroEquipCell* HeroEquipSelectBar::Cell(int i) {
    plat::Ref<HeroEquipCell>* cells[] = {&equip1, &equip2, &equip3, &equip4};
    return i >= 0 && i < 4 ? cells[i]->Get() : nullptr;
}

void HeroEquipSelectBar::Start() {
    EndlessScrollerBar::Start();
    for (int i = 0; i < 4; ++i)
        if (HeroEquipCell* c = Cell(i)) BindTap(this, c->gameObject(), "ClickCell", [this, i] { ClickCell(i); });
}

void HeroEquipSelectBar::Create(const std::any& data) {
    const auto* d = std::any_cast<Data>(&data);
    // Data of another type is treated as an empty row, which clears the cells instead of leaving
    // old pieces in them.
    objList = d ? *d : Data{};
    nowHero = objList.hero;
    for (int i = 0; i < 4; ++i)
        if (HeroEquipCell* c = Cell(i)) c->Create(size_t(i) < objList.pieces.size() ? objList.pieces[size_t(i)] : nullptr);
}

void HeroEquipSelectBar::ClickCell(int i) {
    HeroEquipCell* c = Cell(i);
    if (!c || !c->piece) return;
    // Opening a piece ends its "new" state. The flag is cleared on the shared piece as well as on
    // screen, so a later redraw from the same object sees it too.
    c->piece->newEquip = false;
    ScreenKit::Show(c->newMark, false);
    HeroEquipUi::OpenPiece(nowHero, c->piece);
}
