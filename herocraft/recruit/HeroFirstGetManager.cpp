/*
 * Feeds new heroes to the pop-up panels one at a time. OnLaXiang finds them by comparing the
 * figure count with the last one seen, then holds them in delays or queues them in showList;
 * ShowGetHero bypasses both. Open records the pop-up in onScreen, the panel calls OnClose when it
 * is destroyed, and Next opens what waits. While onScreen is set nothing else opens, so each
 * opened panel has to report its close.
 */
#include "herocraft/recruit/HeroFirstGetManager.h"

#include <algorithm>

#include "core/DataPool.h"
#include "core/EventCenter.h"
#include "core/Opcodes.h"
#include "herocraft/recruit/HeroFirstGetPanel.h"
#include "herocraft/waxmuseum/LaXiangModel.h"
#include "platform/runtime/Log.h"
#include "startup/config/StaticDataPool.h"
#include "ui/panels/UIManager.h"
#include "ui/widgets/ScreenKit.h"

namespace {
const CallBackFunctionWithObject& LaXiangListener() {
    // One static callback with a fixed key serves both adding and removing, so that RemoveListener
    // is given the same listener that AddListener got.
    static const CallBackFunctionWithObject cb = CallBackFunctionWithObject::Keyed(
        &HeroFirstGetManager::Instance(), 1092, [](const EventParam& e) { HeroFirstGetManager::Instance().OnLaXiang(e); });
    return cb;
}
} // namespace

HeroFirstGetManager& HeroFirstGetManager::Instance() {
    static HeroFirstGetManager instance;
    return instance;
}

int HeroFirstGetManager::LaXiangCount() {
    const DataPool* pool = DataPool::instance;
    return pool && pool->laxiangModel ? int(pool->laxiangModel->laxiangs.size()) : 0;
}

void HeroFirstGetManager::Start() {
    delays.clear();
    delayStart = false;
    // The figures already present become the baseline, so only later ones count as new.
    lastLaXiangCount = LaXiangCount();
    if (EventCenter* bus = EventCenter::instance) {
        // Removing first keeps a repeated Start from registering the listener twice.
        bus->RemoveListener(Opcodes::RESPONSE_LAXIANG, LaXiangListener());
        bus->AddListener(Opcodes::RESPONSE_LAXIANG, LaXiangListener());
        listening = true;
    }
}

void HeroFirstGetManager::Destroy() {
    delays.clear();
    delayStart = false;
    // Pop-ups of the old session would otherwise open over the next one.
    showList.clear();
    directs.clear();
    onScreen.reset();
    if (listening && EventCenter::instance) EventCenter::instance->RemoveListener(Opcodes::RESPONSE_LAXIANG, LaXiangListener());
    listening = false;
}

void HeroFirstGetManager::OnLaXiang(const EventParam&) {
    const DataPool* pool = DataPool::instance;
    const LaXiangModel* model = pool ? pool->laxiangModel.get() : nullptr;
    const StaticDataPool* tables = StaticDataPool::instance;
    if (!model) return;
    const int count = int(model->laxiangs.size());
    // New figures are expected at the end of the list: with 10 known and 12 present, indexes 10
    // and 11 are handled.
    for (int i = std::max(0, lastLaXiangCount); i < count; ++i) {
        const int32_t id = model->laxiangs[size_t(i)].id;
        const StaticHeroVo* row = tables && tables->staticHeroPool ? tables->staticHeroPool->GetStaticDataVo(id) : nullptr;
        if (!row) {
            plat::Log::Error("HeroFirstGetManager: no hero row " + std::to_string(id));
            continue;
        }
        // Only heroes of colour 3 to 5 get a pop-up from here.
        if (row->color < 3 || row->color > 5) continue;
        // The hold is tested before the synthesis hall, so a held hero is kept even while that
        // panel is open.
        if (delayStart) {
            delays.push_back(*row);
            continue;
        }
        // The synthesis hall presents its own result.
        if (UIManager::instance && UIManager::instance->GetPanelById(PANEL_ID::HeroHeChengPanel)) continue;
        Enqueue(*row);
    }
    // The baseline moves past skipped figures too, so they are not looked at again on the next
    // event.
    lastLaXiangCount = count;
}

void HeroFirstGetManager::Enqueue(const StaticHeroVo& hero) {
    showList.push_back(hero);
    // The front is opened, not the hero just added, so an entry left waiting from before keeps its
    // turn.
    if (!onScreen) Open(showList.front(), true);
}

void HeroFirstGetManager::ShowGetHero(const StaticHeroVo& staticHeroVo) {
    // A pop-up on screen is never drawn over: its hero would be lost or shown twice.
    if (onScreen) {
        directs.push_back(staticHeroVo);
        return;
    }
    Open(staticHeroVo, false);
}

void HeroFirstGetManager::Open(const StaticHeroVo& hero, bool queued) {
    UIManager* ui = UIManager::instance;
    if (!ui || ui->gameObject()->IsDestroying()) {
        // The scene is going: the hero waits for the next screen's pop-up.
        if (!queued) directs.push_front(hero);
        return;
    }
    plat::GameObject* go = ScreenKit::Open(hero.blLiHui ? PANEL_ID::HeroFirstGetLiHuiPanel : PANEL_ID::HeroFirstGetPanel);
    auto* panel = go ? go->GetComponent<HeroFirstGetPanel>() : nullptr;
    if (!panel) {
        plat::Log::Error("HeroFirstGetManager: no pop-up for hero " + std::to_string(hero.templeteId));
        // A queued hero without a panel is dropped so that it cannot block those behind it. The
        // log comes first because hero may refer to the very entry erased here.
        if (queued && !showList.empty()) showList.erase(showList.begin());
        return;
    }
    onScreen = OnScreen{hero, queued};
    panel->Create(hero, [](const StaticHeroVo& h) { HeroFirstGetManager::Instance().OnClose(h); });
}

void HeroFirstGetManager::OnClose(const StaticHeroVo& hero) {
    // The flag is read before the reset. A direct pop-up has no entry in showList, so closing one
    // must not remove a queued hero with the same id.
    const bool queued = onScreen && onScreen->queued;
    onScreen.reset();
    if (queued) {
        for (auto it = showList.begin(); it != showList.end(); ++it)
            if (it->templeteId == hero.templeteId) {
                // Only the first match goes: a hero queued twice is shown twice.
                showList.erase(it);
                break;
            }
    }
    Next();
}

void HeroFirstGetManager::Next() {
    if (onScreen) return;
    // Direct shows go before the queue. The hero is copied before pop_front, since Open takes a
    // reference and may put it back.
    if (!directs.empty()) {
        StaticHeroVo next = directs.front();
        directs.pop_front();
        Open(next, false);
        return;
    }
    if (!showList.empty()) Open(showList.front(), true);
}

int HeroFirstGetManager::ShowDelayHeroFirstGetPanel() {
    const int n = int(delays.size());
    // The hold is emptied before anything opens, so the loop runs over a list that nothing else
    // touches. delayStart keeps its value.
    std::vector<StaticHeroVo> held;
    held.swap(delays);
    for (const auto& h : held) Enqueue(h);
    return n;
}

std::vector<StaticHeroVo> HeroFirstGetManager::RemoveDelays() {
    std::vector<StaticHeroVo> out;
    out.swap(delays);
    return out;
}

void HeroFirstGetManager::Queue(const std::vector<StaticHeroVo>& heros) {
    for (const auto& h : heros) Enqueue(h);
}
