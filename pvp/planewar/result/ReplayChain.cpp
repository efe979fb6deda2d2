/*
 * Passes a fight's three battles in order to the best-of-three chain; a missing record is only
 * logged.
 */
#include "pvp/planewar/result/ReplayChain.h"

#include "platform/runtime/Log.h"
#include "pvp/planewar/model/WeiMianZhanBattleVo.h"

void ReplayChain::ShowBattle(const std::shared_ptr<WeiMianZhanBattleVo>& record) {
    if (!record) {
        plat::Log::Error("位面战 replay: the entry has no battle record");
        return;
    }
    BestOfThreeChain::ShowBattle({record->battle1, record->battle2, record->battle3});
}
