/*
 * Wires the talents into the rest of the program in two phases. The components phase registers the
 * screens and cells and fills the hook slots of other modules with lambdas that read a bonus from
 * the model. The data pool phase installs the model's factory and takes over the route of the
 * talent message: the model is updated first, then the hub's copy and the spend report follow, and
 * the route found there before runs last.
 */
#include <nlohmann/json.hpp>

#include "campaign/level/GameLevelHooks.h"
#include "core/DataPool.h"
#include "core/FeatureRegistry.h"
#include "core/Opcodes.h"
#include "equip/forge/ForgeHooks.h"
#include "hero/attr/HeroAttrHooks.h"
#include "herocraft/recruit/RecruitReads.h"
#include "herocraft/talent/JiuJiTianFu.h"
#include "herocraft/talent/JiuJiTianFuShuXingCell.h"
#include "herocraft/talent/TianFuBuZhenCell.h"
#include "herocraft/talent/TianFuBuyPanel.h"
#include "herocraft/talent/TianFuCell.h"
#include "herocraft/talent/TianFuHubCopy.h"
#include "herocraft/talent/TianFuInfoPanel.h"
#include "herocraft/talent/TianFuModel.h"
#include "herocraft/talent/TianFuPanel.h"
#include "herocraft/talent/TianFuShuXingCell.h"
#include "herocraft/talent/TianFuSpendReport.h"
#include "herocraft/talent/TianFuTables.h"
#include "platform/templates/ComponentRegistry.h"

namespace {

// Takes a pointer to member, so one reader serves every hook below. Without a model it gives 0, so
// a hook called before there is player data reads as no bonus.
int32_t TianFuBonus(int32_t TianFuModel::*field) {
    const TianFuModel* m = TianFuTables::Model();
    return m ? m->*field : 0;
}

} // namespace

// The main role's talents, and the hooks through which lower layers read their bonuses.
void RegisterTalentFeature(FeaturePhase phase) {
    switch (phase) {
    case FeaturePhase::Components: {
        plat::ComponentRegistry& registry = plat::ComponentRegistry::Global();
        registry.Register<TianFuPanel>();
        registry.Register<TianFuCell>();
        registry.Register<TianFuInfoPanel>();
        registry.Register<TianFuBuyPanel>();
        registry.Register<TianFuShuXingCell>();
        registry.Register<TianFuBuZhenCell>();
        registry.Register<JiuJiTianFu>();
        registry.Register<JiuJiTianFuShuXingCell>();
        // The lambdas keep no model pointer: each call looks the model up again, so a bonus
        // changed by a message shows at the next read.
        HeroAttrHooks::hooks.upSkillGoldPricePercent = [] { return TianFuBonus(&TianFuModel::upskill_goldprice_percent); };
        GameLevelHooks::hooks.guajijinbi = [] { return TianFuBonus(&TianFuModel::guajijinbi); };
        GameLevelHooks::hooks.guajijinbiPercent = [] { return float(TianFuBonus(&TianFuModel::guajijinbi_percent)); };
        GameLevelHooks::hooks.guajiexp = [] { return TianFuBonus(&TianFuModel::guajiexp); };
        RecruitReads::reads.shilianchou = [] { return TianFuBonus(&TianFuModel::shilianchou); };
        ForgeHooks::hooks.jiandingRonglianPercent = [] { return TianFuBonus(&TianFuModel::jiandingronglian_percent); };
        break;
    }
    case FeaturePhase::DataPool: {
        DataPool& pool = FeatureDataPool();
        pool.factories.tianfuModel = [] { return MakeOwnedService<TianFuModel>(); };
        TianFuSpendReport::Clear();
        // The model takes the message before anything else that follows it (the line-ups' power,
        // the hub's copies).
        pool.SetRoute(TianFuModel::kPd, [then = pool.RouteOf(TianFuModel::kPd)](DataPool& p, const nlohmann::json& m) {
            // Without a model the message ends here, and the earlier route does not run either.
            if (!p.tianfuModel) return;
            p.tianfuModel->Update(m);
            // Has to follow Update, since the copy is made from the fields the model holds at this
            // moment.
            CopyToHub(*p.tianfuModel);
            TianFuSpendReport::OnTianFu();
            // Captured while the argument was being built, so it is the route that stood before
            // this one replaced it; empty when there was none.
            if (then) (*then)(p, m);
        });
        pool.AddRoute(Opcodes::RESPONSE_SUCCESS_PACKAGE, [](DataPool& p, const nlohmann::json&) { TianFuSpendReport::OnResult(p.tipData.requestId); });
        break;
    }
    }
}
