/*
 * Rebuilds the hub's snapshot of the refining cells, with two callbacks that lead back to the
 * model.
 */
#include "herocraft/refining/LianZhiHubCopy.h"

#include <memory>

#include "herocraft/refining/LianZhiModel.h"
#include "hub/HubReads.h"

void CopyToHub(const LianZhiModel& m) {
    auto reads = std::make_shared<HubReads::LianZhi>();
    for (const LianZhiVo& c : m.cells) reads->cells.push_back({c.id, c.itemId, c.startTime, c.num, c.tip});
    // Both callbacks look up the current model when called and do not hold m, so they can answer
    // when there is none.
    reads->nonePos = [](int32_t itemId) {
        const LianZhiModel* now = LianZhiModel::Current();
        return now ? now->GetLianZhiNonePos(itemId) : -1;
    };
    reads->tipChanged = [](size_t slot, bool tip) {
        LianZhiModel* now = LianZhiModel::Current();
        if (!now || slot >= now->cells.size()) return;
        now->cells[slot].tip = tip;
        CopyToHub(*now);
    };
    HubReads::Get().lianzhi = std::move(reads);
}
