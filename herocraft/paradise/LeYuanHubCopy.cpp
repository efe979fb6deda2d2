/*
 * Snapshots the paradise's template ids into a new vector and hands it to HubReads whole, leaving
 * any earlier vector unchanged.
 */
#include "herocraft/paradise/LeYuanHubCopy.h"

#include <memory>
#include <vector>

#include "hero/model/HeroVo.h"
#include "herocraft/paradise/LeYuanModel.h"
#include "hub/HubReads.h"

void CopyToHub(const LeYuanModel& m) {
    auto reads = std::make_shared<std::vector<int32_t>>();
    for (const auto& h : m.heros) reads->push_back(h->templateId);
    HubReads::Get().leYuanTemplates = std::move(reads);
}
