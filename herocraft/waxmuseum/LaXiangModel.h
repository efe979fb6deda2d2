#pragma once
#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "core/TaskModel.h"
#include "herocraft/waxmuseum/LaXiangVo.h"

struct StaticLaXiangVo;

// The wax museum: the figure records and the lottery board (pd 1092), the dungeon's state and
// the super museum's level (pd 1093) with its feed list and one-click choice, and the order the
// museum board last showed the figure table in. New records are always appended, so the new-hero pop-ups can treat
// every record past a remembered count as newly obtained.
class LaXiangModel {
public:
    static constexpr int kPd = 1092;
    static constexpr int kFuBenPd = 1093;

    std::vector<LaXiangChouJiangVo> choujiangs;
    std::vector<LaXiangVo> laxiangs;

    // The wax dungeon: tasks still listed (a task no longer listed is claimed), the highest open
    // tier and its highest reached level, attempts left and bought, and the sweeps by weekday
    // (the three lists index for index).
    std::vector<TaskVo> tasks;
    int32_t difficulty = 1;
    int32_t level = 1;
    int32_t canAttackTime = 0;
    int32_t buyTime = 0;
    std::vector<int32_t> weeks;
    std::vector<int32_t> levels;
    std::vector<int32_t> difficultys;

    int32_t eightLevel = 0;
    int32_t eightExp = 0;
    std::vector<LaXiangItemVo> itemSelectVos;
    int32_t mayAddExp = 0;
    int32_t mayNeedJiBan = 0;
    std::vector<LaXiangItemVo> allItemVos;
    bool ifCouldUp = true;
    bool ifOffLeve = true;
    int32_t zhuanshengXZ = 7;

    // A figure element with a key missing or of another type is logged and skipped, the rest
    // apply; a known id is filled in place, a new one appended. A message without "choujiangs"
    // keeps the board, one with it replaces the whole board.
    void UpdateLaXiang(const nlohmann::json& msg);
    // pd 1093. The tasks and the four counts always come together: a message lacking one (or
    // with one of another type) is logged and changes nothing. A sweep list missing keeps the
    // old one. With "level8" the super museum's level (and "exp8" when present) is taken and the
    // feed list rebuilt, which empties the choice.
    void UpdateFuBen(const nlohmann::json& msg);
    // The first listed entry of the task, or nullptr (claimed).
    const TaskVo* GetTask(int32_t taskId) const;
    // The index of the weekday in all three sweep lists, or -1 when it has no sweep.
    int SaoDangIndex(int32_t week) const;

    LaXiangVo* GetLaXiang(int32_t id);
    const LaXiangVo* GetLaXiang(int32_t id) const;
    const LaXiangChouJiangVo* GetChouJiang(int32_t pos) const;

    void ClearTempLaXiangItemPool();
    // Every copy in the bag of every unlocked figure with a record, the board's rows walked
    // last to first; a copy's index is its row's position x 1000 + its number.
    const std::vector<LaXiangItemVo>& GetAllItemLaXiangItem();
    // The longest prefix of the feed list that the bond points pay for and whose experience
    // does not lift the museum past one level below the main role.
    void UpdateSelectLaXiangItem();
    // The experience from level `from` up to `to` (exclusive); the sum stops at a level without
    // a row or with no experience to gain.
    static int32_t NeedExp(int32_t from, int32_t to);

    // The figure table as the board last ordered it; the table's own order before that.
    // Rows the board has not seen follow in table order.
    std::vector<const StaticLaXiangVo*> OrderedRows() const;
    void SetBoardOrder(std::vector<int32_t> templateIds) { boardOrder_ = std::move(templateIds); }

private:
    void UpdateEight(const nlohmann::json& msg);
    // Rebuilt when records were added past UpdateLaXiang (tests and scripts push them).
    const std::unordered_map<int32_t, size_t>& Index() const;
    std::vector<int32_t> boardOrder_;
    mutable std::unordered_map<int32_t, size_t> byId_; // record id -> place in laxiangs
};
