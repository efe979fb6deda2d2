/*
 * Shows up to five equipment pieces as one list row and opens the tapped one. Create unpacks the
 * row's data and Show fills the cells; ClickCell later reads the piece back from the cell, and the
 * hero from the tab.
 */
#include "hero/equiptab/HeroEquipBar.h"

#include "hero/equiptab/HeroEquipCell.h"
#include "hero/equiptab/HeroEquipUi.h"
#include "hero/equiptab/HeroPanelEquipComponent.h"
#include "hero/skill/SkillUi.h"
#include "ui/widgets/BindTap.h"
#include "ui/widgets/ScreenKit.h"
#include "ui/text/EquipVo.h"

void HeroEquipBar::Fields(plat::FieldVisitor& v) {
    EndlessScrollerBar::Fields(v);
    v.Field("equip1", equip1);
    v.Field("equip2", equip2);
    v.Field("equip3", equip3);
    v.Field("equip4", equip4);
    v.Field("equip5", equip5);
    v.Field("container", container);
}

HeroEquipCell* HeroEquipBar::Cell(int i) {
    plat::Ref<HeroEquipCell>* cells[] = {&equip1, &equip2, &equip3, &equip4, &equip5};
    return i >= 0 && i < 5 ? cells[i]->Get() : nullptr;
}

void HeroEquipBar::Start() {
    EndlessScrollerBar::Start();
    // The index is captured by value, so each cell's tap keeps its own number after the loop ends.
    for (int i = 0; i < 5; ++i)
        if (HeroEquipCell* c = Cell(i)) BindTap(this, c->gameObject(), "ClickCell", [this, i] { ClickCell(i); });
}

void HeroEquipBar::Create(const std::any& data) {
    // Data of another type gives a null pointer here and becomes an empty row instead of throwing.
    const auto* d = std::any_cast<Data>(&data);
    objList = d ? *d : Data{};
    nowHeroPanel = objList.tab;
    setCenter = objList.setCenter;
    Show();
}

void HeroEquipBar::Show() {
    std::vector<plat::GameObject*> filled;
    for (int i = 0; i < 5; ++i) {
        HeroEquipCell* c = Cell(i);
        if (!c) continue;
        // A piece list shorter than five counts as empty cells, which are still passed to Create
        // to clear earlier content.
        auto piece = size_t(i) < objList.pieces.size() ? objList.pieces[size_t(i)] : nullptr;
        c->Create(piece);
        if (piece) filled.push_back(c->gameObject());
    }
    if (setCenter && !filled.empty()) {
        // Only the filled cells, side by side around the row's middle.
        const float step = 125;
        // Three filled cells land at x = -125, 0 and 125, two at -62.5 and 62.5; y and z are kept.
        float x = -step * float(filled.size() - 1) / 2;
        for (plat::GameObject* go : filled) {
            plat::Vec3 p = go->localPosition();
            p.x = x;
            go->SetLocalPosition(p);
            x += step;
        }
    }
}

void HeroEquipBar::ClickCell(int i) {
    EndlessScrollerBar::BtnClick(gameObject()); // the list's common row click
    HeroEquipCell* c = Cell(i);
    if (!c || !c->piece) return;
    // The flag is cleared on the shared piece, so the mark stays off when the cell is filled
    // again.
    c->piece->newEquip = false;
    ScreenKit::Show(c->newMark, false);
    HeroPanelEquipComponent* tab = nowHeroPanel.Get();
    HeroEquipUi::OpenPiece(tab ? tab->nowHero : nullptr, c->piece);
}
