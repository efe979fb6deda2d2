/*
 * Chooses between two layouts for a reached step and hands the chosen one its progress. The
 * opening record arrives in OnRecord and goes to Create, which checks whether the step has a
 * successor in its series, hides one cell and fills the other. Closing asks both cells to play
 * their reward effect.
 */
#include "shop/achievement/AchievementProgressPanel.h"

#include "core/AudioManager.h"
#include "platform/runtime/FieldVisitor.h"
#include "platform/runtime/Log.h"
#include "platform/script/PatchHooks.h"
#include "shop/achievement/AchievementProgressCell.h"
#include "shop/achievement/ChengJiuModel.h"
#include "startup/config/StaticAchievementPool.h"
#include "startup/config/StaticDataPool.h"
#include "ui/panels/PanelArgs.h"

void AchievementProgressPanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("progressCell0", progressCell0);
    v.Field("progressCell1", progressCell1);
}

void AchievementProgressPanel::Start() {
    BasePanel::Start();
    if (AudioManager::instance) AudioManager::instance->PlayYinXiao("47_ReceiveAchievement", nullptr, true);
}

void AchievementProgressPanel::OnRecord(const AchievementProgressArgs& record) {
    Create(record.achievementId);
}

void AchievementProgressPanel::Create(int32_t id) {
    PATCH_HOOK("AchievementProgressPanel.Create", this, id);
    const StaticDataPool* t = StaticDataPool::instance;
    const StaticAchievementPool* steps = t ? t->staticAchievementPool.get() : nullptr;
    const StaticAchievementVo* row = steps ? steps->GetStaticDataVo(id) : nullptr;
    if (!row) plat::Log::Error("AchievementProgressPanel: achievement " + std::to_string(id) + " has no row");
    const ChengJiuModel* m = ChengJiuModel::Current();
    const ChengJiuVo* entry = m ? m->GetActive(id) : nullptr;
    // Without an entry, a fresh one with just the id and a count of 0 stands in, so the cell can
    // still look up the step's row.
    chengjiuVo = entry ? *entry : ChengJiuVo{id};
    bool hasNext = false;
    if (row) {
        const auto series = steps->GetStaticDataVoByType(row->type);
        // The loop stops one short of the end, so the last step never matches: of three steps, the
        // first two have a next one. A missing row also leaves `hasNext` false and selects
        // progressCell1.
        for (size_t k = 0; k + 1 < series.size(); ++k)
            if (series[k]->id == id) hasNext = true;
    }
    AchievementProgressCell* shown = (hasNext ? progressCell0 : progressCell1).Get();
    AchievementProgressCell* hidden = (hasNext ? progressCell1 : progressCell0).Get();
    if (hidden) hidden->gameObject()->SetActive(false);
    if (shown) {
        shown->gameObject()->SetActive(true);
        shown->Create(chengjiuVo);
    }
}

void AchievementProgressPanel::ClosePanel() {
    BasePanel::ClosePanel();
    // A cell that was never filled holds no icons and its call does nothing, so there is no need
    // to remember which layout was shown.
    for (const auto& cell : {progressCell0, progressCell1})
        if (AchievementProgressCell* c = cell.Get()) c->ShowEft();
}
