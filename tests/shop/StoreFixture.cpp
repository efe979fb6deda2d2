/*
 * Sets up the state that the currency shop tests share: fresh models and empty static tables in
 * the game's data pool, a fixed clock, and a sink that copies spend reports into `reports`. Tests
 * then add rows, build a server state with State and bind cells with MakeCell. The selected shop
 * type and the report sink are static, so they outlive a test; the constructor sets them and the
 * destructor puts them back.
 */
#include "StoreFixture.h"

#include "core/DataPool.h"
#include "herocraft/talent/TianFuModel.h"
#include "shop/payment/PayModel.h"
#include "shop/store/ShopDataVo.h"
#include "shop/store/ShopHooks.h"
#include "shop/store/ShopItemCell.h"
#include "shop/store/ShopPanel.h"
#include "shop/store/ShopSpendReport.h"
#include "startup/config/StaticEquipPool.h"
#include "startup/config/StaticEquipTaoZhuangPool.h"
#include "startup/config/StaticHeroPool.h"
#include "startup/config/StaticItemPool.h"
#include "ui/panels/PanelLoader.h"

namespace {
// The fixed clock in milliseconds; Card(true) ends the card 86,400,000 ms, one day, after it.
constexpr int64_t kNow = 1'800'000'000'000;
}

StoreTest::StoreTest() {
    DataPool& pool = *game().dataPool;
    pool.shopDataVo = pool.factories.shopDataVo();
    pool.payModel = pool.factories.payModel();
    pool.tianfuModel = MakeOwnedService<TianFuModel>();
    tables.staticShopPool = std::make_unique<StaticShopPool>();
    tables.staticEquipPool = std::make_unique<StaticEquipPool>();
    tables.staticEquipTaoZhuangPool = std::make_unique<StaticEquipTaoZhuangPool>();
    tables.staticItemPool = std::make_unique<StaticItemPool>();
    Now(kNow);
    ShopPanel::NowType = ShopPanel::P_JINBI;
    ShopSpendReport::Clear();
    // The sink captures this fixture, so it must not stay installed once the fixture is gone.
    ShopSpendReport::sink = [this](const std::string& type, const std::string& coin, int64_t amount, int64_t balance) {
        reports.push_back({type, coin, amount, balance});
    };
}

StoreTest::~StoreTest() {
    // Dropping the sink comes first, so no later report can reach the `reports` list of a
    // destroyed fixture.
    ShopSpendReport::sink = {};
    ShopSpendReport::Clear();
    ShopPanel::NowType = ShopPanel::P_JINBI;
}

ShopDataVo& StoreTest::shop() { return *game().dataPool->shopDataVo; }
TianFuModel& StoreTest::talents() { return *game().dataPool->tianfuModel; }
// An end time of 0 lies before the fixed clock and stands for having no card.
void StoreTest::Card(bool on) { game().dataPool->payModel->yuekaEndTime = on ? kNow + 86'400'000 : 0; }

StaticShopVo& StoreTest::AddRow(int32_t id, int32_t shopId, int32_t item, int32_t itemType, int32_t costType,
                                int32_t costValue, int32_t maxNum) {
    // The caller gets a reference into the table itself and can set further fields in place.
    // Finish with it before adding another row, as growing a container may move its elements.
    StaticShopVo& r = tables.staticShopPool->datapool.emplace_back();
    r.recordId = id;
    r.shopId = shopId;
    r.itemId = item;
    r.itemType = itemType;
    r.costType = costType;
    r.costValue = costValue;
    r.maxNum = maxNum;
    r.desc = "row" + std::to_string(id);
    return r;
}

void StoreTest::AddEquip(int32_t id, int32_t level, int32_t suit, int32_t pos, int32_t color) {
    StaticEquipVo& e = tables.staticEquipPool->datapool.emplace_back();
    // One number fills both ids, and `pos` fills both the wear type and position. Id 5 gives the
    // name "equip5" and the icon "equip_5".
    e.id = e.templateId = id;
    e.name = "equip" + std::to_string(id);
    e.icon = "equip_" + std::to_string(id);
    e.zhuangdeng = level;
    e.taozhuangId = suit;
    e.wareType = e.warePos = pos;
    e.color = color;
}

void StoreTest::AddSuit(int32_t id, const std::string& name) {
    StaticEquipTaoZhuangVo& s = tables.staticEquipTaoZhuangPool->datapool.emplace_back();
    s.id = id;
    s.taozhuangName = name;
}

nlohmann::json StoreTest::State(const nlohmann::json& edit) {
    nlohmann::json m = {{"pd", ShopDataVo::kPd}, {"flashTime", 0}};
    for (const char* k : {"hadBuys", "jinbiShop", "zuanshiShop", "wujingShop", "jjcShop", "tzShop", "yzShop"})
        m[k] = nlohmann::json::array();
    for (const char* k : {"jinbiShuaXin", "zuanshiShuaXin", "wujingShuaXin", "jjShuaXin", "tzShuaXin", "yzShuaXin"}) m[k] = 0;
    // Keys in `edit` replace the default value whole, with no merging of lists, and unknown keys
    // are added. It must be an object, since key() throws on array elements.
    for (auto it = edit.begin(); it != edit.end(); ++it) m[it.key()] = it.value();
    return m;
}

ShopItemCell* StoreTest::MakeCell(const StaticShopVo& row) {
    plat::GameObject* go = PanelLoader::Instantiate("UI/ShopPanel/ShopItemCell", center);
    ShopItemCell* cell = go ? go->GetComponent<ShopItemCell>() : nullptr;
    if (!cell) return nullptr;
    // The frame runs before CreateData, so the new cell has had its start-up by the time the row
    // is bound.
    Frame();
    cell->CreateData(row);
    return cell;
}
