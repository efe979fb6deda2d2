/*
 * Adds the friend data to the chat scene, builds server replies for the tests and reduces the sent
 * requests to pairs that are easy to compare.
 */
#include "FriendFixture.h"

#include "core/DataPool.h"
#include "social/friend/FriendBattleBar.h"
#include "social/friend/FriendModel.h"
#include "social/friend/OtherRoleInfo.h"

FriendTest::FriendTest() {
    DataPool& pool = *game().dataPool;
    pool.friendModel = pool.factories.friendModel();
    pool.otherRoleInfo = pool.factories.otherRoleInfo();
    pool.roleVo.roleId = "me";
    // AttackTime is static and outlives a test, so it is set back here before each one.
    FriendBattleBar::AttackTime = 0;
}

FriendModel& FriendTest::friends() { return *game().dataPool->friendModel; }

nlohmann::json FriendTest::Role(const std::string& id, const std::string& name, bool online, int zhuanshen) {
    return {{"templateId", 10001}, {"roleId", id}, {"name", name}, {"level", 30}, {"zhanli", 1000},
            {"online", online},    {"lastLogoutTime", 0}, {"a", zhuanshen}};
}

nlohmann::json FriendTest::AddFriends(const std::vector<nlohmann::json>& roles) {
    // Each role goes in twice, as a full record in roleList and as a bare id in friends.
    nlohmann::json m = {{"pd", FriendModel::kPdInfo}, {"operate", 1}, {"zengsongTime", 0}, {"lingquTime", 0}, {"qiecuoTime", 0},
                        {"roleList", roles}, {"friends", nlohmann::json::array()}};
    for (const auto& r : roles) m["friends"].push_back(r["roleId"]);
    return m;
}

std::vector<std::pair<int, std::string>> FriendTest::FriendRequests() const {
    std::vector<std::pair<int, std::string>> out;
    // A missing field reads as 0 or an empty string here, so it shows up as a failed comparison
    // and not as an exception.
    for (const auto& r : Sent(11)) out.emplace_back(r.value("operate", 0), r.value("roleId", ""));
    return out;
}
