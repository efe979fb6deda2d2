/*
 * Answers questions about features above the campaign through replaceable slots, with a neutral
 * result when a slot is empty. Idle level and rebirth come from DataPool's own hooks, the others
 * from the static Slots.
 */
#include "campaign/dungeon/DailyHooks.h"

#include "core/DataPool.h"
#include "platform/runtime/Log.h"
#include "ui/panels/UIManager.h"
#include "ui/panels/args/BuyTimeArgs.h"
#include "ui/widgets/ScreenKit.h"

DailyHooks::Slots DailyHooks::hooks;

namespace {
int Call(const std::function<int()>& f) { return f ? f() : 0; }
} // namespace

int DailyHooks::GuaJiLevel() {
    const DataPool* pool = DataPool::instance;
    return pool ? Call(pool->hooks.guajiLevel) : 0;
}

int DailyHooks::ZhuanShen() {
    const DataPool* pool = DataPool::instance;
    return pool ? Call(pool->hooks.zhuanshen) : 0;
}

// Falls back in two steps: the slot first, then the idle level, which is itself 0 without a pool.
int DailyHooks::OpenLevel() { return hooks.openLevel ? hooks.openLevel() : GuaJiLevel(); }

bool DailyHooks::InFubenOpenWindow() {
    if (!hooks.fubenOpenWindow) return false;
    const auto [start, end] = hooks.fubenOpenWindow();
    const int64_t now = DataPool::ServerNow();
    // Both ends are exclusive, so an unknown window of 0 to 0 doesn't count as open.
    return start < now && now < end;
}

bool DailyHooks::DoubleSystem(int sys) { return hooks.doubleSystem && hooks.doubleSystem(sys); }

int DailyHooks::LaoQuAddExp() { return Call(hooks.laoquAddExp); }

bool DailyHooks::RedPoint(const std::string& flag) { return hooks.redPoint && hooks.redPoint(flag); }

void DailyHooks::OpenBuyTime(int maxCount, std::function<void(int)> onBuy) {
    UIManager* ui = UIManager::instance;
    // ui is tested first, so onBuy is moved only when the dialog is really tried.
    if (!ui || !ScreenKit::Open(BuyTimeArgs{50, maxCount, std::move(onBuy)}))
        plat::Log::Error("BuyTimePanel: the buy dialog is not available; no attempts bought");
}

void DailyHooks::SendRank(int rankId, int rankType) {
    // An empty slot and a slot that returns false end in the same log line, and the caller isn't
    // told.
    if (!hooks.sendRank || !hooks.sendRank(rankId, rankType))
        plat::Log::Info("RankPacket: rankings are not available; rank " + std::to_string(rankId) + " not asked for");
}

DailyRankAnswer DailyHooks::RankAnswer() { return hooks.rankAnswer ? hooks.rankAnswer() : DailyRankAnswer{}; }
