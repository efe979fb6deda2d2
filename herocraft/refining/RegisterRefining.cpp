/*
 * Registers the refining components, the slot model and the route that feeds it. On a slot message
 * the route updates the model, then refreshes the main screen's copy and the red dot's copy, then
 * runs the route registered before it. In the other direction, the main screen reports finished
 * marks back through a callback, which writes them into the model and renews the red dot's copy.
 */
#include "herocraft/refining/RegisterRefining.h"

#include <nlohmann/json.hpp>

#include <memory>

#include "core/DataPool.h"
#include "herocraft/refining/LianZhiItem.h"
#include "herocraft/refining/LianZhiItemBar.h"
#include "herocraft/refining/LianZhiItemInfo.h"
#include "herocraft/refining/LianZhiModel.h"
#include "herocraft/refining/LianZhiPanel.h"
#include "herocraft/refining/PackageItem.h"
#include "hub/MainHubData.h"
#include "hub/reddot/RedPointReads.h"
#include "platform/templates/ComponentRegistry.h"

namespace {

void CopyToRedPoints(const LianZhiModel& m) {
    // A new object is built and swapped in each time, so a reader still holding the old one sees
    // no change to it.
    auto reads = std::make_shared<RedPointReads::LianZhi>();
    for (const LianZhiVo& c : m.cells) reads->cells.push_back({c.id, c.itemId, c.tip});
    // Looks the model up at the call, so the answer follows the current slots and time, not this
    // snapshot.
    reads->nonePos = [](int32_t itemId) {
        const LianZhiModel* now = LianZhiModel::Current();
        return now ? now->GetLianZhiNonePos(itemId) : -1;
    };
    RedPointReads::Get().lianzhi = std::move(reads);
}

// The main screen checks the clocks on its copy; the mark it sets lands in the model, slot for
// slot, since the copy is made in the model's order.
void CopyToHub(const LianZhiModel& m) {
    MainHubData* h = MainHubData::current;
    if (!h) return;
    h->lianZhi.clear();
    for (const LianZhiVo& c : m.cells) h->lianZhi.push_back({c.id, c.itemId, c.startTime, c.num, c.tip});
    h->lianZhiTipChanged = [](size_t slot, bool tip) {
        LianZhiModel* now = LianZhiModel::Current();
        // The slot is a position in the list, not an id. The list may have become shorter since
        // the copy, hence the range check.
        if (!now || slot >= now->cells.size()) return;
        now->cells[slot].tip = tip;
        CopyToRedPoints(*now);
    };
}

} // namespace

void RegisterRefiningModels(DataPool& pool) {
    pool.factories.lianzhiModel = [] { return MakeOwnedService<LianZhiModel>(); };
    auto it = pool.routes.find(LianZhiModel::kPd);
    // Taken before SetRoute replaces the entry, and kept alive by the lambda's capture.
    std::shared_ptr<const DataPool::Route> then = it == pool.routes.end() ? nullptr : it->second;
    pool.SetRoute(LianZhiModel::kPd, [then](DataPool& p, const nlohmann::json& m) {
        if (!p.lianzhiModel) return;
        p.lianzhiModel->Update(m);
        CopyToHub(*p.lianzhiModel);
        CopyToRedPoints(*p.lianzhiModel);
        if (then) (*then)(p, m);
    });
}

void RegisterRefining(plat::ComponentRegistry& registry) {
    registry.Register<LianZhiPanel>();
    registry.Register<LianZhiItem>();
    registry.Register<PackageItem>();
    registry.Register<LianZhiItemInfo>();
    registry.Register<LianZhiItemBar>();
    // The static initializer runs once per process, so repeated calls do not queue the models
    // again; a second run would chain the route onto itself and update twice per message.
    static const bool once = [] {
        DataPool::featureRegistrations.push_back(&RegisterRefiningModels);
        return true;
    }();
    (void)once;
}
