/*
 * Holds the owned heroes, applies the server's add, update and remove messages, and serves lookups
 * and lists of idle heroes. UpdateHero and LianHuaHero change cells and keep the two cached idle
 * lists in step, while lookups scan cells in order. GetNoShangZhenHero rebuilds the cache when it
 * is flagged stale or empty; queries for a particular line-up are computed afresh by Idle.
 * Line-ups and collection halls are asked through shared pointers that may be null, in which case
 * no hero counts as placed there.
 */
#include "hero/model/HeroModel.h"

#include <algorithm>
#include <unordered_set>

#include <nlohmann/json.hpp>

#include "core/DataPool.h"
#include "core/EventCenter.h"
#include "core/GameEventTypeDefine.h"
#include "core/MsgReader.h"
#include "core/UIDataModel.h"
#include "hero/growth/HeroTuJianGuanModel.h"
#include "hero/model/HeroLineUps.h"
#include "platform/json/JsonGet.h"
#include "platform/runtime/Log.h"
#include "ui/panels/UIManager.h"
#include "ui/widgets/ScreenKit.h"

namespace {

// With sysId -1 any position of 0 or more means placed in some line-up; with no provider the
// answer is false.
bool InLineUp(int32_t heroIndex) {
    return HeroLineUps::current && HeroLineUps::current->GetHeroPos(heroIndex, -1) >= 0;
}

bool InHall(int32_t heroIndex) {
    const DataPool* pool = DataPool::instance;
    return pool && pool->heroTuJianGuanModel && pool->heroTuJianGuanModel->HadHero(heroIndex);
}

int CallOr0(const std::function<int()>& f) { return f ? f() : 0; }

// Matches by address, so just this record is dropped, and a record not in the list is no error.
void Erase(std::vector<std::shared_ptr<HeroVo>>& list, const HeroVo* hero) {
    list.erase(std::remove_if(list.begin(), list.end(), [&](const auto& h) { return h.get() == hero; }), list.end());
}

} // namespace

void HeroModel::UpdateHero(const nlohmann::json& msg) {
    const nlohmann::json* heros = plat::GetArray(msg, "heros");
    if (!heros) throw MessageError("field \"heros\" missing or not a list");
    // Read before the loop, so a message lacking either field is rejected before any hero changes.
    const int32_t rId = MsgReader(msg).Int32("rId");

    bool mainRoseLevel = false, anyRoseLevel = false;
    for (const nlohmann::json& o : *heros) {
        int32_t index = 0;
        if (!plat::GetInt32(o, "index", index)) {
            plat::Log::Error("pd 1025: a hero without an int \"index\" skipped");
            continue;
        }
        // A known hero is updated in place, so the idle lists and other holders of the pointer see
        // the new values.
        std::shared_ptr<HeroVo> hero = GetHero(index);
        const bool created = hero == nullptr;
        if (created) hero = std::make_shared<HeroVo>();
        // Must be taken before Update, which overwrites suo.
        const bool wasLocked = hero->suo;
        std::string why;
        // A malformed object leaves the record as it was (and creates none).
        if (!hero->Update(o, &why)) {
            plat::Log::Error("pd 1025: hero index " + std::to_string(index) + " skipped: " + why);
            continue;
        }
        if (created) {
            // bl is still false until a push with rId 0 has been handled, so heroes from the first
            // such push are not marked new.
            hero->newHero = bl;
            cells.push_back(hero);
            noShangZhenHero.push_back(hero);
            noShangZhenHeroNoLock.push_back(hero);
        }
        // Only a change of lock moves a record. A newly locked hero leaves the unlocked list; an
        // unlocked one returns unless it stands in a line-up.
        if (hero->suo && !wasLocked) Erase(noShangZhenHeroNoLock, hero.get());
        else if (!hero->suo && wasLocked && !InLineUp(hero->index)) noShangZhenHeroNoLock.push_back(hero);
        // Set by CloneHero inside Update, which compares the new level with the previous snapshot.
        if (hero->ifLevelUp) {
            anyRoseLevel = true;
            mainRoseLevel = mainRoseLevel || hero->isMainRole;
        }
    }
    // Done after the loop, so heroes of this same push still got the old value.
    if (rId == 0) bl = true;
    if (!anyRoseLevel) return;

    DataPool* pool = DataPool::instance;
    // Raised once per push however many heroes levelled up; the parameter tells whether the main
    // role was among them.
    if (EventCenter::instance) EventCenter::instance->CallEvent(GameEventTypeDefine::ShowLevelUp, EventParam(mainRoseLevel));
    if (!mainRoseLevel || !pool) return;
    const int roleLevel = pool->roleVo.level;
    // Opens at role levels 30, 40, 50 and so on, and only when guajiLevel is above 30: level 40
    // with 31 opens it, level 35 or a guajiLevel of 30 does not. An unset hook counts as 0.
    if (CallOr0(pool->hooks.guajiLevel) > 30 && roleLevel % 10 == 0 && roleLevel > 29 && UIManager::instance)
        ScreenKit::Open(PANEL_ID::ShopLevelUpPanel);
}

