#include "equip/info/EquipInfoPanel.h"

#include "equip/info/EquipInfoOneCell.h"
#include "platform/runtime/FieldVisitor.h"
#include "ui/panels/PanelArgs.h"

void EquipInfoPanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("cell", cell);
    v.Field("container", container);
}

void EquipInfoPanel::OnRecord(const EquipInfoArgs& record) {
    Create(record.piece, record.itemShow);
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
        // The cell already hangs its content from the top edge of its container (the inner
        // container sits at +height/2), so the container itself stays on the tip's centre line:
        // lifting it by another half height put a tall piece off the top of the screen.
        plat::Vec3 p = box->gameObject()->localPosition();
        p.y = 0;
        box->gameObject()->SetLocalPosition(p);
    }
}
