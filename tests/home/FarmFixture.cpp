/*
 * Prepares a home with a farm and lets tests fill it. Fields sends the home as a server message,
 * while Give writes the item table and the bag directly.
 */
#include "FarmFixture.h"

#include "home/farm/JiaYuanFarmCell.h"
#include "home/farm/JiaYuanFarmPanel.h"
#include "hub/bag/PackageModel.h"
#include "hub/bag/PackageVo.h"
#include "startup/config/StaticItemPool.h"
#include "startup/config/StaticJiaYuanNongTianPool.h"
#include "startup/config/StaticJiaYuanZhuWuPool.h"

FarmTest::FarmTest() {
    tables.staticJiaYuanNongTianPool = std::make_unique<StaticJiaYuanNongTianPool>();
    for (int32_t lv = 1; lv <= 2; ++lv) {
        StaticJiaYuanNongTianVo& r = tables.staticJiaYuanNongTianPool->datapool.emplace_back();
        r.level = lv;
        r.needExp = 100 * lv;
        r.needGold = 1000 * lv;
        // Rewards are separated by "#", and the last number of each is its weight. Level 2 has 50,
        // 30, 20 and 0, so the last reward is listed but carries no weight.
        r.reward = lv == 1 ? "1|0|100|50#3|0|10|50" : "1|0|100|50#3|0|10|30#18|0|5|20#32|0|1|0";
        r.fleshGold = 100;
        r.fleshTime = 5;
        r.levelAdd = 10;
        r.jieAdd = 100;
        r.colorAdd = 1000;
        r.icon = "tudi" + std::to_string(lv);
    }
    // This table is not created here; it must already hold at least three rows from the base
    // fixture.
    tables.staticJiaYuanZhuWuPool->datapool[2].nongtianNum = 3;
    // Starts without rows from this fixture; Give adds one for an item as it goes into the bag.
    tables.staticItemPool = std::make_unique<StaticItemPool>();
    game().dataPool->packageModel = MakeOwnedService<PackageModel>();
    game().dataPool->roleVo.gold = 1'000'000;
    StubPanel(ToInt(PANEL_ID::JiaYuanFarmChooseSeedPanel));
}

void FarmTest::Fields(const std::vector<int>& levels, const std::vector<std::string>& crops, const std::vector<int64_t>& ends,
                      int flash, int homeLevel) {
    // The three lists run in parallel, one entry for a field, so they should have equal lengths.
    Receive(Home({{"d", homeLevel}, {"e", 10'000}, {"f", levels}, {"g", crops}, {"h", ends}, {"i", flash}}));
}

// A second call with the same id adds another table row and another bag entry instead of raising
// the count.
void FarmTest::Give(int32_t itemId, int count) {
    StaticItemVo& row = tables.staticItemPool->datapool.emplace_back();
    row.recordId = itemId;
    row.name = "物品" + std::to_string(itemId);
    auto vo = std::make_shared<PackageVo>();
    vo->recordId = itemId;
    vo->num = count;
    game().dataPool->packageModel->items.push_back(vo);
}

JiaYuanFarmPanel* FarmTest::OpenFarm() { return Open<JiaYuanFarmPanel>(PANEL_ID::JiaYuanFarmPanel); }

JiaYuanFarmCell* FarmTest::CellOf(JiaYuanFarmPanel* farm, int index) const {
    // Goes by the index the cell carries, not by its place in the list. Empty slots are skipped,
    // and an unknown index gives null.
    for (const auto& c : farm->farmCells)
        if (c.Get() && c.Get()->index == index) return c.Get();
    return nullptr;
}
