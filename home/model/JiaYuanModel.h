#pragma once
#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "home/model/HuoBanVo.h"
#include "home/model/JiaJuVo.h"
#include "home/model/JiaYuanItemVo.h"
#include "home/model/LogVo.h"

// One home as the server sends it (pd 1116). The player-data root keeps two: the own home and
// the home visited last. Every list is replaced by each message, never merged.
class JiaYuanModel {
public:
    static constexpr int kPd = 1116;
    // A field bred but not planted.
    static constexpr int64_t kBred = INT64_MAX;

    int32_t jieIndex = 0; // 0: no home yet
    int32_t quIndex = 0;
    std::string quName;
    std::string roleId;
    std::string roleName;
    int32_t pos = 0;
    int32_t homeLevel = 1;
    int32_t canUseExp = 0;
    std::vector<int32_t> nongtianLevels;
    std::vector<std::string> ntRewards;
    int32_t flashNtTime = 0;
    std::vector<int64_t> ntEndTimes; // 0 nothing, kBred bred, else ripe at
    int32_t feiqiuLevel = 1;
    int32_t feiqiuHp = 0;
    int32_t feiqiuTime = 0;
    std::string feiqiuRoleName;
    std::string feiqiuRoleId; // empty nobody, "norole" the stock figure
    int32_t feiqiuRoleTemplateId = 0;
    int32_t feiqiuRoleZhuanShen = 0;
    int32_t feiqiuRoleLevel = 0;
    int32_t chongwuLevel = 1;
    int32_t chongwuExp = 0;
    int32_t chongwuTime = 0;
    std::string chongwuReward;
    std::string chongwuName;
    int32_t nameTime = 0;
    int64_t chongwuEndTime = 0;
    std::vector<int32_t> jiajus;
    std::vector<int32_t> useJiaJus, useJiaJuX, useJiaJuY, useJiaJuR;
    std::vector<JiaJuVo> useJiaJuList;
    std::vector<HuoBanVo> hbList;
    std::vector<LogVo> logList;
    std::vector<LogVo> readLogList; // kind-4 entries already announced
    int32_t zanNum = 0;
    std::vector<std::string> todayDianZanRoles;
    int32_t kuozhan = 0;
    std::vector<std::string> beUseRoleNames;
    std::vector<int32_t> beUseItemIds, beUseItemX, beUseItemY, beUseItemR;
    std::vector<int64_t> beUseItemTime;
    std::vector<JiaYuanItemVo> useItemList;
    bool ifInitRead = false;

    // Applies one pd 1116. The whole message is read before anything changes: a key missing or
    // of another type throws MessageError and leaves the model as it was.
    void Update(const nlohmann::json& message);
    // readLogList from local storage, against the present diary.
    void InitReadLog();
    // Stores the times of readLogList under the read-list key.
    void WriteReadLog() const;
    // The settings key of the read list: server id, login name and "jiayuanReadLog".
    static std::string ReadLogKey();
    // The times of a stored read list (a JSON array of integers); none when the text is
    // anything else. An empty text or "null" is an empty list.
    static std::optional<std::vector<int64_t>> ParseReadLog(const std::string& stored);

    std::vector<HuoBanVo> GetHuoBanByType(int32_t type) const;
    // Kind 2: the partner on field `index`; other kinds: the index-th of the kind, from 1.
    // Valid until the next Update.
    const HuoBanVo* GetHuoBanVoByIndex(int32_t type, int32_t index) const;
    int32_t GetHeroByIndex(int32_t type, int32_t index) const; // -1 when none
    std::vector<JiaJuVo> GetUsedJiaJuVosByType(int32_t type) const;
    // One entry per copy; callers read the length.
    std::vector<int32_t> GetJiaJusById(int32_t id) const;
    std::vector<int32_t> GetUsedJiaJusById(int32_t id) const;
    bool IsRead(int64_t time) const;

    // The own home and the home visited last; none without player data.
    static JiaYuanModel* Own();
    static JiaYuanModel* Visited();
};
