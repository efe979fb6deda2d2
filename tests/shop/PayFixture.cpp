/*
 * Builds the data the payment tests run on: products, reward rows, a player and a fixed clock. The
 * constructor makes the payment model first, then the tables, and a table has to exist before
 * AddLeiChongRows can add to it. Tests then send a full message from State, changed where needed,
 * and read the result through pay().
 */
#include "PayFixture.h"

#include "account/sdk/TalkingDataManager.h"
#include "core/DataPool.h"
#include "core/Opcodes.h"
#include "shop/payment/PayModel.h"
#include "startup/config/StaticActivePool.h"
#include "startup/config/StaticChongZhiPool.h"
#include "startup/config/StaticVipPool.h"

namespace {
void AddProduct(StaticChongZhiPool& pool, int id, int rmb, const std::string& desc) {
    StaticChongZhiVo& r = pool.datapool.emplace_back();
    r.id = id;
    r.rmb = rmb;
    r.desc = desc;
}
} // namespace

PayTest::PayTest() {
    DataPool& pool = *game().dataPool;
    pool.payModel = pool.factories.payModel();
    Now(kNow);
    tables.staticChongZhiPool = std::make_unique<StaticChongZhiPool>();
    StaticChongZhiPool& products = *tables.staticChongZhiPool;
    AddProduct(products, 1, 30, "月卡");
    AddProduct(products, 2, 68, "季卡");
    AddProduct(products, 3, 198, "永久卡");
    AddProduct(products, 10, 1, "测试");
    // Prices are ten times the id, so 11 costs 110, except for 12, which costs 30 like products 1
    // and 17. A price alone therefore does not identify a product.
    for (int id = 11; id <= 16; ++id) AddProduct(products, id, id == 12 ? 30 : id * 10, std::to_string(id * 100) + "钻石");
    AddProduct(products, 17, 30, "月卡礼包");
    tables.staticActivePool = std::make_unique<StaticActivePool>();
    tables.staticVipPool = std::make_unique<StaticVipPool>();
    AddLeiChongRows(1, 15, 100);
    AddLeiChongRows(2, 3, 200);
    AddLeiChongRows(3, 3, 300);
    pool.roleVo.roleId = "9";
    pool.roleVo.platUserId = "u1";
    pool.staticServerListVo.serverId = 5;
    pool.staticServerListVo.ip = "10.0.0.1";
    pool.staticServerListVo.payport = 8080;
    game().platId = PlatDefine::Plat_NONE;
    orders = std::make_unique<TalkingDataManager>();
}

// Defined here because destroying the unique_ptr needs the full TalkingDataManager, which the
// header only declares.
PayTest::~PayTest() { orders.reset(); }

PayModel& PayTest::pay() { return *game().dataPool->payModel; }

void PayTest::AddLeiChongRows(int tier, int count, int step) {
    for (int i = 0; i < count; ++i) {
        StaticActiveVo& r = tables.staticActivePool->datapool.emplace_back();
        // Tier 1 starts at 6001, tier 2 at 6016 and tier 3 at 6031. More than 15 rows in a tier
        // would run into the ids of the next.
        r.id = 15 * tier + 5986 + i;
        r.activeType = 7;
        r.week = step * (i + 1);
        r.dangci = tier;
        r.icon = std::to_string(tier) + "档";
        r.reward = "3|0|" + std::to_string(50 * (i + 1)) + "#1|0|1000";
    }
}

nlohmann::json PayTest::State(const nlohmann::json& edit) {
    nlohmann::json m = {{"pd", Opcodes::RESPONSE_CHONGZHI}, {"pays", nlohmann::json::array()}, {"payTimes", nlohmann::json::array()}};
    for (const char* k : {"lastQianDao", "lastQianDaoDay", "rmb", "vipLevel", "zuanshi", "linkLoginTime"}) m[k] = 0;
    for (const char* k : {"yuekaEndTime", "jikaEndTime", "zskaEndTime"}) m[k] = 0;
    for (const char* k : {"rewardShouChong", "yuekaGet", "jikaGet", "zskaGet", "isdanchong", "danchongGet", "qiandaoReward",
                          "linkLoginReward", "jijin", "jijinGet", "share", "chengzhangjihua"})
        m[k] = false;
    for (const char* k : {"leijiXiaoFeiReward", "vipReward", "chengzhangReward", "danChongReward", "leijiChongReward"})
        m[k] = nlohmann::json::array();
    // Applied last so that a key in `edit` replaces its empty value. It cannot remove a key; tests
    // for absent keys erase them from the result.
    for (auto it = edit.begin(); it != edit.end(); ++it) m[it.key()] = it.value();
    return m;
}

std::vector<std::string> PayTest::NativeNames() const {
    // native() is not const, hence the cast. It is defined behaviour as long as the fixture object
    // itself is not declared const.
    return const_cast<PayTest*>(this)->native().RequestNames();
}
