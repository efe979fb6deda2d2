/*
 * Shows a hero's animated portrait by creating the Spine object named after the row's icon under
 * tsLiHui and looping its animation.
 */
#include "hero/info/HeroLiHuiPanel.h"

#include "core/Tools.h"
#include "platform/anim/SkeletonPlayer.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Log.h"
#include "startup/config/StaticHeroPool.h"

void HeroLiHuiPanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("tsLiHui", tsLiHui);
}

void HeroLiHuiPanel::Create(const StaticHeroVo& row) {
    // Only the address is kept, so the row must outlive this use.
    staticHero = &row;
    plat::GameObject* parent = tsLiHui.Get();
    if (!parent) return;
    plat::GameObject* go =
        Tools::CreateSceneObject("SpineHerosBig/Spine GameObject (" + row.icon + ")", parent, {0, 0, 0}, {1, 1, 1});
    if (!go) return;
    if (auto* player = go->GetComponentInChildren<plat::SkeletonPlayer>(true)) {
        anim = plat::Ref<plat::SkeletonPlayer>(player);
        // The last argument makes the track loop.
        player->SetAnimation(0, "animation", true);
    }
}
