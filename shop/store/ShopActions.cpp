#include "shop/store/ShopActions.h"

#include "core/DataPool.h"
#include "core/ResponseSuccessTypeDefine.h"

int64_t ShopActions::Diamonds() { return DataPool::instance ? DataPool::instance->roleVo.rmb : 0; }

bool ShopActions::Refused(int pktId) {
    const DataPool* pool = DataPool::instance;
    if (!pool) return false;
    const ResponseSuccessData& r = pool->tipData;
    return pktId > 0 && r.requestId == pktId && r.successType != ResponseSuccessTypeDefine::GET_REWARD;
}
