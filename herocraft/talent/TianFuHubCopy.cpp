/*
 * Builds a fresh copy of the talents held, their levels and the points, and puts it in place of
 * the hub's previous one. Whether a talent can be opened is not copied: the hub gets a function
 * that asks the current model at each call.
 */
#include "herocraft/talent/TianFuHubCopy.h"

#include <memory>

#include "herocraft/talent/TianFuModel.h"
#include "herocraft/talent/TianFuTables.h"
#include "hub/HubReads.h"

namespace {

bool CanOpenTianFu(int32_t id) {
    const TianFuModel* m = TianFuTables::Model();
    return m && m->CanOpenTianFu(id);
}

} // namespace

void CopyToHub(const TianFuModel& m) {
    auto reads = std::make_shared<HubReads::TianFu>();
    for (const TianFuVo& t : m.tianfus) reads->tianfus.emplace_back(t.skillId, t.skillLevel);
    reads->hadTianFuDianShu = m.hadTianFuDianShu;
    reads->CanOpenTianFu = &CanOpenTianFu;
    // Handed over only when complete, so the hub does not see a half-filled copy.
    HubReads::Get().tianFu = std::move(reads);
}
