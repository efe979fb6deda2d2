/*
 * Gives the refining screens their shared lookups and the checks made before a start. Item, Bag
 * and Materials return null or an empty list when their pool is missing, so callers need no checks
 * of the pools themselves.
 */
#include "herocraft/refining/RefiningUi.h"

#include "core/DataPool.h"
#include "ui/widgets/ScreenKit.h"
#include "herocraft/refining/LianZhiModel.h"
#include "hub/bag/PackageModel.h"
#include "startup/config/StaticDataPool.h"
#include "startup/config/StaticItemPool.h"

const StaticItemVo* RefiningUi::Item(int32_t itemId) {
    const StaticDataPool* t = StaticDataPool::instance;
    return t && t->staticItemPool ? t->staticItemPool->GetStaticDataVo(itemId) : nullptr;
}

PackageModel* RefiningUi::Bag() { return DataPool::instance ? DataPool::instance->packageModel.get() : nullptr; }

std::vector<std::shared_ptr<PackageVo>> RefiningUi::Materials() {
    const PackageModel* bag = Bag();
    return bag ? bag->GetItemByTypeint(2) : std::vector<std::shared_ptr<PackageVo>>{};
}

int32_t RefiningUi::StartSlot(const PackageVo& material) {
    const StaticItemVo* row = Item(material.recordId);
    // A material without a table row has a threshold of 0 and passes this check.
    if (material.num < (row ? row->lianzhiNum : 0)) {
        ScreenKit::Tip("数量不足");
        return -1;
    }
    const LianZhiModel* m = LianZhiModel::Current();
    // A missing model counts as no free slot and shows the same tip.
    const int32_t slot = m ? m->GetLianZhiNonePos(material.recordId) : -1;
    if (slot < 0) ScreenKit::Tip("没有多余的空位了");
    return slot;
}

bool RefiningUi::Hint(const PackageVo& material) {
    // From 10 units, as the refining red dot counts.
    const LianZhiModel* m = LianZhiModel::Current();
    // The threshold is a fixed 10, separate from the lianzhiNum that StartSlot checks, and this
    // shows no tip.
    return material.num >= 10 && m && m->GetLianZhiNonePos(material.recordId) >= 1;
}
