/*
 * Gives the red-dot predicates one null-tolerant way to read shared state. The accessors look up
 * the DataPool, StaticDataPool and HubReads singletons on each call and cache nothing, so they
 * follow a pool that is replaced. Without a pool the numbers read 0 and the lists come back empty,
 * which lets predicates run before login data exists.
 */
#include "hub/reddot/RedPointUi.h"

#include <algorithm>
#include <string>

#include "core/DataPool.h"
#include "core/GameMain.h"
#include "core/MyDateTime.h"
#include "hero/model/HeroModel.h"
#include "hub/HubReads.h"
#include "hub/bag/PackageModel.h"
#include "hub/bag/PackageVo.h"
#include "startup/config/StaticDataPool.h"
#include "startup/config/StaticHeroPool.h"
#include "startup/config/StaticShenQiTaskPool.h"

DataPool* RedPointUi::Pool() { return DataPool::instance; }
const StaticDataPool* RedPointUi::Tables() { return StaticDataPool::instance; }
// The model pointers are borrowed from the pool; fetch them again for each check instead of
// storing them.
HeroModel* RedPointUi::Heroes() { return Pool() ? Pool()->heroModel.get() : nullptr; }
EquipModel* RedPointUi::Equips() { return Pool() ? Pool()->equipModel.get() : nullptr; }
PackageModel* RedPointUi::Bag() { return Pool() ? Pool()->packageModel.get() : nullptr; }

// Progress and reincarnation come from HubReads, not from the pool, so gates can be evaluated
// without one.
int RedPointUi::P() { return HubReads::Get().guajiLevel; }
int RedPointUi::R() { return HubReads::Get().zhuanshen; }
int RedPointUi::L() { return Pool() ? Pool()->roleVo.level : 0; }
int64_t RedPointUi::G() { return Pool() ? Pool()->roleVo.gold : 0; }
int64_t RedPointUi::J() { return Pool() ? Pool()->roleVo.jiban : 0; }
int64_t RedPointUi::S() { return Pool() ? Pool()->roleVo.shenqiSuiPian : 0; }
int64_t RedPointUi::D() { return Pool() ? Pool()->roleVo.rmb : 0; }
int64_t RedPointUi::Now() { return Pool() ? Pool()->GetServerTime() : 0; }

MyDateTime RedPointUi::NowDate() {
    // Whole seconds toward minus infinity, so the millisecond before a boundary is still before it.
    const int64_t ms = Now();
    // Plain division would turn -1 ms into second 0; this gives -(1000 / 1000) = -1, while -1000
    // ms also stays at -1.
    const int64_t s = ms >= 0 ? ms / 1000 : -((-ms + 999) / 1000);
    return MyDateTime(s, 8);
}

int64_t RedPointUi::ItemNum(int32_t templateId) {
    PackageModel* bag = Bag();
    if (!bag) return 0;
    std::shared_ptr<PackageVo> item = bag->GetItemByTemplateId(templateId);
    return item ? item->num : 0;
}

bool RedPointUi::TaskDone(const HubReads::Task& task) {
    const StaticDataPool* t = Tables();
    const StaticShenQiTaskVo* row = t && t->staticShenQiTaskPool ? t->staticShenQiTaskPool->GetStaticDataVo(task.id) : nullptr;
    // A task without a table row is never done, so one unknown id also makes AllDone false.
    return row && task.num >= row->target;
}

bool RedPointUi::AllDone(const std::vector<HubReads::Task>& tasks) {
    // An empty list counts as all done; callers that need at least one task must test for that
    // themselves.
    return std::all_of(tasks.begin(), tasks.end(), [](const HubReads::Task& t) { return TaskDone(t); });
}

std::vector<std::shared_ptr<HeroVo>> RedPointUi::IdleHeroes() {
    HeroModel* heroes = Heroes();
    return heroes ? heroes->GetNoShangZhenHero(true, true, -1) : std::vector<std::shared_ptr<HeroVo>>{};
}

int32_t RedPointUi::Quality(const HeroVo& hero) {
    const StaticDataPool* t = Tables();
    const StaticHeroVo* row = t && t->staticHeroPool ? t->staticHeroPool->GetStaticDataVo(hero.templateId) : nullptr;
    // A hero without a table row gets quality 0.
    return row ? row->color : 0;
}

bool RedPointUi::OwnsTemplate(int32_t templateId) {
    HeroModel* heroes = Heroes();
    return heroes && heroes->HaveHero(templateId);
}

bool RedPointUi::InTanSuo(int32_t heroIndex) {
    const auto& tansuo = Reads().tansuo;
    return tansuo && Contains(tansuo->heroIndexs, heroIndex);
}

bool RedPointUi::Contains(const std::vector<int32_t>& list, int32_t v) {
    return std::find(list.begin(), list.end(), v) != list.end();
}

std::string RedPointUi::LoginPrefix() {
    GameMain* game = GameMain::instance;
    // Name and id are joined without a separator: "bob" on server 12 gives "bob12". Changing this
    // form orphans the markers stored under it.
    return game ? game->loginName + std::to_string(game->serverVo.serverId) : std::string();
}
