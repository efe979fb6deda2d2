/*
 * Feeds role messages to a RoleVo, directly or as JSON text through DataPool::UpdateModels, and
 * checks what comes out: the record's fields, the reports passed to the SDK hooks, the recent
 * server list in localStorage and the HTTP record request. The fixture's hooks write their
 * arguments as strings into one shared vector, so a comparison covers content and calling order
 * together. DataPool::Init between two messages makes the next one count as the first again, which
 * is how the once-per-reset steps are told from the repeated ones. A separate test without the
 * fixture checks the rarity grade of resource type numbers.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <sys/socket.h>

#include <mutex>
#include <string>
#include <vector>

#include "core/DataPool.h"
#include "core/GameMain.h"
#include "core/MsgReader.h"
#include "core/Opcodes.h"
#include "core/ResourceType.h"
#include "core/RoleVo.h"
#include "core/SDKManager.h"
#include "core/UIDataModel.h"
#include "core/localStorage.h"
#include "support/ClientGame.h"
#include "support/LogCapture.h"
#include "support/LoopbackServer.h"
#include "support/WaitUntil.h"

using testsupport::ClientGame;

namespace {

// A full role message with every key the server always sends.
nlohmann::json RoleMessage(int level, const std::string& name = "Ana") {
    // "sfz", "year" and "r" are left out because a message may lack them; tests that need them add
    // them to the copy they get.
    nlohmann::json m = {{"pd", Opcodes::RESPONSE_ROLE_INFO}, {"a", 101}, {"b", "r77"}, {"c", name}, {"e", 50}, {"f", 300},
                        {"g", 1000}, {"h", level}, {"i", 5}, {"platUserName", "plat"}, {"j", 3}, {"k", 2},
                        {"m", 90}, {"o", 4}, {"jjJifen", 0}, {"jjcTime", 5}, {"buyJjcTimes", 0}, {"rongyu", 7},
                        {"youqingdian", 0}, {"ronglian", 11}, {"jiban", 18}, {"xuejing", 19}, {"totalRmb", 0},
                        {"wujingbi", 26}, {"tzSuiPian", 0}, {"shenqiSuiPian", 0}, {"yuanzhengBi", 0}, {"t", 1}};
    return m;
}

class RoleVoTest : public ::testing::Test, public ClientGame {
protected:
    // The login name and server must be in place before the first message is routed, as the
    // expected reports and list entries contain them. Each hook starts its line with its own tag,
    // so one vector can hold all three kinds.
    RoleVoTest() {
        game().loginName = "acct";
        game().serverVo.serverId = 5;
        game().serverVo.serverName = "S5";
        SDKManager& sdk = *SDKManager::Instance();
        sdk.redovEdaSetData = [this](const std::string& roleId, const std::string& roleName, const std::string& level,
                                     const std::string& serverId, const std::string& serverName) {
            reports.push_back("redov " + roleId + " " + roleName + " " + level + " " + serverId + " " + serverName);
        };
        sdk.leWanSetData = [this](const std::string& type, const std::string& serverId, const std::string& serverName,
                                  const std::string& roleId, const std::string& roleName, int level) {
            reports.push_back("lewan " + type + " " + serverId + " " + serverName + " " + roleId + " " + roleName + " " +
                              std::to_string(level));
        };
        sdk.norvelSetData = [this](const std::string& type, const std::string& rolename, const std::string& level,
                                   const std::string& zoneId, const std::string& zoneName, const std::string& balance,
                                   const std::string& roleCTime) {
            reports.push_back("norvel " + type + " " + rolename + " " + level + " " + zoneId + " " + zoneName + " " +
                              balance + " " + roleCTime);
        };
    }
    DataPool& pool() { return *game().dataPool; }
    // UpdateModels takes the message as text, so this goes through parsing as well, unlike the
    // direct vo.Update calls.
    void Route(const nlohmann::json& m) { pool().UpdateModels(m.dump()); }

    std::vector<std::string> reports;
};

TEST_F(RoleVoTest, FullUpdateRules) {
    RoleVo vo;
    vo.init = false; // no reports here
    // The starting values differ from those in the message, so a field that is kept can be told
    // from one that is overwritten.
    vo.guideId = 10;
    vo.gm = 1;
    vo.createTime = 9;
    vo.zhengying = 2;
    vo.sfz = "id";
    nlohmann::json m = RoleMessage(8);
    // 2^40 does not fit 32 bits, and cutting it down would leave 0, so this fails if gold passes
    // through an int on its way.
    m["g"] = int64_t(1) << 40;
    // A null counts like a missing key here: the "id" set above has to survive it.
    m["sfz"] = nullptr;
    m["year"] = 16;
    vo.Update(m);
    EXPECT_EQ(vo.guideId, 10); // "j" 3 is lower
    EXPECT_EQ(vo.gm, 1);
    EXPECT_EQ(vo.createTime, 9);
    EXPECT_EQ(vo.zhengying, 2);
    EXPECT_EQ(vo.sfz, "id");
    EXPECT_EQ(vo.year, 16);
    EXPECT_EQ(vo.gold, int64_t(1) << 40);
    EXPECT_EQ(vo.lastLevel, 8);
    // The guide id can go up but not down: 3 left the stored 10 alone, while 12 replaces it.
    m["j"] = 12;
    m["r"] = 3;
    vo.Update(m);
    EXPECT_EQ(vo.guideId, 12);
    EXPECT_EQ(vo.zhengying, 3);

    // A value too wide for its field, a missing key, a wrong type: the record stays as it was.
    for (auto bad : {std::pair<const char*, nlohmann::json>{"h", int64_t(1) << 31}, {"t", nullptr}, {"c", 5}}) {
        // Gold in this message is 1000 and the level differs from 8, so an update that wrote some
        // fields before throwing would show in the checks below. The value 2^31 is one more than a
        // signed 32-bit field can hold.
        nlohmann::json b = RoleMessage(99);
        // A null in the pair means "remove this key", not "send null".
        if (bad.second.is_null())
            b.erase(bad.first);
        else
            b[bad.first] = bad.second;
        EXPECT_THROW(vo.Update(b), MessageError) << bad.first;
        EXPECT_EQ(vo.level, 8);
        EXPECT_EQ(vo.gold, int64_t(1) << 40);
    }

    // GetResByType is static and reads the pool's record, so the local one has to be copied there
    // first. A number that is no known type gives 0 instead of an error.
    pool().roleVo = vo;
    EXPECT_EQ(RoleVo::GetResByType(ResourceType::DROP_YINGBI), int64_t(1) << 40);
    EXPECT_EQ(RoleVo::GetResByType(ResourceType::DROP_XUEJING), 19);
    EXPECT_EQ(RoleVo::GetResByType(ResourceType::DROP_TILI), 0);
    EXPECT_EQ(RoleVo::GetResByType(999), 0);
}

TEST_F(RoleVoTest, EnterGameOncePerResetLevelUpOnlyOnChange) {
    // The key is the role id from "b" followed by the setting's name, so it has to be stored
    // before the first message arrives.
    localStorage::setItem("r77nowBattleSpeed", "3");
    testsupport::LogCapture log; // no account address: the record request is logged, not sent
    Route(RoleMessage(5));
    // The same message again must add nothing: the enter reports are already out and the level did
    // not change.
    Route(RoleMessage(5));
    // The hooks are called in this order. The first two get the login name in the role id place,
    // and the "lewan" enter line carries a fixed placeholder name where the others have "Ana". The
    // last "norvel" field is the server time in whole seconds, from a clock in milliseconds.
    const std::vector<std::string> enter{"redov acct Ana 5 5 S5", "lewan entergame 5 S5 acct 未命名 5",
                                         "norvel entergame Ana 5 5 S5 300 " +
                                             std::to_string(int32_t(pool().GetServerTime() / 1000))};
    EXPECT_EQ(reports, enter);
    Route(RoleMessage(6));
    // Skips the three enter reports. Going from 5 to 6 calls two of the hooks; the "redov" one
    // stays silent on a level change.
    EXPECT_EQ(std::vector<std::string>(reports.begin() + 3, reports.end()),
              (std::vector<std::string>{"lewan levelup 5 S5 acct Ana 6", "norvel levelup Ana 6 5 S5 300 1"}));
    EXPECT_EQ(pool().uiData->nowBattleSpeed, 3);
    localStorage::setItem("r77nowBattleSpeed", "2"); // read again only after a reset
    Route(RoleMessage(6));
    EXPECT_EQ(pool().uiData->nowBattleSpeed, 3);

    reports.clear();
    // After Init the same level 6 is reported as entering the game, not as a level-up, and the
    // battle speed is read from storage again.
    pool().Init();
    Route(RoleMessage(6));
    ASSERT_EQ(reports.size(), 3u);
    EXPECT_EQ(reports[1], "lewan entergame 5 S5 acct 未命名 6");
    EXPECT_EQ(pool().uiData->nowBattleSpeed, 2);
}

TEST_F(RoleVoTest, RecentServersPutTheCurrentPairFirstAndKeepOtherLogins) {
    // The ordered kind of JSON keeps the keys in the order written and compares them in that
    // order, so the expected entries must list them as the stored ones do.
    auto entry = [](int sid, const char* login, const char* name) {
        return nlohmann::ordered_json{{"serverId", sid}, {"loginName", login}, {"name", name}, {"level", 1}};
    };
    // An entry is identified by server and login together. Server 5 appears twice: the "acct" one
    // is the current pair and gets replaced, the "other" one shares just the server number and has
    // to stay in its place.
    nlohmann::ordered_json stored = {entry(3, "acct", "a3"), entry(5, "acct", "old"), entry(5, "other", "o5"),
                                     entry(7, "acct", "a7")};
    localStorage::setItem(RoleVo::kMyServerKey, stored.dump());
    testsupport::LogCapture log;
    // A name equal to the role id "r77" means the player has not chosen one, and the list then
    // shows a default name instead of the id.
    Route(RoleMessage(9, "r77")); // still called by its id
    nlohmann::ordered_json want = {entry(5, "acct", "新角色"), entry(3, "acct", "a3"), entry(5, "other", "o5"),
                                   entry(7, "acct", "a7")};
    want[0]["level"] = 9;
    EXPECT_EQ(nlohmann::ordered_json::parse(localStorage::getItem(RoleVo::kMyServerKey)), want);

    // Text that breaks off cannot be parsed. The old content is given up, a line is logged, and
    // the new list holds the current pair alone.
    localStorage::setItem(RoleVo::kMyServerKey, "[{\"serverId\":3,");
    pool().Init();
    Route(RoleMessage(9, "Ana"));
    // The extra pair of braces makes this a list with one object; without it the value would be
    // the object itself.
    EXPECT_EQ(nlohmann::ordered_json::parse(localStorage::getItem(RoleVo::kMyServerKey)),
              (nlohmann::ordered_json{{{"serverId", 5}, {"loginName", "acct"}, {"name", "Ana"}, {"level", 9}}}));
    EXPECT_TRUE(log.Contains("myServer1 is not a list; written anew"));
}

TEST_F(RoleVoTest, FirstFullUpdateSendsOneRecordRequest) {
    // The handler below runs on the server's side while the test reads the lines, so both take
    // this lock.
    std::mutex mu;
    std::vector<std::string> lines;
    testsupport::LoopbackServer http([&](int fd) {
        std::string got;
        char buf[2048];
        // A request may arrive in several pieces, so reading goes on until the empty line that
        // ends the headers.
        while (got.find("\r\n\r\n") == std::string::npos) {
            const ssize_t n = ::recv(fd, buf, sizeof buf, 0);
            if (n <= 0) return;
            got.append(buf, size_t(n));
        }
        {
            std::lock_guard lock(mu);
            lines.push_back(got.substr(0, got.find("\r\n")));
        }
        const std::string reply = "HTTP/1.1 200 OK\r\nContent-Length: 2\r\nConnection: close\r\n\r\nok";
        ::send(fd, reply.data(), reply.size(), MSG_NOSIGNAL);
    });
    const std::string base = "http://127.0.0.1:" + std::to_string(http.Port());
    // With an address to send to, the first full update makes a real request, here to the loopback
    // server.
    pool().hooks.getLoginUrl = [&] { return base; };
    game().userName = "user name";
    auto count = [&] {
        std::lock_guard lock(mu);
        return lines.size();
    };
    Route(RoleMessage(4, "r77"));
    Route(RoleMessage(5, "r77")); // not the first: no request
    // Waiting for the first request before going on fixes the order of the recorded lines, and
    // lets the names change without touching a request still on its way.
    ASSERT_TRUE(testsupport::WaitUntil([&] { return count() >= 1; }));
    // Once set, the open id is sent as nickName in place of the user name. Its "&" must become
    // %26, or it would end the parameter early.
    game().openId = "open&id";
    pool().Init();
    Route(RoleMessage(6, "Ana"));
    ASSERT_TRUE(testsupport::WaitUntil([&] { return count() >= 2; }));
    std::lock_guard lock(mu);
    // Comparing the whole list also shows that the level 5 message sent nothing. The first
    // userName is the default name as percent-encoded UTF-8, again because the role's name was its
    // id.
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "GET /JiLu?nickName=user%20name&serverId=5&level=4&userName=%E6%96%B0%E8%A7%92%E8%89%B2 HTTP/1.1",
                         "GET /JiLu?nickName=open%26id&serverId=5&level=6&userName=Ana HTTP/1.1"}));
}

TEST(ResourceTypeTest, RarityGrades) {
    // Numbers without a grade of their own get 1, zero and negative ones included. Type 41 has
    // grade 7 but 141, 241 and 341 have 1, so a type is looked up whole and not by its last two
    // digits.
    const std::vector<std::pair<int, std::vector<int>>> grades{
        {7, {41}},
        {6, {19, 42}},
        {5, {3, 43}},
        {4, {18, 32, 39, 44}},
        {3, {1, 4, 7, 10, 14, 25, 26, 29, 30, 34, 40, 45}},
        {2, {46, 47}},
        {1, {0, -1, 2, 5, 6, 8, 9, 13, 15, 17, 20, 24, 31, 33, 35, 48, 50, 141, 147, 241, 341}},
    };
    for (const auto& [rare, types] : grades)
        for (int t : types) EXPECT_EQ(ResourceType::GetResourceRare(t), rare) << "type " << t;
    // Two names for one value: giving them different numbers stops the build here.
    static_assert(ResourceType::ADD_RENGXING == ResourceType::DROP_TIANFU);
}

} // namespace
