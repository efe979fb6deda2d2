/*
 * Finds the tier for a points value and draws its emblem and name into whichever widgets the
 * caller passes. A missing table, tier or widget is tolerated, so the result of Of can go straight
 * into Draw, which then leaves the widgets untouched.
 */
#include "pvp/arena/panels/ArenaTier.h"

#include "core/DataPool.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UITexture.h"
#include "startup/ResourceManager.h"
#include "startup/config/StaticDataPool.h"
#include "startup/config/StaticJjcPool.h"

const StaticJjcVo* ArenaTier::Of(int32_t jifen) {
    const StaticDataPool* t = StaticDataPool::instance;
    return t && t->staticJjcPool ? t->staticJjcPool->GetStaticDataVo(jifen) : nullptr;
}

void ArenaTier::Draw(const StaticJjcVo* tier, plat::UITexture* emblem, plat::UILabel* name) {
    if (!tier) return;
    if (emblem) {
        const std::string icon = tier->icon.empty() ? "kong" : tier->icon;
        const AssetPtr a = ResourceManager::GetRank(icon);
        // When the lookup yields no texture asset, the emblem is set by a path built from the icon
        // name.
        emblem->SetTexture(a && a->kind == plat::AssetKind::Texture ? a->name : "PicRes/rankIcon/" + icon);
    }
    if (name) name->SetText(tier->duanwei);
}

int32_t ArenaTier::OwnJiFen() { return DataPool::instance ? DataPool::instance->roleVo.jjJifen : 0; }
