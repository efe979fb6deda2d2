#pragma once
#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <string>

// The player's role: identity, level and experience, tutorial step, currencies, city names and
// real-name fields. One lives in the player-data root from one reset to the next.
class RoleVo {
public:
    // A full role message (pd 1001). Throws MessageError, changing nothing, when a key the
    // server always sends is missing or a value has the wrong type or width.
    void Update(const nlohmann::json& obj);
    // pd 1104: the two city names.
    void UpdateCitySet(const nlohmann::json& obj);
    // The amount of one currency by reward type, from the current record; 0 for other types.
    static int64_t GetResByType(int type);
    const std::string& GetPlatUserId() const { return platUserId; }
    // Puts the current server and login first in the recent-server list ("myServer1") and
    // sends the record request to the account server.
    void SaveMyServer();

    // The name the recent-server list and the record request show: a placeholder while the
    // role is still called by its id.
    std::string ShownName() const;

    int templateId = 0;
    std::string roleId;
    std::string roleName;
    std::string platUserId;
    int tili = 0;
    int rmb = 0;
    int totalRmb = 0;
    int64_t gold = 0;
    int rongyu = 0;
    int level = 0;
    int exp = 0;
    int nextExp = 1;
    int star = 0;
    int guideId = 0;
    int openLevel = 0;
    int openJingYingLevel = 0;
    int nowJingYingLevel = 0;
    int jjcRank = 0;
    int jjJifen = 0;
    int jjcTime = 0;
    int buyJjcTimes = 0;
    int vip = 0;
    int youqingdian = 0;
    int ronglian = 0;
    int jiban = 0;
    int xuejing = 0;
    int zhengying = 0;
    int wujingbi = 0;
    int tzSuiPian = 0;
    int laxiangbi = 0;
    int shenqiSuiPian = 0;
    std::string cityName1, cityName2;
    int yuanzhengBi = 0;
    int gm = 0;
    int64_t createTime = 0;
    bool ifLianXuUp = false;
    int saveZhanLi = 0;
    std::string sfz, sfzName;
    int year = 0;
    int64_t onlineTime = 0;
    int64_t kaifuTime = 0;
    int lastLevel = 0;
    std::string lastName;
    bool init = true;

    static constexpr const char* kMyServerKey = "myServer1";
    static constexpr const char* kNewRoleName = "新角色";
};
