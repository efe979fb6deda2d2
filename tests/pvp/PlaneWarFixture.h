#pragma once
#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>
#include <vector>

#include "support/PanelSceneTest.h"

class HeroVo;
class WeiMianZhanModel;
struct StaticHeroVo;

// The plane war on the shared scene: its model, hero rows and owned heroes made by hand, the
// server clock set in UTC+8 calendar terms, and a connected session whose requests tests read.
class PlaneWarTest : public testsupport::PanelSceneTest<> {
protected:
    PlaneWarTest();
    ~PlaneWarTest() override;

    WeiMianZhanModel& model();
    // Server-clock ms of a UTC+8 calendar point.
    static int64_t Beijing(int y, int mo, int d, int h = 0, int mi = 0, int s = 0);
    void Now(int64_t ms);
    StaticHeroVo& AddRow(int32_t templateId, int32_t color, int32_t star = 5, int32_t type = 1, int32_t zhongzu = 0,
                         int32_t tjg = 1);
    HeroVo& Own(int32_t index, int32_t templateId, int32_t star = 5, int32_t pinjie = 0);
    // A pd 1134 with every key, signed up or not, `day`, then `edit`.
    static nlohmann::json Data(int day, bool baoming, const nlohmann::json& edit = nlohmann::json::object());
    // A listed player with every required key.
    static nlohmann::json Role(const std::string& id, const nlohmann::json& edit = nlohmann::json::object());
    // A bout with every key; an empty id makes a bye.
    static nlohmann::json Bout(int32_t rank, const std::string& id1 = "a", const std::string& id2 = "b");
    // A battle log the battle record takes.
    static nlohmann::json BattleLog();
    void Click(plat::GameObject* go);
    plat::GameObject* Find(const std::string& path) { return driver.Find(path); }
    std::string Text(const std::string& path);
    bool Active(const std::string& path);

    int guaji = 700;
    int reborn = 0;
};
