#include "home/work/WorkHero.h"

#include "core/DataPool.h"
#include "hero/model/HeroModel.h"
#include "home/JiaYuanHooks.h"

std::shared_ptr<HeroVo> WorkHero(int32_t hbIndex) {
    const DataPool* pool = DataPool::instance;
    if (pool && pool->heroModel)
        if (std::shared_ptr<HeroVo> owned = pool->heroModel->GetHero(hbIndex)) return owned;
    return JiaYuanHooks::hooks.lentHero ? JiaYuanHooks::hooks.lentHero(hbIndex) : nullptr;
}
