/*
 * Shows one candidate of the slot picker and hands it to the confirmation panel when tapped. The
 * entry carries the slot, the record and the config row along with the hero, so the cell needs
 * nothing from the panel that filled the list.
 */
#include "squad/assist/ZhuZhanHeroCell.h"

#include "hero/model/HeroVo.h"
#include "hero/view/HeroIcon.h"
#include "squad/assist/ZhuZhanConfirmPanel.h"
#include "squad/assist/ZhuZhanUi.h"
#include "squad/panels/SquadUi.h"
#include "ui/widgets/BindTap.h"
#include "ui/widgets/ScreenKit.h"
#include "ui/panels/UIManager.h"

void ZhuZhanHeroCell::Fields(plat::FieldVisitor& v) {
    v.Field("heroIcon", heroIcon);
    v.Field("zhuanshu", zhuanshu);
}

void ZhuZhanHeroCell::Start() {
    if (HeroIcon* icon = heroIcon.Get())
        BindTap(this, icon->gameObject(), "BtnClick", &ZhuZhanHeroCell::BtnClick);
}

void ZhuZhanHeroCell::Create(const std::optional<ZhuZhanHeroChoosePanel::Entry>& obj) {
    entry = obj;
    Show();
}

void ZhuZhanHeroCell::Show() {
    // Runs for an empty place too, with a null hero, because the cell may have shown another hero
    // before.
    if (HeroIcon* icon = heroIcon.Get()) icon->CreateHeroVo(entry ? entry->heroVo : nullptr);
    // The last test matters for a slot without an exclusive hero, whose own id is 0.
    const bool own = entry && entry->heroVo &&
                     entry->heroVo->templateId == ZhuZhanUi::ZhuanShu(entry->staticZhuZhanVo, entry->pos) &&
                     entry->heroVo->templateId != 0;
    ScreenKit::Show(zhuanshu, own);
}

void ZhuZhanHeroCell::BtnClick(plat::GameObject*) {
    // An empty place can be tapped as well, since Start binds the icon whatever the entry holds.
    if (!entry || !entry->heroVo || !UIManager::instance) return;
    plat::GameObject* go = ScreenKit::Open(PANEL_ID::ZhuZhanConfirmPanel);
    if (auto* p = go ? go->GetComponent<ZhuZhanConfirmPanel>() : nullptr)
        p->Create(entry->heroVo, entry->pos, entry->zhuzhanVo, entry->staticZhuZhanVo);
}
