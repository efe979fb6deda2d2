#pragma once
#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class WeiMianZhanBiWuVo;

// A player of a past finals bout with the three teams fielded.
class WeiMianZhanMingRenTangRoleVo {
public:
    void Update(const nlohmann::json& msg);

    std::string roleId;
    int32_t templateId = 0;
    std::string roleName;
    std::vector<int32_t> dw1, dw2, dw3;
    std::vector<int32_t> dwx1, dwx2, dwx3;
    std::vector<int32_t> dwj1, dwj2, dwj3;
    int32_t zl1 = 0, zl2 = 0, zl3 = 0;
    int32_t serverId = 0;
};

// One finals bout of a past season.
class WeiMianZhanMingRenTangListVo {
public:
    void Update(const nlohmann::json& msg);

    int32_t rank = 0;
    std::string winnerRoleId;
    WeiMianZhanMingRenTangRoleVo tianQiRoleVo;
    WeiMianZhanMingRenTangRoleVo feiLunRoleVo;
};

// One finished season's hall of fame (pd 1135), updated in place by every such message.
class WeiMianZhanMingRenTangVo {
public:
    // Throws MessageError, changing nothing, on a missing or ill-typed key.
    void Update(const nlohmann::json& msg);
    // New bout records of `list`, TianQi as side 1; they replace `biwuList`.
    const std::vector<std::shared_ptr<WeiMianZhanBiWuVo>>& GetMingRenTangBiWuVo();
    // Of the last conversion only.
    WeiMianZhanBiWuVo* GetBiWuVo(int32_t rank) const;

    int32_t index = 0;
    int64_t time = 0;
    int32_t jifen1 = 0, jifen2 = 0;
    std::vector<WeiMianZhanMingRenTangListVo> list;
    std::vector<std::shared_ptr<WeiMianZhanBiWuVo>> biwuList;
};
