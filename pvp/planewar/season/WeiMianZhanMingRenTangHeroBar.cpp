/*
 * Draws the three teams of the player behind an expanded hall-of-fame row. The entry arrives as a
 * shared pointer, WeiMianZhanMingRenTangBar::PlayerOf picks its finalist for the plane on show,
 * and each team's ids, stars and grades go together to WeiMianZhanHeroIcons::Fill.
 */
#include "pvp/planewar/season/WeiMianZhanMingRenTangHeroBar.h"

#include "hero/view/HeroIcon.h"
#include "pvp/planewar/model/WeiMianZhanMingRenTangVo.h"
#include "pvp/planewar/panels/WeiMianZhanHeroIcons.h"
#include "pvp/planewar/season/WeiMianZhanMingRenTangBar.h"

void WeiMianZhanMingRenTangHeroBar::Fields(plat::FieldVisitor& v) {
    EndlessScrollerBar::Fields(v);
    v.Field("duiwu1", duiwu1);
    v.Field("duiwu2", duiwu2);
    v.Field("duiwu3", duiwu3);
}

void WeiMianZhanMingRenTangHeroBar::Start() {
    EndlessScrollerBar::Start();
    for (const auto* team : {&duiwu1, &duiwu2, &duiwu3}) WeiMianZhanHeroIcons::HookDetail(*team);
}

void WeiMianZhanMingRenTangHeroBar::Create(const std::any& data) {
    EndlessScrollerBar::Create(data);
    // any_cast matches the exact type, const included, so a pointer to a non-const entry would
    // give null here and draw no teams.
    const auto* entry = std::any_cast<std::shared_ptr<const WeiMianZhanMingRenTangListVo>>(&data);
    info = entry ? *entry : nullptr;
    if (!info) return;
    // Stars from "g".."i" and grades from "j".."l", as the finals board's last-season view reads them.
    const WeiMianZhanMingRenTangRoleVo& p = WeiMianZhanMingRenTangBar::PlayerOf(*info);
    WeiMianZhanHeroIcons::Fill(duiwu1, p.dw1, p.dwx1, p.dwj1);
    WeiMianZhanHeroIcons::Fill(duiwu2, p.dw2, p.dwx2, p.dwj2);
    WeiMianZhanHeroIcons::Fill(duiwu3, p.dw3, p.dwx3, p.dwj3);
}
