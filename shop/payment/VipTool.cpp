/*
 * Finds the VIP row for an amount paid, and yields null also while the static tables are missing.
 */
#include "shop/payment/VipTool.h"

#include "startup/config/StaticDataPool.h"
#include "startup/config/StaticVipPool.h"

const StaticVipVo* VipTool::GetVip(int32_t rmb) {
    const StaticDataPool* t = StaticDataPool::instance;
    return t && t->staticVipPool ? t->staticVipPool->GetVipLevel(rmb) : nullptr;
}
