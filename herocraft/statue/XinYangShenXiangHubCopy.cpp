/*
 * Builds a new snapshot of the flag and the nine levels, levels[0] being tier 12 and levels[8]
 * tier 20, then moves it into HubReads.
 */
#include "herocraft/statue/XinYangShenXiangHubCopy.h"

#include <memory>

#include "herocraft/statue/XinYangShenXiangModel.h"
#include "hub/HubReads.h"

void CopyToHub(const XinYangShenXiangModel& m) {
    auto reads = std::make_shared<HubReads::XinYang>();
    reads->active = m.active;
    for (int32_t t = XinYangShenXiangModel::kFirst; t <= XinYangShenXiangModel::kLast; ++t) reads->levels.push_back(m.GetLevel(t));
    HubReads::Get().xinYang = std::move(reads);
}
