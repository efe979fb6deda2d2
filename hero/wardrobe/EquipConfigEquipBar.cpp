/*
 * Shows five bag pieces side by side and turns a tap on one into a detail or a compare window.
 * Create has to bring the row its Data first, since a tap needs a piece in its cell. nowTemp
 * supplies the worn piece and so decides which window opens, while nowSave is handed on to that
 * window. The row also listens for the event sent on saving and passes it to its cells as their
 * fly effect.
 */
#include "hero/wardrobe/EquipConfigEquipBar.h"

#include "core/EventCenter.h"
#include "core/GameEventTypeDefine.h"
#include "equip/cells/EquipCell.h"
#include "ui/panels/args/EquipConfigInfoOneArgs.h"
#include "ui/panels/args/EquipConfigInfoTwoArgs.h"
#include "equip/info/EquipPanelUi.h"
#include "equip/save/EquipSaveVo.h"
#include "hero/wardrobe/EquipConfigUi.h"
#include "platform/runtime/FieldVisitor.h"
#include "platform/runtime/Log.h"
#include "startup/config/StaticEquipPool.h"
#include "ui/panels/UIManager.h"
#include "ui/panels/args/EquipConfigInfoOneArgs.h"
#include "ui/panels/args/EquipConfigInfoTwoArgs.h"
#include "ui/text/EquipVo.h"
#include "ui/widgets/BindTap.h"
#include "ui/widgets/ScreenKit.h"

void EquipConfigEquipBar::Fields(plat::FieldVisitor& v) {
    EndlessScrollerBar::Fields(v);
    v.Field("equip1", equip1);
    v.Field("equip2", equip2);
    v.Field("equip3", equip3);
    v.Field("equip4", equip4);
    v.Field("equip5", equip5);
}

void EquipConfigEquipBar::Start() {
    EndlessScrollerBar::Start();
    for (EquipCell* c : {equip1.Get(), equip2.Get(), equip3.Get(), equip4.Get(), equip5.Get()})
        if (c) BindTap(this, c->gameObject(), "ClickBtn", &EquipConfigEquipBar::ClickBtn);
    // listening_ records the registration, so a repeated Start adds no second listener and
    // OnDestroyed removes only what was added.
    if (EventCenter* ev = EventCenter::instance; ev && !listening_) {
        ev->AddListener(GameEventTypeDefine::ShowConfigFlyEft, CallBackFunctionWithObject(this, &EquipConfigEquipBar::ShowEft));
        listening_ = true;
    }
}

void EquipConfigEquipBar::OnDestroyed() {
    if (EventCenter* ev = EventCenter::instance; ev && listening_)
        ev->RemoveListener(GameEventTypeDefine::ShowConfigFlyEft, CallBackFunctionWithObject(this, &EquipConfigEquipBar::ShowEft));
    listening_ = false;
}

void EquipConfigEquipBar::Create(const std::any& data) {
    EndlessScrollerBar::Create(data);
    const Data* d = std::any_cast<Data>(&data);
    // Data of another type leaves the previous pieces and configurations in place.
    if (!d) return;
    nowSave = d->save;
    nowTemp = d->temp;
    EquipCell* cells[] = {equip1.Get(), equip2.Get(), equip3.Get(), equip4.Get(), equip5.Get()};
    // Null entries are passed on as well: a row with 3 pieces calls Create on its 5 cells, two of
    // them with null.
    for (size_t k = 0; k < 5; ++k)
        if (cells[k]) cells[k]->Create(d->equips[k]);
}

void EquipConfigEquipBar::ClickBtn(plat::GameObject* go) {
    EquipCell* cell = go ? go->GetComponent<EquipCell>() : nullptr;
    std::shared_ptr<EquipVo> piece = cell ? cell->equipVo : nullptr;
    UIManager* ui = UIManager::instance;
    if (!piece || !ui) return;
    // The piece is shared with the list it came from, so the mark stays cleared when the rows are
    // rebuilt.
    piece->newEquip = false;
    if (auto* n = cell->groupNew.Get()) n->SetActive(false);
    const StaticEquipVo* row = EquipPanelUi::Row(piece->equipTemlateId);
    // Compared against the working copy: the server's copy may still hold a piece the edit took
    // off, and the compare's take-off would wear it again.
    std::shared_ptr<EquipVo> worn = row && nowTemp ? nowTemp->GetEquip(row->wareType) : nullptr;
    if (nowSave && worn) {
        ScreenKit::Open(EquipConfigInfoTwoArgs{nowSave, worn, piece});
        return;
    }
    ScreenKit::Open(EquipConfigInfoOneArgs{nowSave, piece});
}

void EquipConfigEquipBar::ShowEft(const EventParam&) {
    for (EquipCell* c : {equip1.Get(), equip2.Get(), equip3.Get(), equip4.Get(), equip5.Get()})
        if (c) c->ShowFly();
}