// Removes heroes by index. A bad or unknown index is skipped and the rest are still handled, but a
// missing list rejects the whole message.
void HeroModel::LianHuaHero(const nlohmann::json& msg) {
    const nlohmann::json* indexs = plat::GetArray(msg, "indexs");
    if (!indexs) throw MessageError("field \"indexs\" missing or not a list");
    UIDataModel* ui = DataPool::instance ? DataPool::instance->uiData.get() : nullptr;
    for (const nlohmann::json& v : *indexs) {
        int32_t index = 0;
        if (!plat::AsInt32(v, index)) {
            plat::Log::Error("pd 1053: an index that is not a 32-bit integer skipped");
            continue;
        }
        const auto it = std::find_if(cells.begin(), cells.end(), [&](const auto& h) { return h->index == index; });
        if (it == cells.end()) continue;
        // This copy keeps the record alive after it leaves all three lists, so its address can
        // still be compared with the screen state below.
        const std::shared_ptr<HeroVo> gone = *it;
        Erase(noShangZhenHero, gone.get());
        Erase(noShangZhenHeroNoLock, gone.get());
        cells.erase(it);
        // The shared screen state points at records; none may outlive its hero.
        if (ui && ui->nowTipHero == gone.get()) ui->nowTipHero = nullptr;
        if (ui && ui->nowHeroPanelHero == gone.get()) ui->nowHeroPanelHero = nullptr;
    }
}

std::shared_ptr<HeroVo> HeroModel::GetHero(int32_t heroIndex) const {
    for (const auto& h : cells)
        if (h->index == heroIndex) return h;
    return nullptr;
}

std::shared_ptr<HeroVo> HeroModel::GetMainRole() const {
    for (const auto& h : cells)
        if (h->isMainRole) return h;
    return nullptr;
}

// A template can be owned several times, so each matching record is returned.
std::vector<std::shared_ptr<HeroVo>> HeroModel::GetHeroByTemplateId(int32_t templateId) const {
    std::vector<std::shared_ptr<HeroVo>> out;
    for (const auto& h : cells)
        if (h->templateId == templateId) out.push_back(h);
    return out;
}

bool HeroModel::HaveHero(int32_t templateId) const {
    return std::any_of(cells.begin(), cells.end(), [&](const auto& h) { return h->templateId == templateId; });
}

// If several heroes had the same page, the earliest in cells would win.
std::shared_ptr<HeroVo> HeroModel::GetEquipSaveHero(int32_t pageIndex) const {
    for (const auto& h : cells)
        if (h->savePageIndex == pageIndex) return h;
    return nullptr;
}

// Only sysId -1 uses the cache; the first parameter has no effect. Lists are returned by value, so
// a caller may reorder its copy without disturbing the cache, though the records are shared.
std::vector<std::shared_ptr<HeroVo>> HeroModel::GetNoShangZhenHero(bool /*notujianGuan*/, bool ifCheckLock, int sysId) {
    if (sysId == -1) {
        // Line-up changes are not noticed here: whoever makes them must set updateNoShangZhen, or
        // the old lists are served. An empty list is rebuilt on every call.
        if (noShangZhenHero.empty() || updateNoShangZhen) {
            // Both lists are rebuilt together, so the unlocked one stays a subset of the other.
            noShangZhenHero.clear();
            noShangZhenHeroNoLock.clear();
            for (const auto& h : cells) {
                if (InLineUp(h->index) || InHall(h->index)) continue;
                noShangZhenHero.push_back(h);
                if (!h->suo) noShangZhenHeroNoLock.push_back(h);
            }
            updateNoShangZhen = false;
        }
        return ifCheckLock ? noShangZhenHeroNoLock : noShangZhenHero;
    }
    std::vector<int32_t> placed;
    // System 0 leaves out heroes of all main-line line-ups, not just the selected one; other
    // systems exclude only their own line-up.
    if (HeroLineUps::current)
        placed = sysId == 0 ? HeroLineUps::current->GetZhuXianHeros() : HeroLineUps::current->GetZhenRong(sysId);
    return Idle(placed, ifCheckLock);
}

// Takes a line-up id rather than a system id, so no mapping to the selected line-up happens.
std::vector<std::shared_ptr<HeroVo>> HeroModel::GetNoShangZhenHeroByBuZhenIndex(bool ifCheckLock, int buzhenIndex) {
    std::vector<int32_t> placed;
    if (HeroLineUps::current) placed = HeroLineUps::current->GetIndexZhenRong(buzhenIndex);
    return Idle(placed, ifCheckLock);
}

std::vector<std::shared_ptr<HeroVo>> HeroModel::Idle(const std::vector<int32_t>& placed, bool ifCheckLock) const {
    // A set keeps the test per hero cheap; the zeros of empty slots go in as well.
    const std::unordered_set<int32_t> set(placed.begin(), placed.end());
    std::vector<std::shared_ptr<HeroVo>> out;
    for (const auto& h : cells) {
        if (set.count(h->index) || InHall(h->index)) continue;
        // Locked heroes are left out only on request.
        if (ifCheckLock && h->suo) continue;
        out.push_back(h);
    }
    return out;
}

void HeroModel::SetAllOld() {
    // Cached lists share these records, so they show the change without a rebuild.
    for (const auto& h : cells) h->newHero = false;
}
