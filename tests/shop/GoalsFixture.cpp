/*
 * Fills the goal events' models and tables by hand and builds the messages that drive them. The
 * constructor makes the models from the pool's own factories, adds rows whose ids and targets
 * follow from the day, and hooks the detail panels so that what they are asked to show ends up in
 * previews. Tests then set the clock, pass State7 or State15 to Receive and look at the models or
 * panels. The argument hook is shared by all stub panels and points at the running test, so the
 * destructor has to take it away.
 */
#include "GoalsFixture.h"

#include "core/DataPool.h"
#include "core/Opcodes.h"
#include "ui/panels/args/EquipInfoArgs.h"
#include "ui/panels/args/BuyArgs.h"
#include "platform/runtime/BoxCollider.h"
#include "shop/activity/Active15Model.h"
#include "shop/activity/Active7Model.h"
#include "shop/activity/LaoQuVo.h"
#include "shop/payment/PayModel.h"
#include "startup/config/StaticActive15Pool.h"
#include "startup/config/StaticActive7Pool.h"
#include "startup/config/StaticEquipPool.h"
#include "startup/config/StaticLaoQuQianDaoPool.h"
#include "ui/panels/args/BuyArgs.h"
#include "ui/panels/args/EquipInfoArgs.h"
#include "ui/rewards/RewardHooks.h"
#include "ui/text/EquipVo.h"

using nlohmann::json;

GoalsTest::GoalsTest() {
    DataPool& pool = *game().dataPool;
    pool.active7Model = pool.factories.active7Model();
    pool.active15Model = pool.factories.active15Model();
    pool.laoquVo = pool.factories.laoquVo();
    pool.payModel = pool.factories.payModel();
    tables.staticActive7Pool = std::make_unique<StaticActive7Pool>();
    tables.staticActive15Pool = std::make_unique<StaticActive15Pool>();
    tables.staticLaoQuQianDaoPool = std::make_unique<StaticLaoQuQianDaoPool>();
    tables.staticEquipPool = std::make_unique<StaticEquipPool>();
    // Each day has three ids in a row. Day 2 gives 7004 (type 1, target 10), 7005 (type 19, target
    // 10) and 7006 (a points goal of type 21, target 60). Tests rely on these numbers, so a change
    // here moves their expected values too.
    for (int d = 1; d <= 7; ++d) {
        Add7(7000 + 3 * d - 2, 1, 5 * d, "3|0|20#1|0|100", d);
        Add7(7000 + 3 * d - 1, d == 2 ? 19 : 2, 5 * d, "3|0|20", d);
        Add7(7000 + 3 * d, 21, 30 * d, "5|20101|1", d);
    }
    // Id and target follow the day, so 15015 opens on day 15 with target 75. The two goals of type
    // 21 added after the loop are the points boxes, with targets 40 and 80.
    for (int d = 1; d <= 15; ++d) Add15(15000 + d, d == 3 ? 28 : d == 4 ? 19 : 3, 5 * d, "3|0|20", d);
    Add15(210101, 21, 40, "5|20101|1", 1);
    Add15(210102, 21, 80, "8|10003|1", 1);
    for (int d = 1; d <= 7; ++d) {
        StaticLaoQuQianDaoVo& r = tables.staticLaoQuQianDaoPool->datapool.emplace_back();
        r.day = d;
        r.reward = "1|0|" + std::to_string(1000 * d);
    }
    // One attribute is enough to show that a preview builds its piece from this row; tests expect
    // it as "atts 1".
    StaticEquipVo& equip = tables.staticEquipPool->datapool.emplace_back();
    equip.id = equip.templateId = 11700201;
    equip.atts = {AttributeVo{6, 100}};
    // The stubs differ in how a preview reaches them: 2004 and 2009 are recorded through the
    // fillDetail hook below, 2003 and 2005 through the arguments they are opened with.
    for (int id : {2004, 2009}) StubPanel(id, false);
    for (int id : {2003, 2005}) ArgsStub(id, false);
    // The lambda holds this and sits in a static member, so it must not outlive the fixture.
    // Arguments of another type record nothing, and equipment is recorded only with itemShow set.
    testsupport::ArgsStubPanel::onArgs = [this](int panelId, const PanelArgs& args) {
        if (panelId == ToInt(PANEL_ID::BuyPanel))
            if (const auto* a = args.As<BuyArgs>("BuyPanel"))
                previews.push_back("item " + std::to_string(a->itemId) + (a->keepNumGroup ? " keep" : " hide"));
        if (panelId == ToInt(PANEL_ID::EquipInfoPanel))
            if (const auto* a = args.As<EquipInfoArgs>("EquipInfoPanel"); a && a->itemShow)
                previews.push_back("equip " + std::to_string(a->piece->equipTemlateId) + " level " +
                                   std::to_string(a->piece->strengLevel) + " atts " + std::to_string(a->piece->attributes.size()));
    };
    RewardHooks::hooks.fillDetail = [this](plat::GameObject*, int id, const std::string& drop) {
        previews.push_back("detail " + std::to_string(id) + " " + drop);
    };
    // Tests that set no time of their own run at the first instant of day 1.
    Now(kStart);
}

