/*
 * Adds the word-collect event to the goals scene: its model, a bag, and tables of items, tasks and
 * exchanges whose ids the tests can work out from the day or the word's place. The base
 * constructor has already filled the pool and set the clock, so this one adds to it. A test sets
 * its stock with Hold, passes State to Receive, and then reads the model or opens a panel. The
 * login name and server id set here also fix the key that HintKey returns.
 */
#include "JiZiFixture.h"

#include "core/DataPool.h"
#include "core/GameMain.h"
#include "core/Opcodes.h"
#include "hub/bag/PackageModel.h"
#include "shop/activity/jizi/JiZiModel.h"
#include "core/FeatureRegistry.h"
#include "startup/config/StaticActive15Pool.h"
#include "startup/config/StaticItemPool.h"
#include "startup/config/StaticJiZiDuiHuanPool.h"
#include "support/RegisterFeatures.h"

using nlohmann::json;

JiZiTest::JiZiTest() {
    DataPool& pool = *game().dataPool;
    // Made only when absent, so a model the scene already holds is kept along with whatever refers
    // to it.
    if (!pool.jiziModel) pool.jiziModel = pool.factories.jiziModel();
    if (!pool.packageModel) pool.packageModel = MakeOwnedService<PackageModel>();
    testsupport::RegisterComponents(ClientLayer::shop()); // the scene empties the panel manager's slots
    tables.staticItemPool = std::make_unique<StaticItemPool>();
    tables.staticJiZiTaskPool = std::make_unique<StaticActive15Pool>();
    tables.staticJiZiDuiHuanPool = std::make_unique<StaticJiZiDuiHuanPool>();
    const char* names[] = {"字大", "字头", "字针", "字帅", "碎片"};
    // 4500001 to 4500004 are the four words and 4500005 the fragment that the first task of each
    // day gives out. Exchange costs use the same ids in the same order.
    for (int k = 0; k < 5; ++k) {
        StaticItemVo& r = tables.staticItemPool->datapool.emplace_back();
        r.recordId = 4500001 + k;
        r.name = names[k];
        r.icon = "item_" + std::to_string(r.recordId);
    }
    StaticItemVo& gold = tables.staticItemPool->datapool.emplace_back();
    gold.recordId = 20101;
    gold.name = "礼包";
    // Ids run in pairs: day 1 has 26001 and 26002, day 7 has 26013 and 26014. Day 2's second task,
    // 26004, is the one of type 17.
    for (int d = 1; d <= 7; ++d) {
        AddTask(26000 + 2 * d - 1, 5, 5, "5|4500005|20#3|0|20", d);
        AddTask(26000 + 2 * d, d == 2 ? 17 : 6, 3, "5|4500001|1", d);
    }
    AddTask(26101, 21, 50, "5|20101|1", 1);
    AddTask(26102, 21, 100, "5|20101|2", 1);
    // Costs stand in word order, so row 2 takes two of 4500001 and one of 4500003 and needs none
    // of the other two.
    AddDuiHuan(1, {1, 1, 1, 1}, "5|20101|5", 2);
    AddDuiHuan(2, {2, 0, 1, 0}, "3|0|100", 2);
    AddDuiHuan(3, {0, 0, 0, 3}, "3|0|300", 1);
    GameMain::instance->loginName = "tester";
    GameMain::instance->serverVo.serverId = 7;
}

JiZiTest::~JiZiTest() = default;

JiZiModel& JiZiTest::jizi() { return *game().dataPool->jiziModel; }

// Sets a count and doesn't add to it: all stacks of the item go first, so holding 3 and then 1
// leaves 1. The package message comes last and carries no entries, so whoever reacts to it reads
// the list as edited here.
void JiZiTest::Hold(int32_t itemId, int32_t n) {
    PackageModel& bag = *game().dataPool->packageModel;
    std::erase_if(bag.items, [&](const auto& vo) { return vo->recordId == itemId; });
    if (n > 0) {
        auto vo = std::make_shared<PackageVo>();
        vo->index = itemId;
        vo->recordId = itemId;
        vo->num = n;
        bag.items.push_back(vo);
    }
    Receive(json{{"pd", Opcodes::RESPONSE_PACKAGE}, {"a", json::array()}});
}

// costs must have at least four entries, since they are read by index without a check.
void JiZiTest::AddDuiHuan(int id, std::vector<int> costs, const std::string& reward, int limit) {
    StaticJiZiDuiHuanVo& r = tables.staticJiZiDuiHuanPool->datapool.emplace_back();
    r.id = id;
    r.daId = 4500001, r.touId = 4500002, r.zhenId = 4500003, r.shuaiId = 4500004;
    r.daNum = costs[0], r.touNum = costs[1], r.zhenNum = costs[2], r.shuaiNum = costs[3];
    r.reward = reward;
    r.limitTime = limit;
}

void JiZiTest::AddTask(int id, int type, int target, const std::string& reward, int day) {
    StaticActive15Vo& r = tables.staticJiZiTaskPool->datapool.emplace_back();
    r.id = id;
    r.activeType = type;
    r.targetNum = target;
    r.reward = reward;
    r.desc = "任务" + std::to_string(id);
    r.openDay = day;
}

// ids and times go out as separate arrays, a and b, and nothing here checks that their lengths
// agree; pass one count for each id.
json JiZiTest::State(int day, const std::vector<json>& tasks, std::vector<int> ids, std::vector<int> times) {
    return {{"pd", JiZiModel::kPd}, {"startTime", kStart}, {"c", day}, {"als", tasks}, {"a", ids}, {"b", times}};
}

// Joins the login name "tester", server id 7 and a fixed ending. The text is written out in full,
// so changing either value in the constructor means changing it here.
std::string JiZiTest::HintKey() const { return "tester7jiziduihuanTip"; }
