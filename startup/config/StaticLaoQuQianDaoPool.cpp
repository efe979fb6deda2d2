/*
 * Finds a sign-in row by comparing its day with the given one.
 */
#include "startup/config/StaticLaoQuQianDaoPool.h"

#include "startup/config/TableLookup.h"

const StaticLaoQuQianDaoVo* StaticLaoQuQianDaoPool::GetStaticDataVo(int32_t d) const {
    return TableLookup::FirstMatch(datapool, [&](const StaticLaoQuQianDaoVo& r) { return r.day == d; });
}
