/*
 * Checks that looking up an equipment row by id stays right when the public row list is changed
 * behind the index.
 */
#include <gtest/gtest.h>

#include "startup/config/StaticEquipPool.h"

namespace {

StaticEquipVo& Add(StaticEquipPool& pool, int32_t id, const std::string& name) {
    StaticEquipVo& r = pool.datapool.emplace_back();
    r.id = id;
    r.name = name;
    return r;
}

TEST(StaticEquipIndexTest, TheIndexStillGivesTheFirstRowWithThatId) {
    StaticEquipPool pool;
    Add(pool, 1, "a");
    Add(pool, 2, "b");
    Add(pool, 1, "again");
    EXPECT_EQ(pool.GetStaticDataVo(1)->name, "a");
    EXPECT_EQ(pool.GetStaticDataVo(3), nullptr);
    Add(pool, 3, "later");
    EXPECT_EQ(pool.GetStaticDataVo(3)->name, "later") << "rows added after a lookup are found";
    // Row 0 was the answer for id 1; its new id must be noticed and the next row with 1 found.
    pool.datapool[0].id = 9;
    EXPECT_EQ(pool.GetStaticDataVo(1)->name, "again") << "a row edited in place falls back to the scan";
    // After the clear, remembered positions lie past the end.
    pool.datapool.clear();
    EXPECT_EQ(pool.GetStaticDataVo(2), nullptr);
    Add(pool, 5, "new");
    EXPECT_EQ(pool.GetStaticDataVo(5)->name, "new");
}

} // namespace
