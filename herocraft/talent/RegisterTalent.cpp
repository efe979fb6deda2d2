/*
 * Connects the talents to the rest of the game. Each talent message updates the model, then the
 * hub's copies, then the spend report, then whatever route was there before. Other features do not
 * touch the model directly: they call hooks that read a bonus from it, or use the red dot's
 * snapshot.
 */
#include "herocraft/talent/RegisterTalent.h"

#include <nlohmann/json.hpp>

#include <memory>

#include "campaign/level/GameLevelHooks.h"
#include "core/DataPool.h"
#include "equip/forge/ForgeHooks.h"
#include "hero/attr/HeroAttrHooks.h"
#include "herocraft/recruit/RecruitReads.h"
#include "herocraft/talent/JiuJiTianFu.h"
#include "herocraft/talent/JiuJiTianFuShuXingCell.h"
#include "herocraft/talent/TianFuBuZhenCell.h"
#include "herocraft/talent/TianFuBuyPanel.h"
#include "herocraft/talent/TianFuCell.h"
#include "herocraft/talent/TianFuInfoPanel.h"
#include "herocraft/talent/TianFuModel.h"
#include "herocraft/talent/TianFuPanel.h"
#include "herocraft/talent/TianFuShuXingCell.h"
#include "herocraft/talent/TianFuSpendReport.h"
#include "herocraft/talent/TianFuTables.h"
#include "hub/MainHubData.h"
#include "hub/reddot/RedPointReads.h"
#include "platform/templates/ComponentRegistry.h"

namespace {

// Takes a pointer to member so that one function serves all the hooks; without a model each bonus
// counts as 0.
int32_t Bonus(int32_t TianFuModel::*field) {
    const TianFuModel* m = TianFuTables::Model();
    return m ? m->*field : 0;
}

bool CanOpen(int32_t id) {
    const TianFuModel* m = TianFuTables::Model();
    return m && m->CanOpenTianFu(id);
}

// What the hub keeps of the talents: their count, and the red dot's copy of levels and points.
void CopyToHub(const TianFuModel& m) {
    if (MainHubData::current) MainHubData::current->tianfuCount = int(m.tianfus.size());
    // A new snapshot is filled completely and then swapped in, so the red dot does not see a
    // half-built list. Levels and points are frozen copies that need this call after each update,
    // whereas CanOpen asks the live model.
    auto reads = std::make_shared<RedPointReads::TianFu>();
    for (const TianFuVo& t : m.tianfus) reads->tianfus.emplace_back(t.skillId, t.skillLevel);
    reads->hadTianFuDianShu = m.hadTianFuDianShu;
    reads->CanOpenTianFu = &CanOpen;
    RedPointReads::Get().tianFu = std::move(reads);
}

// The hooks capture nothing and look the model up when called, so they can be set before a model
// exists and need no refresh when it changes.
void FillHooks() {
    HeroAttrHooks::hooks.upSkillGoldPricePercent = [] { return Bonus(&TianFuModel::upskill_goldprice_percent); };
    GameLevelHooks::hooks.guajijinbi = [] { return Bonus(&TianFuModel::guajijinbi); };
    GameLevelHooks::hooks.guajijinbiPercent = [] { return float(Bonus(&TianFuModel::guajijinbi_percent)); };
    GameLevelHooks::hooks.guajiexp = [] { return Bonus(&TianFuModel::guajiexp); };
    RecruitReads::reads.shilianchou = [] { return Bonus(&TianFuModel::shilianchou); };
    ForgeHooks::hooks.jiandingRonglianPercent = [] { return Bonus(&TianFuModel::jiandingronglian_percent); };
}

} // namespace

void RegisterTalentModels(DataPool& pool) {
    pool.factories.tianfuModel = [] { return MakeOwnedService<TianFuModel>(); };
    TianFuSpendReport::Clear();
    // The model takes the message before anything else that follows it (the line-ups' power,
    // the hub's copies).
    auto it = pool.routes.find(TianFuModel::kPd);
    // Holding the earlier route by shared_ptr keeps it alive after SetRoute puts the new one in
    // its place.
    std::shared_ptr<const DataPool::Route> then = it == pool.routes.end() ? nullptr : it->second;
    pool.SetRoute(TianFuModel::kPd, [then](DataPool& p, const nlohmann::json& m) {
        // Without a model the whole chain stops, the earlier route included. If Update throws, the
        // later steps do not run either, and the hub keeps its previous copies.
        if (!p.tianfuModel) return;
        p.tianfuModel->Update(m);
        CopyToHub(*p.tianfuModel);
        TianFuSpendReport::OnTianFu();
        if (then) (*then)(p, m);
    });
    pool.AddRoute(1004, [](DataPool& p, const nlohmann::json&) { TianFuSpendReport::OnResult(p.tipData.requestId); });
    FillHooks();
}

void RegisterTalent(plat::ComponentRegistry& registry) {
    registry.Register<TianFuPanel>();
    registry.Register<TianFuCell>();
    registry.Register<TianFuInfoPanel>();
    registry.Register<TianFuBuyPanel>();
    registry.Register<TianFuShuXingCell>();
    registry.Register<TianFuBuZhenCell>();
    registry.Register<JiuJiTianFu>();
    registry.Register<JiuJiTianFuShuXingCell>();
    // The static initializer runs once per process, so calling this function again does not add a
    // second entry. Running RegisterTalentModels twice on one pool would wrap the route around
    // itself and apply each message twice.
    static const bool once = [] {
        DataPool::featureRegistrations.push_back(&RegisterTalentModels);
        return true;
    }();
    (void)once;
}
