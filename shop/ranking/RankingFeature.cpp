/*
 * Wires the ranking into the game in two phases. The component phase registers the panel and row
 * classes and fills two DailyHooks slots: one sends a board request, the other reads back the
 * board now held. The data pool phase supplies the rank model's factory and routes the rank
 * response to that model. Both slots work on the same model as the ranking screen, so it holds
 * whichever board was answered last.
 */
#include <nlohmann/json.hpp>

#include "campaign/dungeon/DailyHooks.h"
#include "core/DataPool.h"
#include "core/FeatureRegistry.h"
#include "core/ModelRoute.h"
#include "core/Opcodes.h"
#include "platform/templates/ComponentRegistry.h"
#include "shop/ranking/RankModel.h"
#include "shop/ranking/RankPacket.h"
#include "shop/ranking/RankTopCell.h"
#include "shop/ranking/RankTopInfoPanel.h"
#include "shop/ranking/RankingBar.h"
#include "shop/ranking/RankingBossBar.h"
#include "shop/ranking/RankingBossBarSmall.h"
#include "shop/ranking/RankingPanel.h"
#include "shop/ranking/RankingXueZhanBar.h"
#include "ui/widgets/ScreenKit.h"

namespace {

const RankModel* Ranks() { return DataPool::instance ? DataPool::instance->rankModel.get() : nullptr; }

// The boss screens below this layer read a board as their own rows.
DailyRankAnswer RankAnswer() {
    // Without a pool or a model the caller gets the answer in its default state.
    DailyRankAnswer answer;
    const RankModel* m = Ranks();
    if (!m) return answer;
    // The kind travels with the rows, so a reader can tell whose board this is.
    answer.rankId = m->rankType;
    // A player with no own row reads as rank 0.
    answer.meRank = m->meRank ? m->meRank->rank : 0;
    for (const auto& vo : m->ranks) answer.ranks.push_back({vo->rank, vo->roleName, vo->level, vo->bossNowDamage});
    return answer;
}

} // namespace

// The ranking model and screen, and the boards the boss screens below read.
void RegisterRankingFeature(FeaturePhase phase) {
    switch (phase) {
    case FeaturePhase::Components: {
        plat::ComponentRegistry& registry = plat::ComponentRegistry::Global();
        registry.Register<RankingPanel>();
        registry.Register<RankingBar>();
        registry.Register<RankTopCell>();
        registry.Register<RankTopInfoPanel>();
        registry.Register<RankingBossBar>();
        registry.Register<RankingXueZhanBar>();
        registry.Register<RankingBossBarSmall>();
        DailyHooks::Slots& d = DailyHooks::hooks;
        d.sendRank = [](int rankId, int rankType) {
            RankPacket pkt(rankId, rankType);
            ScreenKit::Send(pkt);
            // True means the request was passed on, not that a board has arrived; that comes later
            // as RESPONSE_RANK.
            return true;
        };
        d.rankAnswer = &RankAnswer;
        break;
    }
    case FeaturePhase::DataPool: {
        DataPool& pool = FeatureDataPool();
        pool.factories.rankModel = [] { return MakeOwnedService<RankModel>(); };
        pool.SetRoute(Opcodes::RESPONSE_RANK, ModelRoute(&DataPool::rankModel));
        break;
    }
    }
}
