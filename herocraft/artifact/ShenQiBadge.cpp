/*
 * Derives an artifact's badge from the model and picks the screen a tap opens. Cards and cells
 * share one decision: activation is checked first, and what is left falls to the task part. The
 * main role is judged by the artifact in use, other heroes by ownership and the model's list.
 */
#include "herocraft/artifact/ShenQiBadge.h"

#include "core/RoleVo.h"
#include "herocraft/artifact/ShenQiMainPanel.h"
#include "herocraft/artifact/ShenQiModel.h"
#include "herocraft/artifact/ShenQiPanel.h"
#include "herocraft/artifact/ShenQiTables.h"
#include "herocraft/artifact/ShenQiTaskPanel.h"
#include "startup/config/StaticShenQiPool.h"
#include "ui/panels/UIManager.h"
#include "ui/widgets/ScreenKit.h"

namespace {
// The task part both share, once the artifact is known not to be activated.
ShenQiBadge TaskBadge(const ShenQiModel& m, int32_t templateId, bool card) {
    // No running task: the artifact counts as not activated, whichever hero is asked about.
    if (m.id <= 0) return ShenQiBadge::WeiJiHuo;
    if (m.id == templateId) {
        if (!card || !ShenQiTables::AllDone(m.tasks)) return ShenQiBadge::RenWuZhong;
        const StaticShenQiVo* row = ShenQiTables::Row(templateId);
        const RoleVo* role = ShenQiTables::Role();
        // Reaching the cost exactly is enough: with a cost of 30, 30 shards give KeJiHuo and 29
        // give RenWuZhong. A missing table row or role also falls back to RenWuZhong.
        return row && role && role->shenqiSuiPian >= row->jihuoCost ? ShenQiBadge::KeJiHuo : ShenQiBadge::RenWuZhong;
    }
    // Another hero's task is the current one. While its artifact is not yet held, this hero gets
    // no badge; once it is held, WeiJiHuo shows again. With task id 5 and template 7, the answer
    // hangs on whether artifact 5 is held.
    return m.GetShenQi(m.id) ? ShenQiBadge::WeiJiHuo : ShenQiBadge::None;
}

// `grey` is reset first, so each early return leaves it defined. It turns true in a single case: a
// hero other than the main role that is not owned.
ShenQiBadge Badge(int32_t templateId, bool card, bool& grey) {
    grey = false;
    const ShenQiModel* m = ShenQiTables::Model();
    if (!m) return ShenQiBadge::None;
    if (templateId == ShenQiModel::kMainRole) {
        if (m->nowUseId >= 1) return ShenQiBadge::YiJiHuo;
    } else {
        if (!ShenQiTables::Owns(templateId)) {
            grey = true;
            return ShenQiBadge::None;
        }
        if (m->GetShenQi(templateId)) return ShenQiBadge::YiJiHuo;
    }
    return TaskBadge(*m, templateId, card);
}
} // namespace

ShenQiBadge ShenQiBadges::Card(int32_t templateId) {
    bool grey = false;
    return Badge(templateId, true, grey);
}

ShenQiBadge ShenQiBadges::Cell(int32_t templateId, bool& grey) { return Badge(templateId, false, grey); }

void ShenQiBadges::Route(int32_t templateId) {
    UIManager* ui = UIManager::instance;
    const ShenQiModel* m = ShenQiTables::Model();
    if (!ui || !m) return;
    if (templateId == ShenQiModel::kMainRole) {
        if (m->nowUseId < 1) {
            ScreenKit::Open(PANEL_ID::ShenQiTaskMainPanel);
            return;
        }
        plat::GameObject* go = ScreenKit::Open(PANEL_ID::ShenQiMainPanel);
        if (auto* p = go ? go->GetComponent<ShenQiMainPanel>() : nullptr) p->Create(m->nowUseId);
        return;
    }
    // An artifact the model holds opens its screen, assist-only heroes too, so that the route
    // agrees with the badge.
    if (m->GetShenQi(templateId)) {
        plat::GameObject* go = ScreenKit::Open(PANEL_ID::ShenQiPanel);
        if (auto* p = go ? go->GetComponent<ShenQiPanel>() : nullptr) p->Create(templateId);
        return;
    }
    plat::GameObject* go = ScreenKit::Open(PANEL_ID::ShenQiTaskPanel);
    if (auto* p = go ? go->GetComponent<ShenQiTaskPanel>() : nullptr) p->Create(templateId);
}
