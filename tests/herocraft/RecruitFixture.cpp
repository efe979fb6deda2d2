/*
 * Sets up a client in which recruitment and synthesis can run without a server. The constructor
 * registers the screens, puts new models into the data pool, sets the clock and fills the tables.
 * The helpers then play the server's part: Result and NewFigures build JSON messages and pass them
 * to Receive, so tests go through message handling instead of writing to the models. AddItem works
 * differently and edits the item table and the bag directly.
 */
#include "RecruitFixture.h"

#include <nlohmann/json.hpp>

#include "core/DataPool.h"
#include "core/FeatureRegistry.h"
#include "core/Opcodes.h"
#include "hero/HeroFeature.h"
#include "herocraft/recruit/ChouJiangCellVo.h"
#include "herocraft/recruit/HeroFirstGetManager.h"
#include "herocraft/waxmuseum/LaXiangModel.h"
#include "herocraft/recruit/RecruitReads.h"
#include "herocraft/synthesis/HeroHeChengModel.h"
#include "hub/bag/PackageModel.h"
#include "hub/bag/PackageVo.h"
#include "platform/templates/ComponentRegistry.h"
#include "support/SceneSteps.h"
#include "startup/config/StaticBoxShowPool.h"
#include "startup/config/StaticChouJiangPool.h"
#include "startup/config/StaticHeroHeChengPool.h"
#include "startup/config/StaticItemPool.h"
#include "ui/panels/UIManagerHooks.h"
#include "support/RegisterFeatures.h"

namespace {
void RegisterRecruitScreens() {
    RegisterHeroFeature(FeaturePhase::Components);
    testsupport::RegisterFeatures(ClientLayer::herocraft());
}
} // namespace

RecruitTest::RecruitTest() {
    testsupport::RegisterOnce(&RegisterRecruitScreens);
    DataPool& pool = *game().dataPool;
    pool.choujiangVo = pool.factories.choujiangVo();
    pool.heroHeChengModel = pool.factories.heroHeChengModel();
    pool.laxiangModel = pool.factories.laxiangModel();
    pool.SetServerTime(kNow);
    pool.roleVo.rmb = 100000;
    // The manager is a singleton that outlives a test, so it is torn down before Start to drop
    // heroes queued earlier.
    HeroFirstGetManager::Instance().Destroy();
    HeroFirstGetManager::Instance().Start();
    // zhuanshen is read when the hook is called, not copied here, so a derived fixture can still
    // set it in its own constructor, which runs after this one.
    UIManager::hooks.facts = [this] {
        PanelPathFacts f;
        f.zhuanshen = zhuanshen;
        return f;
    };
    tables.staticChouJiangPool = std::make_unique<StaticChouJiangPool>();
    for (auto [id, price] : {std::pair{1, 200}, {2, 1800}}) {
        StaticChouJiangVo& r = tables.staticChouJiangPool->datapool.emplace_back();
        r.id = id;
        r.price = price;
    }
    tables.staticHeroHeChengPool = std::make_unique<StaticHeroHeChengPool>();
    StaticHeroHeChengVo& hc = tables.staticHeroHeChengPool->datapool.emplace_back();
    hc.id = 1;
    hc.jibanPrice = 200;
    hc.xuejingPrice = 100;
    hc.sss = 5;
    tables.staticBoxShowPool = std::make_unique<StaticBoxShowPool>();
    state().oneRmbTime = kNow + 3600000; // the single pull is not free
}

RecruitTest::~RecruitTest() {
    HeroFirstGetManager::Instance().Destroy();
}

ChouJiangCellVo& RecruitTest::state() { return *game().dataPool->choujiangVo; }
HeroHeChengModel& RecruitTest::hall() { return *game().dataPool->heroHeChengModel; }
LaXiangModel& RecruitTest::figures() { return *game().dataPool->laxiangModel; }

void RecruitTest::Result(int param1, const std::string& param2, int requestId, int successType) {
    Receive(nlohmann::json{{"pd", Opcodes::RESPONSE_SUCCESS_PACKAGE}, {"a", successType}, {"b", param1}, {"c", param2}, {"d", requestId}}.dump());
}

void RecruitTest::NewFigures(const std::vector<int32_t>& ids) {
    // Starts as an array so that an empty id list sends [] and not null.
    nlohmann::json list = nlohmann::json::array();
    for (int32_t id : ids)
        list.push_back({{"id", id}, {"jie", 0}, {"progress", 0}, {"level", 1}, {"open", false}, {"star6", false}, {"jie6", false}});
    Receive(nlohmann::json{{"pd", LaXiangModel::kPd}, {"laxiangs", list}}.dump());
}

std::string RecruitTest::Heroes(const std::vector<int32_t>& ids) {
    std::string out;
    // {20001, 20005} gives "8|20001|1#8|20005|1". An empty list gives an empty text, and repeated
    // ids stay separate entries.
    for (int32_t id : ids) out += (out.empty() ? "" : "#") + std::string("8|") + std::to_string(id) + "|1";
    return out;
}

void RecruitTest::AddItem(int32_t itemId, int32_t num) {
    StaticItemVo& row = tables.staticItemPool->datapool.emplace_back();
    row.recordId = itemId;
    row.name = "券" + std::to_string(itemId);
    auto e = std::make_shared<PackageVo>();
    // 4300027 gets index 927; ids with the same last two digits would share an index. No event is
    // raised here, so an open screen needs RESPONSE_PACKAGE to notice the item.
    e->index = 900 + itemId % 100;
    e->recordId = itemId;
    e->num = num;
    bag().items.push_back(e);
}
