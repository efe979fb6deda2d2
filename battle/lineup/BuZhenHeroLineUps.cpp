/*
 * Forwards line-up queries to the model in DataPool, looking it up again on each call so that no
 * pointer is kept. Without a pool or model the position is -1, lists are empty and the index is 0,
 * so callers need no check of their own.
 */
#include "battle/lineup/BuZhenHeroLineUps.h"

#include "battle/lineup/BuZhenVo.h"
#include "core/DataPool.h"

namespace {
const BuZhenVo* Model() { return DataPool::instance ? DataPool::instance->buzhenVo.get() : nullptr; }
} // namespace

// The one adapter is built on the first call and shared by all callers.
BuZhenHeroLineUps& BuZhenHeroLineUps::Instance() {
    static BuZhenHeroLineUps adapter;
    return adapter;
}

int BuZhenHeroLineUps::GetHeroPos(int32_t heroIndex, int sysId) const {
    const BuZhenVo* m = Model();
    return m ? m->GetHeroPos(heroIndex, sysId) : -1;
}

std::vector<int32_t> BuZhenHeroLineUps::GetZhenRong(int sysId) const {
    const BuZhenVo* m = Model();
    return m ? m->GetZhenRong(sysId) : std::vector<int32_t>{};
}

std::vector<int32_t> BuZhenHeroLineUps::GetIndexZhenRong(int buzhenIndex) const {
    const BuZhenVo* m = Model();
    return m ? m->GetIndexZhenRong(buzhenIndex) : std::vector<int32_t>{};
}

std::vector<int32_t> BuZhenHeroLineUps::GetZhuXianHeros() const {
    const BuZhenVo* m = Model();
    return m ? m->GetZhuXianHeros() : std::vector<int32_t>{};
}

int BuZhenHeroLineUps::nowFuBenIndex() const {
    const BuZhenVo* m = Model();
    return m ? m->nowFuBenIndex : 0;
}
