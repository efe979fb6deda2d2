/*
 * Reads the diamonds from the role data, or 0 without a data pool.
 */
#include "shop/store/ShopActions.h"

#include "core/DataPool.h"

int64_t ShopActions::Diamonds() { return DataPool::instance ? DataPool::instance->roleVo.rmb : 0; }
