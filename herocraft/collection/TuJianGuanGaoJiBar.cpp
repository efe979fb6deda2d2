/*
 * Shows an advanced hall as a list row: picture, name and hint dot. Create takes the table row and
 * draws the fixed parts, while ShowRedPoint reads the stored record and the idle heroes and runs
 * again on each hall reply. A tap opens the hall's panel and hands it the same row, since the
 * panel draws no hall until its own Create.
 */
#include "herocraft/collection/TuJianGuanGaoJiBar.h"

#include "core/EventCenter.h"
#include "core/Opcodes.h"
#include "hero/growth/HeroTuJianGuanModel.h"
#include "hero/growth/HeroTuJianVo.h"
#include "herocraft/collection/CollectionData.h"
#include "herocraft/collection/TuJianGuanBonus.h"
#include "herocraft/collection/TuJianGuanCell.h"
#include "herocraft/collection/TuJianGuanGaoJiPanel.h"
#include "ui/widgets/ScreenKit.h"
#include "startup/ResourceManager.h"
#include "startup/config/StaticHeroTuJianPool.h"
#include "ui/panels/UIManager.h"

void TuJianGuanGaoJiBar::Fields(plat::FieldVisitor& v) {
    EndlessScrollerBar::Fields(v);
    v.Field("bg", bg);
    v.Field("txtName", txtName);
    v.Field("pt", pt);
}

void TuJianGuanGaoJiBar::Start() {
    EndlessScrollerBar::Start();
    started_ = true;
    if (EventCenter* bus = EventCenter::instance)
        bus->AddListener(Opcodes::RESPONSE_HERO_TUJIAN, CallBackFunctionWithObject(this, &TuJianGuanGaoJiBar::ShowRedPoint));
}

void TuJianGuanGaoJiBar::OnDestroyed() {
    if (started_ && EventCenter::instance)
        EventCenter::instance->RemoveListener(Opcodes::RESPONSE_HERO_TUJIAN,
                                              CallBackFunctionWithObject(this, &TuJianGuanGaoJiBar::ShowRedPoint));
}

void TuJianGuanGaoJiBar::Create(const std::any& data) {
    // The pointer form of any_cast yields null for a different type instead of throwing, so the
    // list has to pass exactly a const StaticHeroTuJianVo*.
    const auto* row = std::any_cast<const StaticHeroTuJianVo*>(&data);
    staticVo = row ? *row : nullptr;
    if (!staticVo) return;
    if (plat::UITexture* t = bg.Get()) {
        const AssetPtr a = ResourceManager::GetPicRes("tujianguan/" + staticVo->icon);
        t->SetTexture(a ? a->name : std::string());
    }
    ScreenKit::Text(txtName, staticVo->tujianname);
    ShowRedPoint();
}

void TuJianGuanGaoJiBar::ShowRedPoint(const EventParam&) {
    if (!staticVo) return;
    const HeroTuJianGuanModel* halls = CollectionData::Halls();
    nowTuJianVo = halls ? halls->GetHeroTuJian(staticVo->id) : nullptr;
    bool dot = false;
    // Built once for the six slots. The loop stops at the first match: with slots 1 to 3 filled
    // and an idle hero for slot 4, slots 5 and 6 are not looked at.
    const std::unordered_set<int32_t> idle = TuJianGuanCell::IdleTemplates();
    for (int k = 1; k <= 6 && !dot; ++k) {
        // A hall without a record counts as six empty slots.
        const bool empty = !nowTuJianVo || nowTuJianVo->heroIndex[size_t(k - 1)] == 0;
        dot = empty && idle.count(TuJianGuanBonus::SlotHero(*staticVo, k));
    }
    ScreenKit::Show(pt, dot);
}

void TuJianGuanGaoJiBar::BtnClick(plat::GameObject* goObj) {
    EndlessScrollerBar::BtnClick(goObj);
    if (!staticVo || !UIManager::instance) return;
    plat::GameObject* go = ScreenKit::Open(PANEL_ID::TuJianGuanGaoJiPanel);
    if (auto* p = go ? go->GetComponent<TuJianGuanGaoJiPanel>() : nullptr) p->Create(staticVo);
}
