#include "home/work/WorkHero.h"

#include "core/DataPool.h"
#include "hero/model/HeroModel.h"
#include "squad/assist/ZhuZhanModel.h"

std::shared_ptr<HeroVo> WorkHero(int32_t hbIndex) {
    const DataPool* pool = DataPool::instance;
    if (pool && pool->heroModel)
        if (std::shared_ptr<HeroVo> owned = pool->heroModel->GetHero(hbIndex)) return owned;
    // A hero lent out as an assistant stands in no hero list; the assist records hold it.
    const ZhuZhanModel* lent = ZhuZhanModel::Current();
    return lent ? lent->GetHeroVo(hbIndex) : nullptr;
}
