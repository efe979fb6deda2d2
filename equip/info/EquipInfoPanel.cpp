#include "equip/info/EquipInfoPanel.h"

#include "equip/info/EquipInfoOneCell.h"
#include "platform/runtime/FieldVisitor.h"

void EquipInfoPanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("cell", cell);
    v.Field("container", container);
}

void EquipInfoPanel::Create(std::shared_ptr<EquipVo> vo, bool item) {
    equipVo = std::move(vo);
    itemShow = item;
    ShowView();
}

void EquipInfoPanel::ShowView() {
    EquipInfoOneCell* c = cell.Get();
    if (!equipVo || !c) return;
    c->Create(std::nullopt, equipVo, true, itemShow, -1);
    plat::Widget* box = c->container.Get();
    if (auto* own = container.Get(); own && box) {
        own->SetHeight(box->height());
        plat::Vec3 p = box->gameObject()->localPosition();
        p.y = float(own->height() / 2);
        box->gameObject()->SetLocalPosition(p);
    }
}
