/*
 * Decides which owned copy stands for a template, which state the template is in, and whether a
 * press opens the awakening panel. The functions read the current models at each call and keep
 * nothing between calls. Press hands the index found by ChooseCopy to the panel, which later
 * checks the rank of that same copy.
 */
#include "herocraft/awaken/JueXingUi.h"

#include <algorithm>

#include "core/DataPool.h"
#include "hero/model/HeroModel.h"
#include "hero/model/HeroVo.h"
#include "herocraft/awaken/JueXingModel.h"
#include "herocraft/awaken/JueXingPanel.h"
#include "ui/widgets/ScreenKit.h"
#include "startup/config/StaticJueXingPool.h"
#include "ui/panels/UIManager.h"

std::shared_ptr<HeroVo> JueXingUi::ChooseCopy(int32_t templateId) {
    const DataPool* p = DataPool::instance;
    if (!p || !p->heroModel) return nullptr;
    std::vector<std::shared_ptr<HeroVo>> copies = p->heroModel->GetHeroByTemplateId(templateId);
    // Null entries must go before the sort, because the comparison reads both sides.
    copies.erase(std::remove(copies.begin(), copies.end(), nullptr), copies.end());
    // Copies of rank 3 with power 900, rank 4 with 500 and rank 4 with 700 give the last one. On a
    // full tie the stable sort keeps the model's order.
    std::stable_sort(copies.begin(), copies.end(), [](const auto& a, const auto& b) {
        if (a->pinjie != b->pinjie) return a->pinjie > b->pinjie;
        return a->GetZhanLi() > b->GetZhanLi();
    });
    return copies.empty() ? nullptr : copies.front();
}

// The order of the checks decides: not owned comes before awakened, and awakened before a running
// task. Without a model an owned template counts as WeiJueXing.
JueXingUi::Marker JueXingUi::MarkerOf(int32_t templateId, bool owned) {
    if (!owned) return Marker::WeiHuoDe;
    const JueXingModel* m = JueXingModel::Current();
    if (m && m->IsJueXing(templateId)) return Marker::YiJueXing;
    if (m && m->id != -1 && m->id == templateId) return Marker::RenWuZhong;
    return Marker::WeiJueXing;
}

void JueXingUi::Press(const StaticJueXingVo& row) {
    const JueXingModel* m = JueXingModel::Current();
    // Awakened is tested before ownership, so an awakened template without a copy still gets this
    // tip.
    if (m && m->IsJueXing(row.heroId)) return ScreenKit::Tip("伙伴已觉醒");
    const std::shared_ptr<HeroVo> copy = ChooseCopy(row.heroId);
    if (!copy) return ScreenKit::Tip("还未拥有该伙伴");
    plat::GameObject* go = ScreenKit::Open(PANEL_ID::JueXingPanel);
    if (auto* p = go ? go->GetComponent<JueXingPanel>() : nullptr) p->Create(row.heroId, copy->index);
}

std::string JueXingUi::SkillTypeLabel(int32_t skillType) {
    switch (skillType) {
    case 1: return "附加技能";
    case 2: return "被动技能";
    case 3: return "防御技能";
    default: return {};
    }
}
