#pragma once
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "ChatFixture.h"

class FriendModel;

// The chat's scene with the friend model: the player "Me" with role id "me", and a helper
// that builds pd 1026 roles.
class FriendTest : public ChatTest {
protected:
    FriendTest();

    FriendModel& friends();
    static nlohmann::json Role(const std::string& id, const std::string& name, bool online = false, int zhuanshen = 0);
    // A pd 1026 adding `ids` as friends, with their records.
    static nlohmann::json AddFriends(const std::vector<nlohmann::json>& roles);
    std::vector<std::pair<int, std::string>> FriendRequests() const;
};
