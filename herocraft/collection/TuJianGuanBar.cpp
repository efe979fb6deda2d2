/*
 * Fills one ordinary hall row: the list hands the table row to Create, and Show pairs it with the
 * hall's stored record and passes both to the slot cells. The same Show listens for the hall
 * reply, so a change from the server redraws the row without a new Create. Until Create has
 * supplied a row, Show does nothing.
 */
#include "herocraft/collection/TuJianGuanBar.h"

#include "core/EventCenter.h"
#include "core/Opcodes.h"
#include "hero/growth/HeroTuJianGuanModel.h"
#include "hero/growth/HeroTuJianVo.h"
#include "herocraft/collection/CollectionData.h"
#include "ui/widgets/ScreenKit.h"
#include "startup/config/StaticHeroTuJianPool.h"

void TuJianGuanBar::Fields(plat::FieldVisitor& v) {
    EndlessScrollerBar::Fields(v);
    v.Field("txtName", txtName);
    v.Field("cells", cells);
}

void TuJianGuanBar::Start() {
    EndlessScrollerBar::Start();
    started_ = true;
    if (EventCenter* bus = EventCenter::instance)
        bus->AddListener(Opcodes::RESPONSE_HERO_TUJIAN, CallBackFunctionWithObject(this, &TuJianGuanBar::Show));
}

void TuJianGuanBar::OnDestroyed() {
    // started_ keeps a bar whose Start never ran from removing a listener it never added.
    if (started_ && EventCenter::instance)
        EventCenter::instance->RemoveListener(Opcodes::RESPONSE_HERO_TUJIAN, CallBackFunctionWithObject(this, &TuJianGuanBar::Show));
}

void TuJianGuanBar::Create(const std::any& data) {
    const auto* row = std::any_cast<const StaticHeroTuJianVo*>(&data);
    staticVo = row ? *row : nullptr;
    Show();
}

void TuJianGuanBar::Show(const EventParam&) {
    if (!staticVo) return;
    ScreenKit::Text(txtName, staticVo->tujianname);
    const HeroTuJianGuanModel* halls = CollectionData::Halls();
    std::shared_ptr<HeroTuJianVo> record = halls ? halls->GetHeroTuJian(staticVo->id) : nullptr;
    // A hall with no stored record gets a local one that carries just its id; it is not added to
    // the model.
    if (!record) {
        record = std::make_shared<HeroTuJianVo>();
        record->id = staticVo->id;
    }
    for (size_t k = 0; k < cells.size() && k < 6; ++k)
        if (TuJianGuanCell* c = cells[k].Get()) c->Create(staticVo, int(k) + 1, record);
}
