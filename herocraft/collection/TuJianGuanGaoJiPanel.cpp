/*
 * Draws the opened advanced hall. Create stores the row and calls Show, which also runs on each
 * hall reply, so the slots and the lit bonus steps follow the stored record. The step labels and
 * the slot cells are fed from one record, so they agree within a redraw.
 */
#include "herocraft/collection/TuJianGuanGaoJiPanel.h"

#include "core/EventCenter.h"
#include "core/Opcodes.h"
#include "hero/growth/HeroTuJianGuanModel.h"
#include "hero/growth/HeroTuJianVo.h"
#include "herocraft/collection/CollectionData.h"
#include "ui/widgets/ScreenKit.h"
#include "startup/config/StaticHeroTuJianPool.h"

void TuJianGuanGaoJiPanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("cells", cells);
    v.Field("txtFangDa2", txtFangDa2);
    v.Field("txtFangDa4", txtFangDa4);
    v.Field("txtFangDa6", txtFangDa6);
    v.Field("txtName", txtName);
    v.Field("colorOpen", colorOpen);
    v.Field("colorClose", colorClose);
}

void TuJianGuanGaoJiPanel::Start() {
    started_ = true;
    if (EventCenter* bus = EventCenter::instance)
        bus->AddListener(Opcodes::RESPONSE_HERO_TUJIAN, CallBackFunctionWithObject(this, &TuJianGuanGaoJiPanel::Show));
}

void TuJianGuanGaoJiPanel::OnDestroyed() {
    if (started_ && EventCenter::instance)
        EventCenter::instance->RemoveListener(Opcodes::RESPONSE_HERO_TUJIAN,
                                              CallBackFunctionWithObject(this, &TuJianGuanGaoJiPanel::Show));
    BasePanel::OnDestroyed();
}

void TuJianGuanGaoJiPanel::Create(const StaticHeroTuJianVo* vo) {
    staticVo = vo;
    // The explicit EventParam selects this class's overload, as the header also brings in Show
    // from BasePanel.
    Show(EventParam{});
}

void TuJianGuanGaoJiPanel::Show(const EventParam&) {
    Dispatch("Show(EventParam)", [&] {
        if (!staticVo) return;
        const HeroTuJianGuanModel* halls = CollectionData::Halls();
        std::shared_ptr<HeroTuJianVo> record = halls ? halls->GetHeroTuJian(staticVo->id) : nullptr;
        // The count below reads the record directly, so a hall with none stored gets a local one
        // with its id.
        if (!record) {
            record = std::make_shared<HeroTuJianVo>();
            record->id = staticVo->id;
        }
        int c = 0;
        for (int32_t i : record->heroIndex) c += i != 0;
        // The text is set whether or not the step is reached; the colour alone tells the two
        // apart.
        auto label = [&](const plat::Ref<plat::UILabel>& ref, bool open, const std::string& text) {
            if (plat::UILabel* l = ref.Get()) {
                l->SetColor(open ? colorOpen : colorClose);
                l->SetText(text);
            }
        };
        // Each line shows its own step's percent, not the sum: with steps of 10 and 15 and four
        // slots filled, two lines are lit reading 10 and 15, while TuJianGuanBonus::FangDa gives
        // 25.
        label(txtFangDa2, c >= 2, "凑齐2人加成属性提升" + std::to_string(staticVo->fangda2) + "%");
        label(txtFangDa4, c >= 4, "凑齐4人加成属性再提升" + std::to_string(staticVo->fangda4) + "%");
        label(txtFangDa6, c == 6, "凑齐6人加成属性再提升" + std::to_string(staticVo->fangda6) + "%");
        ScreenKit::Text(txtName, staticVo->tujianname);
        for (size_t k = 0; k < cells.size() && k < 6; ++k)
            if (TuJianGuanCell* cell = cells[k].Get()) cell->Create(staticVo, int(k) + 1, record);
    });
}
