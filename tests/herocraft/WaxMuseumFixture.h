#pragma once
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "support/PanelSceneTest.h"

class LaXiangModel;
struct StaticLaXiangVo;

// The shared scene with the wax museum and the reincarnation registered: a main role at level
// 100 with 5000 bond points, 100000 gold and 1000 wax coins, an empty bag, and hand-made figure,
// hero, item, cost and museum-level rows. A figure's item colour is its hero's colour less one,
// as in the shipped tables.
class WaxMuseumTest : public testsupport::PanelSceneTest<> {
protected:
    WaxMuseumTest();
    ~WaxMuseumTest() override;

    LaXiangModel& model();
    // A figure row (item 4000036 + n) with its hero and item rows; `tupo` its break-through
    // attributes as (type, start, grow).
    StaticLaXiangVo& AddFigure(int32_t templateId, int32_t heroColor,
                               const std::vector<std::tuple<int32_t, float, float>>& tupo = {});
    int32_t ItemOf(int32_t templateId) const;
    // Cost rows of group 1 for levels [from, to): gold and bond points per level-up.
    void AddCosts(int32_t from, int32_t to, int32_t gold, int32_t jiban);
    // Museum level rows [from, to) needing `needExp` each.
    void AddLevels(int32_t from, int32_t to, int32_t needExp);
    void SetRole(int level, int jiban, int64_t gold, int laxiangbi);
    void SetZhuanShen(int count);
    // One bag entry (bag index = the item id's last digits) of `num` copies; 0 removes it.
    void Bag(int32_t itemId, int32_t num);
    static nlohmann::json Figure(int32_t id, int32_t jie = 0, int32_t progress = 0, int32_t level = 1, bool open = false);
    void ReceiveFigures(const std::vector<nlohmann::json>& figures);
    // A whole pd 1093 (no tasks, tier 2 at level 3, two attempts, none bought) with `extra` merged in.
    static nlohmann::json FuBen(const nlohmann::json& extra = nlohmann::json::object());
    void Click(const std::string& path);
    std::string Text(const std::string& path);
    bool Active(const std::string& path);

private:
    int32_t nextItem_ = 4000036;
    std::vector<std::pair<int32_t, int32_t>> items_; // (template, item)
};
