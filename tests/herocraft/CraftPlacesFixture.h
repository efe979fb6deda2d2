#pragma once
#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

#include "support/PanelSceneTest.h"

class HeroVo;
struct StaticHeroVo;

// The scene of the paradise, the faith statues and refining: their models registered, a main
// role at level 150 with 1000 diamonds and 500 gold, the shipped templates, empty tables that
// each test fills, and a connected session.
class CraftPlacesTest : public testsupport::PanelSceneTest<> {
protected:
    CraftPlacesTest();

    std::shared_ptr<HeroVo> AddHero(int32_t index, int32_t templateId, int32_t pinjie = 0);
    StaticHeroVo& AddHeroRow(int32_t templateId, int32_t color, int32_t gender, int32_t tjg = 1);
    // An item row: materials of subType 2 name their product in the reward column.
    void AddItem(int32_t id, int32_t subType, int32_t product = 0, int32_t lianzhiNum = 0);
    void AddStatueRow(int32_t id, int32_t tier, int32_t level, int64_t jinbi, int32_t caoyao = 5,
                      const std::string& atts = "6|100#14|7.5");
    void SetBag(const std::vector<std::pair<int32_t, int32_t>>& items);
    void SetZhuanShen(int count);
    void ReceiveStatue(bool active, const std::vector<int32_t>& levels);
    // A pd 1075 slot.
    static nlohmann::json Slot(int32_t id, int32_t itemId, int64_t startTime, int32_t num);
    void ReceiveSlots(const std::vector<nlohmann::json>& slots);
    int64_t Now();
    void Click(const std::string& path);
    std::string Text(const std::string& path);
    bool Active(const std::string& path);
};
