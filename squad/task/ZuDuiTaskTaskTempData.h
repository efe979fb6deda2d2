#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

class HeroVo;

// The hero choices of the bounty tasks not yet sent: one shared instance from the opening of the
// task board to its closing. A hero index stands in at most one task's choice.
class ZuDuiTaskTaskTempData {
public:
    static std::unique_ptr<ZuDuiTaskTaskTempData> instance;

    // Replaces any earlier instance with an empty one.
    static ZuDuiTaskTaskTempData& Create();
    static void ClearZuDuiTaskData();

    std::vector<int32_t> ZuDuiTaskList;
    std::vector<std::array<int32_t, 3>> ZuDuiTaskHeroList;

    void ClearList();
    bool ToolFindIfHave(int32_t onlyId) const;
    void ToolThreeHeroId(int32_t id, int32_t hid0, int32_t hid1, int32_t hid2);
    void ToolClearOneSel(int32_t taskId);
    void ToolClearOneHero(int32_t hid);
    // The stored choice of a task; none when it holds none.
    const std::array<int32_t, 3>* Choice(int32_t taskId) const;
    static int ToolSortHero(const HeroVo& t1, const HeroVo& t2);
    // Proposes three heroes for every waiting task, in the model's order, until the free heroes
    // run out; choices stored by hand are dropped first.
    void ToolCreateAllWaitHero();
};
