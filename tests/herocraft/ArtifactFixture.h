#pragma once
#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

#include "support/PanelSceneTest.h"

class HeroVo;
class JueXingModel;
class ShenQiModel;
struct StaticHeroVo;
struct StaticShenQiVo;

// The shared scene with the artifacts, awakening and reincarnation registered, a main role at
// level 150 with 800 shards and 800 bond points, hand-made artifact, level, task, hero and
// awakening rows, and a connected session.
class ArtifactTest : public testsupport::PanelSceneTest<> {
protected:
    ArtifactTest();
    ~ArtifactTest() override;

    ShenQiModel& model();
    JueXingModel& awaken();
    void SetRole(int level, int shards, int bond);
    std::shared_ptr<HeroVo> AddHero(int32_t index, int32_t templateId, int32_t pinjie = 0, int32_t zhanli = 0);
    StaticHeroVo& AddHeroRow(int32_t templateId, int32_t zhongzu = 0);
    StaticShenQiVo& AddArtifact(int32_t templateId, const std::vector<int32_t>& tasks = {1, 2}, int32_t jihuoCost = 30);
    // Component level rows [from, to) at flat costs.
    void AddLevels(int32_t from, int32_t to, int32_t costS, int32_t costJ);
    void AddTask(int32_t id, int32_t target);
    void AddCostExp(int32_t level, int32_t needExp);
    void AddJueXing(int32_t heroId, int32_t taskId, int32_t addPercent = 20);
    // An artifact element of pd 1095/1103: four (type, level) components, level and exp.
    static nlohmann::json Vo(int32_t id, const std::vector<std::pair<int, int>>& parts, int32_t level = 0, int32_t exp = 0);
    void ReceiveShenQi(const std::vector<nlohmann::json>& vos);
    void ReceiveTask(int32_t id, const std::vector<std::pair<int, int>>& rows);
    void ReceiveMain(int32_t nowUseId);
    void ReceiveJueXing(int32_t id, int32_t taskId, int32_t num, const std::vector<int32_t>& heros);
    void SetZhuanShen(int count);
    void Click(const std::string& path);
    std::string Text(const std::string& path);
    bool Active(const std::string& path);
};
