/*
 * Draws one body slot of a hero's equipment and answers a tap on it. Create unpacks a Data record,
 * keeps its piece, hero and slot, and then takes one of two paths: the slot's empty look, or the
 * worn piece filled in from its table row. BtnClick works from what Create stored: a worn piece
 * opens the detail panel, while an empty slot opens the choice panel for wareType unless the lock
 * object is showing.
 */
#include "hero/equiptab/HeroEquipInfoBar.h"

#include <string>

#include "hero/equiptab/HeroEquipSelectPanel.h"
#include "hero/equiptab/HeroEquipUi.h"
#include "hero/skill/SkillUi.h"
#include "ui/widgets/ScreenKit.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UITexture.h"
#include "startup/config/StaticEquipPool.h"
#include "ui/panels/UIManager.h"
#include "ui/text/AITool.h"
#include "ui/text/EquipVo.h"

void HeroEquipInfoBar::Fields(plat::FieldVisitor& v) {
    EndlessScrollerBar::Fields(v);
    v.Field("suo", suo);
    v.Field("imgZhuanSheng", imgZhuanSheng);
    v.Field("bgColor", bgColor);
    v.Field("bgType", bgType);
    v.Field("equipIcon", equipIcon);
    v.Field("txtName", txtName);
    v.Field("txtJie", txtJie);
    v.Field("txtLevel", txtLevel);
}

void HeroEquipInfoBar::Create(const std::any& data) {
    const auto* d = std::any_cast<Data>(&data);
    if (!d) return;
    equipVo = d->piece;
    nowHero = d->hero;
    wareType = d->slot;
    // Slot 8 is the off hand. It locks when the caller found a two-handed piece on the hero,
    // whatever the slot itself holds.
    const bool locked = wareType == 8 && d->twoHanded;
    ScreenKit::Show(suo, locked);
    staticEquipVo = equipVo ? HeroEquipUi::Row(*equipVo) : nullptr;
    if (!equipVo) {
        static const char* const sprites[] = {"img_buwei_toukui", "img_buwei_yifu",   "img_buwei_jianjia", "img_buwei_xiezi",
                                              "img_buwei_xianglian", "img_buwei_jiezhi", "img_buwei_wuqi",    "img_buwei_fushou"};
        ScreenKit::Text(txtName, "");
        ScreenKit::Text(txtLevel, "");
        ScreenKit::Text(txtJie, "");
        if (plat::UITexture* t = equipIcon.Get()) t->SetTexture("PicRes/kong");
        ScreenKit::Show(bgColor, false);
        ScreenKit::Show(imgZhuanSheng, false);
        if (plat::UISprite* b = bgType.Get()) {
            // Slots count from 1 and the names from 0: slot 1 takes img_buwei_toukui, slot 8
            // img_buwei_fushou. A slot outside 1 to 8 leaves the sprite as it was.
            if (wareType >= 1 && wareType <= 8) b->SetSpriteName(sprites[wareType - 1]);
            b->gameObject()->SetActive(!locked);
        }
        return;
    }
    if (!staticEquipVo) return; // a piece without its row shows nothing more
    const StaticEquipVo& row = *staticEquipVo;
    if (plat::UISprite* c = bgColor.Get()) {
        c->SetSpriteName(AITool::GetEquipColorBg(row));
        c->gameObject()->SetActive(true);
    }
    if (plat::UITexture* z = imgZhuanSheng.Get()) {
        // Zero hides the mark, so a texture is set only for other values: 3 gives
        // PicRes/ZhuanSheng/ZSD3.
        if (row.zhuanshen != 0) z->SetTexture("PicRes/ZhuanSheng/ZSD" + std::to_string(row.zhuanshen));
        z->gameObject()->SetActive(row.zhuanshen != 0);
    }
    if (plat::UILabel* l = txtName.Get()) {
        l->SetText(row.name);
        l->SetColor(AITool::GetHeroNameColor(row.color));
    }
    ScreenKit::Text(txtLevel, "R." + std::to_string(row.zhuangdeng));
    ScreenKit::Text(txtJie, "+ " + std::to_string(equipVo->strengLevel));
    if (plat::UITexture* t = equipIcon.Get()) t->SetTexture("PicRes/equipIcon/" + row.icon);
    ScreenKit::Show(bgType, false);
}

void HeroEquipInfoBar::BtnClick(plat::GameObject*) {
    if (equipVo) {
        ScreenKit::Open(PANEL_ID::EquipInfoOnePanel);
        if (HeroEquipHooks::hooks.openInfoOne) HeroEquipHooks::hooks.openInfoOne(nowHero.get(), equipVo, false);
        return;
    }
    // The lock object shown by Create doubles as the state here: while it is active, a tap gives
    // the message and opens nothing.
    if (SkillUi::Active(suo)) return ScreenKit::Tip("您已装备了双手武器，不可装备副手");
    plat::GameObject* go = ScreenKit::Open(PANEL_ID::HeroEquipSelectPanel);
    if (auto* p = go ? go->GetComponent<HeroEquipSelectPanel>() : nullptr) p->Create(wareType, nowHero, gameObject()->WorldPosition());
}
