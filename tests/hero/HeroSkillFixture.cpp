/*
 * Sets up what the skill screens need beyond the hero tab fixture, and gives tests helpers to add
 * rows, deliver server messages, confirm a dialog and pick fields out of a request. The
 * constructor wires the model, its route, the hooks and the line-up into shared places, so it has
 * to run before a screen is opened.
 */
#include "HeroSkillFixture.h"

#include "core/DataPool.h"
#include "core/GameMain.h"
#include "core/UIDataModel.h"
#include "hero/attr/HeroAttrHooks.h"
#include "hero/skill/SkillSpendReport.h"
#include "hero/skill/SkillZhuanJingModel.h"
#include "startup/config/StaticDataPool.h"
#include "startup/config/StaticShenQiTaskPool.h"
#include "startup/config/StaticTianFuPool.h"
#include "startup/config/StaticZhuanSheng6Pool.h"
#include "ui/panels/ConfirmPanel.h"
#include "support/SceneSteps.h"

HeroSkillTest::HeroSkillTest() {
    DataPool& pool = *game().dataPool;
    pool.skillZhuanJingModel = MakeOwnedService<SkillZhuanJingModel>();
    pool.SetRoute(SkillZhuanJingModel::kPd, [](DataPool& p, const nlohmann::json& msg) {
        if (p.skillZhuanJingModel) p.skillZhuanJingModel->Update(msg);
    });
    // Read at each call, so a test may change discount after construction and the next price
    // follows it.
    HeroAttrHooks::hooks.upSkillGoldPricePercent = [this] { return discount; };
    HeroAttrHooks::hooks.isZhuanJing = [](int id) {
        DataPool* p = DataPool::instance;
        return p && p->skillZhuanJingModel && p->skillZhuanJingModel->HasHero(id);
    };
    testsupport::MakeTables(tables.staticZhuanSheng6Pool, tables.staticShenQiTaskPool, tables.staticTianFuPool);
    HeroLineUps::current = &lineUps;
}

HeroSkillTest::~HeroSkillTest() {
    // The armed state is static and would otherwise carry over into the next test.
    SkillSpendReport::Disarm();
}

StaticZhuanSheng6Vo& HeroSkillTest::AddZhuanSheng6(int heroId, int costId, long long costJiBan, float add) {
    StaticZhuanSheng6Vo& z = tables.staticZhuanSheng6Pool->datapool.emplace_back();
    z.heroTempelateId = heroId;
    z.costId = costId;
    z.costJiBan = costJiBan;
    z.add = add;
    return z;
}

StaticShenQiTaskVo& HeroSkillTest::AddTask(int id, int target, int type) {
    StaticShenQiTaskVo& t = tables.staticShenQiTaskPool->datapool.emplace_back();
    t.id = id;
    t.target = target;
    t.type = type;
    t.desc = "任务" + std::to_string(id);
    return t;
}

// The message is turned back into text because the pool parses it itself. The extra frame lets the
// screens react before the test looks.
void HeroSkillTest::Push(const nlohmann::json& msg) {
    game().dataPool->UpdateModels(msg.dump());
    Frame();
}

bool HeroSkillTest::ConfirmOk() {
    plat::GameObject* go = ui->GetPanelById(PANEL_ID::ConfirmPanel);
    auto* c = go ? go->GetComponent<ConfirmPanel>() : nullptr;
    if (!c || !c->btnOK) return false;
    c->BtnClick(c->btnOK.Get());
    Frame();
    return true;
}

// Lists the values in the order of the keys, so one comparison covers several fields. An absent
// key gives null, which differs from a sent 0.
nlohmann::json HeroSkillTest::Body(const nlohmann::json& r, std::initializer_list<const char*> keys) {
    nlohmann::json out = nlohmann::json::array();
    for (const char* k : keys) out.push_back(r.value(k, nlohmann::json()));
    return out;
}
