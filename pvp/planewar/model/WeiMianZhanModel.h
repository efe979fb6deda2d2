#pragma once
#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <memory>
#include <vector>

#include "pvp/arena/model/XueZhanEmailModel.h"
#include "pvp/planewar/model/WeiMianZhanBattleVo.h"
#include "pvp/planewar/model/WeiMianZhanBiWuVo.h"
#include "pvp/planewar/model/WeiMianZhanData.h"
#include "pvp/planewar/model/WeiMianZhanJiFenLogVo.h"
#include "pvp/planewar/model/WeiMianZhanMingRenTangVo.h"
#include "shop/ranking/RankModel.h"

class HeroVo;

// The plane war's client state: the season records and the month's schedule. Every time of the
// season is an offset from `day1Time`, 00:00 UTC+8 of the last day of the month before.
// Each message is read whole before anything changes: a bad one throws MessageError and the
// model keeps what it had.
class WeiMianZhanModel {
public:
    static constexpr int kPdBattle = 1131, kPdEmail = 1132, kPdBiWu = 1133, kPdData = 1134, kPdMingRenTang = 1135,
                         kPdIndexTime = 1137, kPdLogs = 1145;

    WeiMianZhanModel();
    ~WeiMianZhanModel();

    void UpdateData(const nlohmann::json& msg);
    void UpdateBiWu(const nlohmann::json& msg);
    void UpdateEmail(const nlohmann::json& msg);
    void UpdateBattle(const nlohmann::json& msg);
    void UpdateMingRenTang(const nlohmann::json& msg);
    void UpdateIndexTime(const nlohmann::json& msg);
    void UpdateLogs(const nlohmann::json& msg);
    // A session's start request: the season's state, the bouts and the support mails.
    static void SendStart();

    WeiMianZhanBiWuVo* GetBiWuVo(int32_t rank) const;
    WeiMianZhanRoleVo* GetLogRoleVo(int32_t day, int32_t nandu, int32_t camp) const;
    // The first bout with the role on either side, or nullptr.
    WeiMianZhanBiWuVo* GetBiWuVoOf(const std::string& roleId) const;

    WeiMianZhanData data;
    std::vector<std::shared_ptr<WeiMianZhanBiWuVo>> biwuList;
    int32_t day = 0;
    XueZhanEmailModel weiMianEmailData;
    std::shared_ptr<WeiMianZhanBattleVo> weiMianBattle = std::make_shared<WeiMianZhanBattleVo>();
    WeiMianZhanMingRenTangVo mingRenTang;
    RankModel weiMianBenFuRankModel;
    std::vector<int32_t> indexs;
    std::vector<int64_t> times;
    std::vector<std::shared_ptr<WeiMianZhanJiFenLogVo>> logs;
    bool checkedLog = false;

    int64_t day1Time = 0;
    int64_t baomingStartTime = 0;
    int64_t startTime1 = 1296000000;
    int64_t endTime1 = 1728000000;
    int64_t juezhanDuration = 1200000;
    int64_t startTime2 = 1800000000;
    int64_t startTime3 = 1886400000;
    int64_t startTime4 = 1972800000;
    int64_t startTime5 = 2059200000;
    int64_t startTime6 = 2145600000;
    int64_t startTime7 = 2232000000;
    int64_t endTime = 2246400000;
    int64_t yazhuDuration = 28800000;

    // Evening k (1 to 6) starts at day1Time + EveningStart(k).
    int64_t EveningStart(int k) const;

    // The display heroes the line-up slots point at (signed heroes the player cannot change);
    // they live as long as the player data that the slot maps belong to.
    std::vector<std::shared_ptr<HeroVo>> displayHeros;

private:
    void Anchor();
};
