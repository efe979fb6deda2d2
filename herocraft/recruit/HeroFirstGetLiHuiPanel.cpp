/*
 * Adds a looping full portrait to the pop-up.
 */
#include "herocraft/recruit/HeroFirstGetLiHuiPanel.h"

#include "herocraft/recruit/RecruitUi.h"
#include "platform/anim/SkeletonPlayer.h"

void HeroFirstGetLiHuiPanel::Fields(plat::FieldVisitor& v) {
    HeroFirstGetPanel::Fields(v);
    v.Field("tsHeroLiHui", tsHeroLiHui);
}

void HeroFirstGetLiHuiPanel::ShowView() {
    HeroFirstGetPanel::ShowView();
    // The base view is drawn in any case; a hero without a portrait stops here. Old children are
    // removed before the new portrait is added, so a second ShowView does not stack two.
    if (!hasHero || !staticHeroVo.blLiHui) return;
    RecruitUi::DestroyChildren(tsHeroLiHui.Get());
    plat::GameObject* big = RecruitUi::Effect("SpineHerosBig/Spine GameObject (" + staticHeroVo.icon + ")", tsHeroLiHui.Get());
    if (auto* anim = big ? big->GetComponentInChildren<plat::SkeletonPlayer>(true) : nullptr) anim->SetAnimation(0, "animation", true);
}
