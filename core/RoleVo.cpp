/*
 * Applies role messages to the player's record and passes on what follows from them. Update
 * replaces the record first, then calls the age hook, the SDK reports and, on the first message,
 * SaveMyServer, so all of these see the new values. The flag init and lastLevel carry state from
 * one message to the next and decide whether entry, a level change or nothing is reported. Server
 * and login come from GameMain, while the hooks and server time come from DataPool; either root
 * may be absent, and defaults then stand in.
 */
#include "core/RoleVo.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "core/DataPool.h"
#include "core/GameMain.h"
#include "core/MsgReader.h"
#include "core/SDKManager.h"
#include "core/localStorage.h"
#include "platform/json/JsonWriter.h"
#include "platform/net/HttpClient.h"
#include "platform/runtime/Log.h"

namespace {
// May be null; the three helpers below then give 0 or empty text, so their callers need no check
// of their own.
const GameMain* Root() { return GameMain::instance; }

int ServerId() { return Root() ? Root()->serverVo.serverId : 0; }
std::string ServerName() { return Root() ? Root()->serverVo.serverName : std::string(); }
std::string LoginName() { return Root() ? Root()->loginName : std::string(); }

// Whether a stored entry of the recent-server list names this server and login.
bool SamePair(const nlohmann::ordered_json& entry, int serverId, const std::string& loginName) {
    if (!entry.is_object()) return false;
    const auto sid = entry.find("serverId");
    const auto login = entry.find("loginName");
    // Each type test comes before its read, because get_ref throws on a value of another type. The
    // id is compared in 64 bits, so a stored 4294967297 is not cut down to match server 1.
    return sid != entry.end() && sid->is_number_integer() && sid->get<int64_t>() == serverId &&
           login != entry.end() && login->is_string() && login->get_ref<const std::string&>() == loginName;
}
} // namespace

// Reads everything into a copy, so a read that throws leaves the live record as it was. Fields the
// message does not carry, such as vip, the city names, init and lastLevel, survive through that
// copy.
void RoleVo::Update(const nlohmann::json& obj) {
    const MsgReader r(obj);
    RoleVo n = *this;
    n.templateId = r.Int32("a");
    n.roleId = r.String("b");
    n.roleName = r.String("c");
    n.tili = r.Int32("e");
    n.rmb = r.Int32("f");
    n.gold = r.Int64("g");
    n.level = r.Int32("h");
    n.exp = r.Int32("i");
    n.platUserId = r.String("platUserName");
    // The tutorial step never goes back through this message.
    n.guideId = std::max(n.guideId, r.Int32("j"));
    n.openLevel = r.Int32("k");
    n.nextExp = r.Int32("m");
    n.laxiangbi = r.Int32("o");
    // An optional key that yields no value leaves the field as it stood, here and in the similar
    // reads below.
    if (auto gm = r.OptInt32("p")) n.gm = *gm;
    n.jjJifen = r.Int32("jjJifen");
    n.jjcTime = r.Int32("jjcTime");
    n.buyJjcTimes = r.Int32("buyJjcTimes");
    n.rongyu = r.Int32("rongyu");
    n.youqingdian = r.Int32("youqingdian");
    n.ronglian = r.Int32("ronglian");
    n.jiban = r.Int32("jiban");
    n.xuejing = r.Int32("xuejing");
    n.totalRmb = r.Int32("totalRmb");
    n.wujingbi = r.Int32("wujingbi");
    n.tzSuiPian = r.Int32("tzSuiPian");
    n.shenqiSuiPian = r.Int32("shenqiSuiPian");
    n.yuanzhengBi = r.Int32("yuanzhengBi");
    if (auto q = r.OptInt64("q")) n.createTime = *q;
    if (auto camp = r.OptInt32("r")) n.zhengying = *camp;
    n.kaifuTime = r.Int64("t");
    if (auto v = r.OptString("sfz")) n.sfz = *v;
    if (auto v = r.OptString("sfzName")) n.sfzName = *v;
    const std::optional<int32_t> age = r.OptInt32("year");
    if (age) n.year = *age;
    if (auto v = r.OptInt64("onlineTime")) n.onlineTime = *v;
    *this = std::move(n);

    DataPool* pool = DataPool::instance;
    // Runs only when this message carried an age; the stored year alone does not trigger it.
    if (age && pool && pool->hooks.fangChenMiSetAge) pool->hooks.fangChenMiSetAge(*age);

    SDKManager* sdk = SDKManager::Instance();
    const std::string serverId = std::to_string(ServerId());
    const std::string serverName = ServerName();
    const std::string levelText = std::to_string(level);
    // The first message counts as entry into the game, whatever its level. Later ones report only
    // a changed level: with lastLevel 11, a message with level 12 sends "levelup", and a second
    // one with 12 sends nothing.
    if (init) {
        if (sdk) {
            sdk->RedovEdaSetData(LoginName(), roleName, levelText, serverId, serverName);
            sdk->LeWanSetData("entergame", serverId, serverName, LoginName(), "未命名", level);
            const int64_t now = pool ? pool->GetServerTime() : 0;
            sdk->NorvelSetData("entergame", roleName, levelText, serverId, serverName, std::to_string(rmb),
                               std::to_string(int32_t(now / 1000)));
        }
        SaveMyServer();
        init = false;
    } else if (level != lastLevel && sdk) {
        sdk->LeWanSetData("levelup", serverId, serverName, LoginName(), roleName, level);
        sdk->NorvelSetData("levelup", roleName, levelText, serverId, serverName, std::to_string(rmb), "1");
    }
    // Updated even without an SDK, so a level change that went unreported is not reported later.
    lastLevel = level;
    lastName = roleName;
}

