#include "squad/task/ZuDuiTaskState.h"

#include <algorithm>
#include <set>

#include "core/DataPool.h"
#include "hero/model/HeroModel.h"
#include "hero/model/HeroVo.h"
#include "platform/runtime/Log.h"
#include "squad/assist/ZhuZhanModel.h"
#include "squad/model/ZuDuiModel.h"
#include "squad/panels/SquadUi.h"
#include "startup/config/StaticDataPool.h"
#include "startup/config/StaticHeroPool.h"
#include "startup/config/StaticZuDuiTaskPool.h"
#include "ui/text/AITool.h"

bool ZuDuiTaskState::Waiting(const ZuDuiTaskVo& t) {
    return std::find(t.workHeros.begin(), t.workHeros.end(), 0) != t.workHeros.end();
}

bool ZuDuiTaskState::Finished(const ZuDuiTaskVo& t, int64_t now) { return !Waiting(t) && !t.reward && now >= t.endTime; }

int ZuDuiTaskState::Key(const ZuDuiTaskVo& t, int64_t now) {
    if (Finished(t, now)) return 1;
    if (!Waiting(t) && now < t.endTime) return -1;
    return 0;
}

const StaticZuDuiTaskVo* ZuDuiTaskState::Row(int32_t taskId) {
    const StaticDataPool* t = StaticDataPool::instance;
    const StaticZuDuiTaskVo* row = t && t->staticZuDuiTaskPool ? t->staticZuDuiTaskPool->GetStaticDataVo(taskId) : nullptr;
    static std::set<int32_t> logged;
    if (!row && logged.insert(taskId).second) plat::Log::Error("XiaoDuiEveryDayTask: no row for task " + std::to_string(taskId));
    return row;
}

int32_t ZuDuiTaskState::RarityBonus(const StaticZuDuiTaskVo& row, int32_t color) {
    switch (color) {
    case 4: return row.sDamage;
    case 5: return row.ssDamage;
    case 6: return row.sssDamage;
    default: return 0;
    }
}

int32_t ZuDuiTaskState::Bonus(const StaticZuDuiTaskVo& row, const std::vector<int32_t>& templates, std::vector<int32_t> types) {
    int32_t bonus = 0;
    for (int32_t tpl : templates) {
        bonus += RarityBonus(row, HeroColor(tpl));
        const int32_t type = HeroType(tpl);
        for (size_t i = types.size(); i-- > 0;)
            if (types[i] == type) {
                bonus += row.typeDamage;
                types.erase(types.begin() + long(i));
                break;
            }
    }
    return bonus;
}

std::string ZuDuiTaskState::Clock(int64_t seconds) {
    if (seconds < 0) seconds = 0;
    const int h = int((seconds / 3600) % 24), m = int((seconds / 60) % 60), s = int(seconds % 60);
    return AITool::SetNumTo2Lenth(h) + ":" + AITool::SetNumTo2Lenth(m) + ":" + AITool::SetNumTo2Lenth(s);
}

ZuDuiTaskState::HeroRows ZuDuiTaskState::IndexHeroRows() {
    HeroRows rows;
    const StaticDataPool* t = StaticDataPool::instance;
    if (t && t->staticHeroPool)
        for (const StaticHeroVo& r : t->staticHeroPool->GetAllHero()) rows.emplace(r.templeteId, &r); // the first row wins
    return rows;
}

std::vector<std::shared_ptr<HeroVo>> ZuDuiTaskState::Candidates() { return Candidates(IndexHeroRows()); }

std::vector<std::shared_ptr<HeroVo>> ZuDuiTaskState::Candidates(const HeroRows& rows) {
    std::vector<std::shared_ptr<HeroVo>> all;
    const DataPool* p = DataPool::instance;
    if (p && p->heroModel) all = p->heroModel->cells;
    if (const ZhuZhanModel* z = ZhuZhanModel::Current())
        for (const ZhuZhanVo& r : z->zuzhanHeros) all.insert(all.end(), r.heros.begin(), r.heros.end());
    std::set<int32_t> working;
    if (const ZuDuiModel* m = ZuDuiModel::Current())
        for (const ZuDuiTaskVo& t : m->cells) working.insert(t.workHeros.begin(), t.workHeros.end());
    std::vector<std::shared_ptr<HeroVo>> out;
    for (const auto& h : all)
        if (h && !h->isMainRole && !working.count(h->index)) {
            auto row = rows.find(h->templateId);
            if (row != rows.end() && row->second->color >= 4) out.push_back(h);
        }
    return out;
}

std::shared_ptr<HeroVo> ZuDuiTaskState::GetHeroVo(int32_t index) {
    const DataPool* p = DataPool::instance;
    if (auto h = p && p->heroModel ? p->heroModel->GetHero(index) : nullptr) return h;
    const ZhuZhanModel* z = ZhuZhanModel::Current();
    return z ? z->GetHeroVo(index) : nullptr;
}

int32_t ZuDuiTaskState::HeroColor(int32_t templateId) {
    const StaticHeroVo* row = SquadUi::HeroRow(templateId);
    return row ? row->color : 0;
}

int32_t ZuDuiTaskState::HeroType(int32_t templateId) {
    const StaticHeroVo* row = SquadUi::HeroRow(templateId);
    return row ? row->type : -1;
}
