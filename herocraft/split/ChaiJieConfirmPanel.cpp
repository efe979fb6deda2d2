#include "herocraft/split/ChaiJieConfirmPanel.h"

#include "hero/model/HeroVo.h"
#include "hero/view/HeroIcon.h"
#include "ui/widgets/ScreenKit.h"
#include "herocraft/growth/HeroJiangJiePacket.h"
#include "ui/panels/UIManager.h"

void ChaiJieConfirmPanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("hero0", hero0);
    v.Field("hero1", hero1);
    v.Field("hero2", hero2);
    v.Field("btnOK", btnOK);
}

void ChaiJieConfirmPanel::Start() { BindClick(btnOK.Get(), "BtnClick", &ChaiJieConfirmPanel::BtnClick); }

void ChaiJieConfirmPanel::Create(std::shared_ptr<HeroVo> after, std::shared_ptr<HeroVo> copy, const StaticHeroVo* row) {
    vo1 = std::move(after);
    vo2 = std::move(copy);
    staticHero = row;
    if (!vo1) return;
    // The hero as it is now: the after-split copy one rank up, drawn from a copy of its own so
    // the shared record keeps its lower rank.
    auto present = std::make_shared<HeroVo>(*vo1);
    present->pinjie = vo1->pinjie + 1;
    if (HeroIcon* i = hero0.Get()) i->CreateHeroVo(present);
    if (HeroIcon* i = hero1.Get()) i->CreateHeroVo(vo1);
    if (HeroIcon* i = hero2.Get()) i->CreateHeroVo(vo2);
}

void ChaiJieConfirmPanel::BtnClick(plat::GameObject* btn) {
    if (!btn || btn != btnOK.Get() || !vo1 || sent_) return;
    sent_ = true;
    HeroJiangJiePacket pkt;
    pkt.heroIndex = vo1->index;
    ScreenKit::Send(pkt);
    if (UIManager* ui = UIManager::instance) ui->Destroy(PANEL_ID::ChaiJieConfirmPanel);
}
