#pragma once
#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <string>
#include <vector>

#include "squad/model/ZuDuiInfoVo.h"

// One squad of a list (pd 1069 "groupList").
struct ZuDuiListVo {
    int32_t id = 0;
    std::string name;
    int32_t totalDamage = 0;
    int32_t rolenum = 0;
    int32_t templateId = 0;
    std::string leadName;
    int64_t lastDayDamage = 0;
    void Update(const nlohmann::json& msg); // throws MessageError
};

// One bounty task (pd 1067 "a").
struct ZuDuiTaskVo {
    int32_t taskId = 0;
    int64_t endTime = 0;
    std::vector<int32_t> heroTypes;
    std::vector<int32_t> workHeros; // 0 an empty place
    std::vector<int32_t> workHeroTemplateIds;
    bool reward = false;
    void Update(const nlohmann::json& msg); // throws MessageError
};

// The squad state of the signed-in player: the own squad (pd 1068), the adventure (pd 1067)
// and the last squad list (pd 1069). The server decides everything; this only keeps what it sent.
class ZuDuiModel {
public:
    static constexpr int kTaskPd = 1067;
    static constexpr int kListPd = 1069;

    std::vector<ZuDuiListVo> jtList;
    std::vector<ZuDuiTaskVo> cells;
    ZuDuiInfoVo junTuanInfoVo;
    std::vector<int32_t> requestGroupIds;
    std::vector<int32_t> mapIds;
    std::vector<int32_t> heroTemplateIds;
    int64_t todayDamage = 0;
    int64_t totalDamage = 0;
    int32_t mapId = 1;
    int32_t hp = 0;
    int64_t outGroupTime = 0;

    // Each reads the whole message before it changes anything: a required key missing or of
    // another type throws MessageError; a bad element of a list is skipped and logged.
    void UpdateTask(const nlohmann::json& msg);
    void UpdateJunTuanInfo(const nlohmann::json& msg) { junTuanInfoVo.Update(msg); }
    void UpdateJtList(const nlohmann::json& msg);
    // Out of the squad; the adventure state stays until the next pd 1067.
    void NoneJunTuan() { junTuanInfoVo = ZuDuiInfoVo(); }

    bool InSquad() const { return junTuanInfoVo.id != -1; }
    const ZuDuiTaskVo* GetTask(int32_t id) const;
    // The template stationed on the map (first occurrence), 0 for none.
    int32_t GetMapHero(int32_t mapId) const;

    // The current player's model; none without player data.
    static ZuDuiModel* Current();
};
