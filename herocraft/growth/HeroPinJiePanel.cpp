/*
 * Shows the copy picked for a rank-up and sends the request. The pick lives in the shared
 * ShengJiSelection, not in this page: selection events lead to SelectHero, which redraws the cells
 * from it, and BtnClick reads it again before sending. When the server reports removed heroes, the
 * pick is dropped and the page redrawn.
 */
#include "herocraft/growth/HeroPinJiePanel.h"

#include "core/EventCenter.h"
#include "core/GameEventTypeDefine.h"
#include "core/Opcodes.h"
#include "core/UIDataModel.h"
#include "hero/model/HeroModel.h"
#include "herocraft/growth/GrowthHeroes.h"
#include "herocraft/growth/GrowthUi.h"
#include "ui/widgets/BindTap.h"
#include "ui/widgets/ScreenKit.h"
#include "herocraft/growth/HeroPinJiePacket.h"
#include "herocraft/growth/ShengJiSelection.h"
#include "ui/text/AITool.h"

void HeroPinJiePanel::Fields(plat::FieldVisitor& v) {
    Component::Fields(v);
    v.Field("btnShengJi", btnShengJi);
    v.Field("cells", cells);
    v.Field("objCellsJie", objCellsJie);
    v.Field("objManJie", objManJie);
    v.Field("showEft", showEft);
}

void HeroPinJiePanel::Start() {
    started_ = true;
    if (plat::GameObject* b = btnShengJi.Get())
        BindTap(this, b, "BtnClick", &HeroPinJiePanel::BtnClick);
    if (EventCenter* bus = EventCenter::instance) {
        bus->AddListener(Opcodes::RESPONSE_HERO_REMOVE, CallBackFunctionWithObject(this, &HeroPinJiePanel::LianHuaSucccess));
        bus->AddListener(GameEventTypeDefine::ShengJiSelectHero, CallBackFunctionWithObject(this, &HeroPinJiePanel::SelectHero));
    }
    SelectHero();
}

void HeroPinJiePanel::OnDestroyed() {
    if (!started_ || !EventCenter::instance) return;
    EventCenter::instance->RemoveListener(Opcodes::RESPONSE_HERO_REMOVE, CallBackFunctionWithObject(this, &HeroPinJiePanel::LianHuaSucccess));
    EventCenter::instance->RemoveListener(GameEventTypeDefine::ShengJiSelectHero, CallBackFunctionWithObject(this, &HeroPinJiePanel::SelectHero));
}

// nowHero is a kept raw pointer, so it is checked against the model's records before use; a
// removed or replaced record gives null.
HeroVo* HeroPinJiePanel::Hero() const { return GrowthHeroes::Owned(nowHero) ? nowHero : nullptr; }

// Starts the page with a fresh selection limited to one hero. The callback is replaced even by an
// empty one, while ChangeHero keeps the old one in that case.
void HeroPinJiePanel::ChangePage(HeroVo* hero, CallBackFunctionWithInt obj) {
    nowHero = hero;
    ShengJiSelection::ResetHeros(kLimit);
    SelectHero();
    cb = std::move(obj);
}

void HeroPinJiePanel::ChangeHero(HeroVo* hero, CallBackFunctionWithInt obj) {
    nowHero = hero;
    if (obj) cb = std::move(obj);
    SelectHero();
}

void HeroPinJiePanel::SelectHero(const EventParam&) {
    // The level page listens to the same selection event, so a hidden page must not react.
    if (!gameObject()->activeInHierarchy()) return;
    // All cells are emptied first, so a hero taken out of the selection disappears.
    for (auto& c : cells)
        if (c) c->Create(nullptr, showEft);
    const std::vector<HeroVo*> picked = ShengJiSelection::Heros();
    for (size_t i = 0; i < picked.size() && i < cells.size(); ++i)
        if (cells[i]) cells[i]->Create(picked[i], showEft);
    const HeroVo* h = Hero();
    // At rank 6 the full-rank object replaces the cells and the button turns grey. A missing hero
    // counts as not full.
    const bool full = h && h->pinjie >= kMaxJie;
    ScreenKit::Show(objManJie, full);
    ScreenKit::Show(objCellsJie, !full);
    AITool::SetImgGrey(btnShengJi.Get(), full);
}

void HeroPinJiePanel::LianHuaSucccess(const EventParam&) {
    if (!gameObject()->activeInHierarchy()) return;
    // The selected pointers may refer to records that were just removed, so they are dropped
    // before the redraw.
    if (UIDataModel* d = ShengJiSelection::Data()) d->shengjiSelectHeros = {};
    SelectHero();
}

void HeroPinJiePanel::BtnClick(plat::GameObject*) {
    const HeroVo* h = Hero();
    if (!h) return;
    if (h->pinjie >= kMaxJie) {
        ScreenKit::Tip("该伙伴已满阶");
        return;
    }
    const std::vector<HeroVo*> picked = ShengJiSelection::Heros();
    if (picked.empty()) return;
    if (const HeroVo* worn = GrowthUi::FirstWithEquip(picked)) {
        const int32_t index = worn->index;
        // Agreeing only takes the equipment off; the rank-up needs another press. The index is
        // captured instead of the pointer because the record may be gone when the answer comes.
        ScreenKit::Confirm(GrowthUi::EquipQuestion(*worn), gameObject(), [index] {
            const HeroModel* model = GrowthHeroes::Model();
            if (const auto hero = model ? model->GetHero(index) : nullptr) GrowthUi::DropAllEquip(*hero);
        });
        return;
    }
    HeroPinJiePacket pkt;
    pkt.heroIndex = h->index;
    pkt.removeIndex = picked.front()->index;
    ScreenKit::Send(pkt);
    ScreenKit::Sound("34_ShengJieSuccess");
    // The effect starts on sending, without waiting for the server's answer.
    if (cb) cb(2);
}