GoalsTest::~GoalsTest() {
    testsupport::ArgsStubPanel::onArgs = {};
}

// These accessors dereference without a check. They rely on the constructor having filled the
// pool, so a test that resets a model must not call its accessor afterwards.
Active7Model& GoalsTest::a7() { return *game().dataPool->active7Model; }
Active15Model& GoalsTest::a15() { return *game().dataPool->active15Model; }
LaoQuVo& GoalsTest::laoqu() { return *game().dataPool->laoquVo; }
PayModel& GoalsTest::pay() { return *game().dataPool->payModel; }

namespace {
// The 7-day and 15-day rows are different types with the same field names, so one template fills
// both.
template <class Rows>
void AddRow(Rows& rows, int id, int type, int target, const std::string& reward, int day) {
    auto& r = rows.emplace_back();
    r.id = id;
    r.activeType = type;
    r.targetNum = target;
    r.reward = reward;
    r.desc = "第" + std::to_string(day) + "天目标" + std::to_string(id);
    r.openDay = day;
}
} // namespace

void GoalsTest::Add7(int id, int type, int target, const std::string& reward, int day) {
    AddRow(tables.staticActive7Pool->datapool, id, type, target, reward, day);
}
// The last row is copied by value because pop_back destroys the original. With 7021 at the end, a
// new goal for day 1 goes in before it and the table still ends on day 7; added at the end, it
// would make the event one day long. The table must not be empty.
void GoalsTest::Insert7(int id, int type, int target, const std::string& reward, int day) {
    auto& rows = tables.staticActive7Pool->datapool;
    const StaticActive7Vo last = rows.back();
    rows.pop_back();
    Add7(id, type, target, reward, day);
    rows.push_back(last);
}

void GoalsTest::Add15(int id, int type, int target, const std::string& reward, int day) {
    AddRow(tables.staticActive15Pool->datapool, id, type, target, reward, day);
}

json GoalsTest::Goal(int id, int num, bool claimed, int param) {
    return {{"id", id}, {"num", num}, {"param", param}, {"hadGetReward", claimed}};
}

// nowDay stays 1 whatever the clock says, so a 7-day result for a later day must come from the
// clock and the start time.
json GoalsTest::State7(const std::vector<json>& goals, int64_t start) {
    return {{"pd", Active7Model::kPd}, {"startTime", start}, {"nowDay", 1}, {"endTime", start + 7 * kDay}, {"als", goals}};
}

// Here nowDay is the caller's to choose, since the 15-day event takes its day from the message.
json GoalsTest::State15(const std::vector<json>& goals, int nowDay, int64_t start) {
    return {{"pd", Opcodes::RESPONSE_ACTIVE15}, {"startTime", start}, {"nowTime", start}, {"nowDay", nowDay}, {"als", goals}};
}

// A missing object or one without a collider counts as not pressable. The collider is what is
// tested, so a button can be visible and still give false.
bool GoalsTest::Pressable(plat::GameObject* go) {
    const auto* box = go ? go->GetComponent<plat::BoxCollider>() : nullptr;
    return box && box->enabled();
}
