/*
 * Compares the exchange rows with the bag. Index k means the same word in WordId, Cost and
 * kWordChars, so their orders must stay aligned. Counts are read from the bag at each call and not
 * kept here.
 */
#include "shop/activity/jizi/JiZiItems.h"

#include "core/DataPool.h"
#include "hub/bag/PackageModel.h"
#include "startup/config/StaticDataPool.h"
#include "startup/config/StaticItemPool.h"
#include "startup/config/StaticJiZiDuiHuanPool.h"

namespace JiZiItems {

int32_t Count(int32_t itemId) {
    const DataPool* p = DataPool::instance;
    // A missing pool, bag or entry reads as 0, so callers need no check of their own.
    const PackageModel* bag = p ? p->packageModel.get() : nullptr;
    const auto entry = bag ? bag->GetItemByTemplateId(itemId) : nullptr;
    return entry ? entry->num : 0;
}

int32_t Cost(const StaticJiZiDuiHuanVo& row, size_t k) {
    const int32_t costs[] = {row.daNum, row.touNum, row.zhenNum, row.shuaiNum};
    return k < 4 ? costs[k] : 0;
}

int32_t WordId(const StaticJiZiDuiHuanVo& row, size_t k) {
    const int32_t ids[] = {row.daId, row.touId, row.zhenId, row.shuaiId};
    return k < 4 ? ids[k] : 0;
}

std::string WordList(const StaticJiZiDuiHuanVo& row, bool (*pick)(int32_t held, int32_t cost)) {
    std::string out;
    for (size_t k = 0; k < 4; ++k) {
        if (!pick(Count(WordId(row, k)), Cost(row, k))) continue;
        out += std::string("\"") + kWordChars[k] + "\"";
        // Picking k = 0 and k = 2 gives "大" "针" with a space after each; a picked k = 3 ends the
        // text without one.
        if (k < 3) out += " ";
    }
    return out;
}

bool Affordable(const StaticJiZiDuiHuanVo& row) {
    for (size_t k = 0; k < 4; ++k)
        if (Count(WordId(row, k)) < Cost(row, k)) return false;
    return true;
}

std::string Name(int32_t itemId) {
    const StaticDataPool* t = StaticDataPool::instance;
    const StaticItemVo* vo = t && t->staticItemPool ? t->staticItemPool->GetStaticDataVo(itemId) : nullptr;
    return vo ? vo->name : std::string();
}

} // namespace JiZiItems