// Both names are read before either is stored, so a throw on the second cannot leave a mixed pair.
void RoleVo::UpdateCitySet(const nlohmann::json& obj) {
    const MsgReader r(obj);
    std::string name1 = r.String("name1");
    std::string name2 = r.String("name2");
    cityName1 = std::move(name1);
    cityName2 = std::move(name2);
}

// Static: it reads the pool's record, not the caller's object. The result 0 can mean no pool, an
// unknown type or an empty balance.
int64_t RoleVo::GetResByType(int type) {
    const DataPool* pool = DataPool::instance;
    if (!pool) return 0;
    const RoleVo& vo = pool->roleVo;
    switch (type) {
    case 1: return vo.gold;
    case 3: return vo.rmb;
    case 4: return vo.rongyu;
    case 10: return vo.ronglian;
    case 18: return vo.jiban;
    case 19: return vo.xuejing;
    case 26: return vo.wujingbi;
    case 30: return vo.laxiangbi;
    default: return 0;
    }
}

std::string RoleVo::ShownName() const { return roleName == roleId ? kNewRoleName : roleName; }

// Rebuilds the list with the current pair in front and the other entries behind it in their old
// order. With servers 1, 2, 3 stored for one login, entering 2 gives 2, 1, 3.
void RoleVo::SaveMyServer() {
    const int serverId = ServerId();
    const std::string loginName = LoginName();
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    nlohmann::ordered_json first = nlohmann::ordered_json::object();
    first["serverId"] = serverId;
    first["loginName"] = loginName;
    first["name"] = ShownName();
    first["level"] = level;
    list.push_back(std::move(first));

    const std::string stored = localStorage::getItem(kMyServerKey);
    if (!stored.empty()) {
        // With exceptions turned off, broken text gives a discarded value; the list then holds
        // just the new entry and overwrites what was stored.
        auto old = nlohmann::ordered_json::parse(stored, nullptr, false);
        if (old.is_discarded() || !old.is_array()) {
            plat::Log::Error(std::string(kMyServerKey) + " is not a list; written anew");
        } else {
            // Entries that are not objects never match, so they are carried over unchanged.
            for (auto& entry : old)
                if (!SamePair(entry, serverId, loginName)) list.push_back(std::move(entry));
        }
    }
    // Stored before the address check, so the local list is kept up to date even when no request
    // can be sent.
    localStorage::setItem(kMyServerKey, plat::JsonWriter::Write(list));

    DataPool* pool = DataPool::instance;
    const std::string base = pool && pool->hooks.getLoginUrl ? pool->hooks.getLoginUrl() : std::string();
    if (base.empty()) {
        plat::Log::Error("No account server address; role record not sent");
        return;
    }
    const GameMain* root = Root();
    // openId takes precedence; userName serves only when openId is empty.
    const std::string account = !root ? std::string() : !root->openId.empty() ? root->openId : root->userName;
    plat::HttpClient::Instance().Fire(base + "/JiLu?nickName=" + plat::HttpClient::UrlEncode(account) +
                                      "&serverId=" + std::to_string(serverId) + "&level=" + std::to_string(level) +
                                      "&userName=" + plat::HttpClient::UrlEncode(ShownName()));
}
