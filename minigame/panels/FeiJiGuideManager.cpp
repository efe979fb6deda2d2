/*
 * Gates the guide overlay with a step counter kept in local storage: ShowGuide reloads the counter
 * and opens the overlay for the step right after it, and FinishGuide moves it on in memory and
 * storage.
 */
#include "minigame/panels/FeiJiGuideManager.h"

#include "core/DataPool.h"
#include "core/localStorage.h"
#include "minigame/panels/FeiJiGuidePanel.h"
#include "platform/text/ParseWhole.h"
#include "ui/panels/UIManager.h"
#include "ui/widgets/ScreenKit.h"

FeiJiGuideManager* FeiJiGuideManager::instance = nullptr;

FeiJiGuideManager::FeiJiGuideManager() { instance = this; }

FeiJiGuideManager::~FeiJiGuideManager() {
    if (instance == this) instance = nullptr;
}

std::string FeiJiGuideManager::StoreKey() {
    return (DataPool::instance ? DataPool::instance->roleVo.roleId : std::string()) + "|GuideId";
}

void FeiJiGuideManager::ShowGuide(int32_t id) {
    const std::string stored = localStorage::getItem(StoreKey());
    int32_t step = 0;
    // Text that does not parse counts as step 0, so just id 1 passes the next test; a stored "1"
    // lets id 2 through.
    nowStep = plat::ParseWhole(stored, step) ? step : 0;
    if (id - nowStep != 1 || !UIManager::instance) return;
    plat::GameObject* go = ScreenKit::Open(PANEL_ID::FeiJiGuidePanel);
    if (auto* panel = go ? go->GetComponent<FeiJiGuidePanel>() : nullptr) panel->CreateGuide(id);
}

void FeiJiGuideManager::FinishGuide(int32_t id) {
    if (id - nowStep != 1) return;
    nowStep = id;
    localStorage::setItem(StoreKey(), std::to_string(id));
    if (UIManager::instance) UIManager::instance->Destroy(PANEL_ID::FeiJiGuidePanel);
}
