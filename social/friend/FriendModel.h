#pragma once
#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "social/friend/FriendVo.h"

// The client's copy of the player's social lists. Nothing changes here but through the server's
// friend messages.
class FriendModel {
public:
    static constexpr int kPdInfo = 1026;
    static constexpr int kPdTuiJian = 1027;
    static constexpr int kPdFind = 1042;
    static constexpr int ACTION_ADD = 1;
    static constexpr int ACTION_DELETE = 3;
    static constexpr int kPageRows = 7;

    // Records are never removed, so a friend who left still has a name.
    std::vector<std::shared_ptr<FriendVo>> roles;
    int32_t maxFriend = 150;
    int32_t maxLingQu = 20;
    int32_t maxZengSong = 20;
    int32_t zengsongTime = 0;
    int32_t lingquTime = 0;
    int32_t qiecuoTime = 0;
    std::vector<std::string> friends;
    std::vector<std::string> applyIds;
    std::vector<std::string> zengsongs;
    std::vector<std::string> lingqus;
    std::vector<std::string> blacklist;
    std::vector<std::string> tuijians;
    std::vector<std::shared_ptr<FriendVo>> tuijianRoles;
    int32_t friendPage = 1;
    int32_t applyPage = 1;
    int32_t blackPage = 1;
    // Refilled in place, so holders see the next role found.
    std::shared_ptr<RoleSimpleInfo> roleInfo = std::make_shared<RoleSimpleInfo>();

    // pd 1026. A bad role of "roleList" is logged and skipped; the rest applies.
    void Update(const nlohmann::json& obj);
    // pd 1027: the recommendations, replaced whole.
    void UpdateTuiJian(const nlohmann::json& obj);
    // pd 1042.
    void UpdateRoleInfo(const nlohmann::json& obj);
    void AddData(const nlohmann::json& obj);
    void DeleteData(const nlohmann::json& obj);

    std::shared_ptr<FriendVo> GetRoleById(const std::string& roleId) const;
    std::shared_ptr<FriendVo> GetTuiJianRoleById(const std::string& roleId) const;
    bool CanZengSong() const;
    bool CanLingQu() const;
    bool IsFriend(const std::string& roleId) const;
    bool FriendsFull() const { return int64_t(friends.size()) >= maxFriend; }

    static void DeleteString(const std::string& roleId, std::vector<std::string>& ary);
    static int32_t Pages(size_t ids) { return int32_t((int64_t(ids) - 1) / kPageRows + 1); }
    // The model of the current player data, or nullptr.
    static FriendModel* Current();
};
