/*
 * Draws one equipment piece into a small cell: Create stores the piece, and Show fills the widgets
 * from it and from its static row. A cell whose bl is false still stores the piece but draws
 * nothing.
 */
#include "hero/wardrobe/EquipConfigEquipCell.h"

#include "equip/info/EquipPanelUi.h"
#include "platform/runtime/FieldVisitor.h"
#include "platform/runtime/Log.h"
#include "startup/ResourceManager.h"
#include "startup/config/StaticEquipPool.h"
#include "ui/text/EquipVo.h"

void EquipConfigEquipCell::Fields(plat::FieldVisitor& v) {
    v.Field("skillIcon", skillIcon);
    v.Field("txtName", txtName);
    v.Field("txtLevel", txtLevel);
    v.Field("groupNew", groupNew);
    v.Field("imgSuo", imgSuo);
    v.Field("bl", bl);
    v.Field("cellId", cellId);
}

void EquipConfigEquipCell::Create(std::shared_ptr<EquipVo> vo) {
    equipVo = std::move(vo);
    Show();
}

void EquipConfigEquipCell::Show() {
    if (!bl) return;
    // Without a piece each widget is reset by hand, since a reused cell would go on showing its
    // last one.
    if (!equipVo) {
        if (auto* t = skillIcon.Get()) t->SetTexture("kong");
        if (auto* l = txtName.Get()) l->SetText("");
        if (auto* l = txtLevel.Get()) l->gameObject()->SetActive(false);
        if (auto* g = groupNew.Get()) g->SetActive(false);
        if (auto* g = imgSuo.Get()) g->SetActive(false);
        return;
    }
    if (auto* g = groupNew.Get()) g->SetActive(equipVo->newEquip);
    if (auto* g = imgSuo.Get()) g->SetActive(equipVo->suo);
    const StaticEquipVo* row = EquipPanelUi::Row(equipVo->equipTemlateId);
    if (!row) {
        plat::Log::Error("equip " + std::to_string(equipVo->equipTemlateId) + " 不存在");
        return;
    }
    if (auto* t = skillIcon.Get()) {
        auto a = ResourceManager::GetEquipIcon(row->icon);
        t->SetTexture(a ? a->name : row->icon);
    }
    // With strengLevel 5 the name gets "+5"; the level label below shows the row's zhuangdeng
    // instead.
    if (auto* l = txtName.Get()) l->SetText(row->name + "+" + std::to_string(equipVo->strengLevel));
    if (auto* l = txtLevel.Get()) {
        // Switched on again because the empty branch hides it.
        l->gameObject()->SetActive(true);
        l->SetText("lv." + std::to_string(row->zhuangdeng));
    }
}
