/*
 * Keeps picks of three hero indices per task in two parallel lists: a task id and its heroes share
 * one position, so both lists grow and shrink together. Picks come in one at a time through
 * ToolThreeHeroId, or for the waiting tasks at once through ToolCreateAllWaitHero, which draws on
 * the candidates and the current model. Create must run before instance is used, and
 * ClearZuDuiTaskData leaves it null again.
 */
#include "squad/task/ZuDuiTaskTaskTempData.h"

#include <algorithm>

#include "hero/model/HeroVo.h"
#include "squad/model/ZuDuiModel.h"
#include "squad/task/ZuDuiTaskState.h"

std::unique_ptr<ZuDuiTaskTaskTempData> ZuDuiTaskTaskTempData::instance;

ZuDuiTaskTaskTempData& ZuDuiTaskTaskTempData::Create() {
    instance = std::make_unique<ZuDuiTaskTaskTempData>();
    return *instance;
}

void ZuDuiTaskTaskTempData::ClearZuDuiTaskData() { instance.reset(); }

void ZuDuiTaskTaskTempData::ClearList() {
    ZuDuiTaskList.clear();
    ZuDuiTaskHeroList.clear();
}

bool ZuDuiTaskTaskTempData::ToolFindIfHave(int32_t onlyId) const {
    for (const auto& c : ZuDuiTaskHeroList)
        if (std::find(c.begin(), c.end(), onlyId) != c.end()) return true;
    return false;
}

// Overwrites the entry of a known task and appends otherwise, so a task id never gets two entries.
// Whether a hero already stands in another task's choice is left to the caller to check, with
// ToolFindIfHave.
void ZuDuiTaskTaskTempData::ToolThreeHeroId(int32_t id, int32_t hid0, int32_t hid1, int32_t hid2) {
    for (size_t i = 0; i < ZuDuiTaskList.size(); ++i)
        if (ZuDuiTaskList[i] == id) {
            ZuDuiTaskHeroList[i] = {hid0, hid1, hid2};
            return;
        }
    ZuDuiTaskList.push_back(id);
    ZuDuiTaskHeroList.push_back({hid0, hid1, hid2});
}

void ZuDuiTaskTaskTempData::ToolClearOneSel(int32_t taskId) {
    for (size_t i = 0; i < ZuDuiTaskList.size(); ++i)
        if (ZuDuiTaskList[i] == taskId) {
            ZuDuiTaskList.erase(ZuDuiTaskList.begin() + long(i));
            ZuDuiTaskHeroList.erase(ZuDuiTaskHeroList.begin() + long(i));
            return;
        }
}

// The whole choice goes, not just the one hero, because an entry holds exactly three. The search
// ends at the first match, which relies on a hero standing in one choice at most.
void ZuDuiTaskTaskTempData::ToolClearOneHero(int32_t hid) {
    for (size_t i = 0; i < ZuDuiTaskHeroList.size(); ++i) {
        const auto& c = ZuDuiTaskHeroList[i];
        if (std::find(c.begin(), c.end(), hid) == c.end()) continue;
        ZuDuiTaskList.erase(ZuDuiTaskList.begin() + long(i));
        ZuDuiTaskHeroList.erase(ZuDuiTaskHeroList.begin() + long(i));
        return;
    }
}

// The pointer leads into the list itself, so storing or clearing a choice can invalidate it.
const std::array<int32_t, 3>* ZuDuiTaskTaskTempData::Choice(int32_t taskId) const {
    for (size_t i = 0; i < ZuDuiTaskList.size(); ++i)
        if (ZuDuiTaskList[i] == taskId) return &ZuDuiTaskHeroList[i];
    return nullptr;
}

// Higher colour sorts first: colours 5 and 4 give -1, equal ones 0. The sort tests for < 0, so
// equal heroes count as equivalent and their order is unspecified.
int ZuDuiTaskTaskTempData::ToolSortHero(const HeroVo& t1, const HeroVo& t2) {
    const int32_t c1 = ZuDuiTaskState::HeroColor(t1.templateId), c2 = ZuDuiTaskState::HeroColor(t2.templateId);
    return c1 > c2 ? -1 : c1 < c2 ? 1 : 0;
}

void ZuDuiTaskTaskTempData::ToolCreateAllWaitHero() {
    ClearList();
    std::vector<std::shared_ptr<HeroVo>> heroes = ZuDuiTaskState::Candidates();
    std::sort(heroes.begin(), heroes.end(), [](const auto& a, const auto& b) { return ToolSortHero(*a, *b) < 0; });
    const ZuDuiModel* m = ZuDuiModel::Current();
    if (!m) return;
    const std::vector<ZuDuiTaskVo> tasks = m->cells;
    for (const ZuDuiTaskVo& task : tasks) {
        if (!ZuDuiTaskState::Waiting(task)) continue;
        // A copy that is used up as types are met. With needed {1, 2} and sorted heroes of types
        // 3, 1, 1, 2, the first pass takes the second and fourth hero; the next pass fills the
        // last place with the first.
        std::vector<int32_t> needed = task.heroTypes;
        std::vector<int32_t> chosen;
        // The picks of this task are not stored until all three are found, so they are checked
        // beside the stored ones.
        auto taken = [&](const HeroVo& h) {
            return ToolFindIfHave(h.index) || std::find(chosen.begin(), chosen.end(), h.index) != chosen.end();
        };
        for (const auto& h : heroes) {
            if (chosen.size() == 3) break;
            if (taken(*h)) continue;
            auto it = std::find(needed.begin(), needed.end(), ZuDuiTaskState::HeroType(h->templateId));
            if (it == needed.end()) continue;
            needed.erase(it);
            chosen.push_back(h->index);
        }
        for (const auto& h : heroes) {
            if (chosen.size() == 3) break;
            if (!taken(*h)) chosen.push_back(h->index);
        }
        // Out of free heroes: this task and every later one get nothing.
        if (chosen.size() < 3) return;
        ToolThreeHeroId(task.taskId, chosen[0], chosen[1], chosen[2]);
    }
}
