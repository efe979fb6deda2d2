/*
 * Builds a new snapshot from the model and swaps it in whole, so readers never meet a half-filled
 * copy.
 */
#include "shop/activity/jizi/JiZiHubCopy.h"

#include <memory>

#include "hub/HubReads.h"
#include "shop/activity/jizi/JiZiModel.h"

void CopyToHub(const JiZiModel& m) {
    auto r = std::make_shared<HubReads::JiZi>();
    for (const Active15Vo& c : m.cells) r->cells.push_back({c.id, c.num, c.tip});
    r->duihuanTip = m.duihuanTip;
    r->jiziIds = m.jiziIds;
    r->jiziTimes = m.jiziTimes;
    HubReads::Get().jizi = std::move(r);
}
