/*
 * Finds hint bubbles by id under a given screen and passes the request on to the tip, keeping no
 * state of its own. An absent tip counts as not showing, and an absent data pool or system model
 * counts as no button opened.
 */
#include "hero/screen/HeroGuideTips.h"

#include <algorithm>

#include "core/DataPool.h"
#include "ui/panels/GuideTipPanel.h"
#include "ui/panels/OpenSystemModel.h"

bool HeroGuideTips::CheckActive(plat::GameObject* screen, int id) {
    GuideTipPanel* tip = GuideTipPanel::Find(screen, id);
    return tip && tip->CheckActive();
}

void HeroGuideTips::ClickTip(plat::GameObject* screen, int id) { GuideTipPanel::ClickAt(screen, id); }

void HeroGuideTips::Hide(plat::GameObject* screen, int id) { GuideTipPanel::HideAt(screen, id); }

bool HeroGuideTips::Shown(plat::GameObject* screen, int id) {
    const GuideTipPanel* tip = GuideTipPanel::Find(screen, id);
    return tip && tip->active;
}

bool HeroGuideTips::Opened(int id) {
    const OpenSystemModel* m = DataPool::instance ? DataPool::instance->openSystemModel.get() : nullptr;
    return m && std::find(m->openBtns.begin(), m->openBtns.end(), id) != m->openBtns.end();
}
