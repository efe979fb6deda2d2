/*
 * Fills one hero card from a config row and later adds its rarity effect. Create must run before
 * ShowEft, which reads the colour from the copy Create keeps.
 */
#include "herocraft/recruit/RewardTenCell.h"

#include "ui/widgets/ScreenKit.h"
#include "herocraft/recruit/RecruitUi.h"
#include "platform/widgets/TweenPosition.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UITexture.h"
#include "startup/ResourceManager.h"
#include "ui/text/AITool.h"

void RewardTenCell::Fields(plat::FieldVisitor& v) {
    Component::Fields(v);
    v.Field("txtName", txtName);
    v.Field("icon", icon);
    v.Field("imgColor", imgColor);
    v.Field("imgColorBg1", imgColorBg1);
    v.Field("imgColorBg2", imgColorBg2);
    v.Field("tw", tw);
    v.Field("tsEffect", tsEffect);
}

void RewardTenCell::Create(const StaticHeroVo& hero) {
    staticHero = hero;
    hasHero = true;
    if (plat::TweenPosition* t = tw.Get()) {
        t->ResetToBeginning();
        t->SetEnabled(false); // it flies when the card is dealt
    }
    if (plat::UITexture* t = icon.Get()) {
        const AssetPtr a = ResourceManager::GetPicRes("SLtouxiang/" + hero.icon + "SL");
        // When no texture asset is found, the path itself is set as the texture name.
        t->SetTexture(a && a->kind == plat::AssetKind::Texture ? a->name : "SLtouxiang/" + hero.icon + "SL");
    }
    if (plat::UILabel* l = txtName.Get()) {
        l->SetText(hero.heroName);
        l->SetColor(AITool::GetRareColor(hero.color));
    }
    static const char* bgs[][2] = {{"shilian_hui", "gx_hui"},
                                   {"shilian_lv", "gx_lv"},
                                   {"shilian_lan", "gx_lan"},
                                   {"shilian_Zi", "gx_zi"},
                                   {"shilian_cheng", "gx_cheng"}};
    // The table has five rows for colours 1 to 5, hence the minus one: colour 4 takes row 3,
    // "shilian_Zi" and "gx_zi". Outside that range the letter and both backgrounds stay as they
    // were.
    if (hero.color >= 1 && hero.color <= 5) {
        ScreenKit::ColorLetter(imgColor, hero.color);
        if (plat::UISprite* s = imgColorBg1.Get()) s->SetSpriteName(bgs[hero.color - 1][0]);
        if (plat::UISprite* s = imgColorBg2.Get()) s->SetSpriteName(bgs[hero.color - 1][1]);
    }
}

// Only colours 4 and 5 have an effect. Each call instantiates a new one under tsEffect, and
// without tsEffect nothing is created.
void RewardTenCell::ShowEft() {
    if (!hasHero) return;
    if (staticHero.color == 5) RecruitUi::Effect("Effects/ZhaoMuPanel/NEW/10lianSS", tsEffect.Get());
    else if (staticHero.color == 4) RecruitUi::Effect("Effects/ZhaoMuPanel/NEW/10lianS", tsEffect.Get());
}
