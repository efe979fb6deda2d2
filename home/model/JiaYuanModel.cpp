/*
 * Keeps one home's state and answers lookups on it. Update reads a message into a copy, joins the
 * parallel lists into records and only then replaces the model. The first successful Update also
 * restores the announced diary entries from local storage, which WriteReadLog stores as times. Own
 * and Visited hand out the two models that DataPool owns.
 */
#include "home/model/JiaYuanModel.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "core/DataPool.h"
#include "core/GameMain.h"
#include "core/MsgReader.h"
#include "core/localStorage.h"
#include "home/model/HomeMsg.h"
#include "platform/json/JsonGet.h"
#include "platform/json/JsonParse.h"
#include "platform/runtime/Log.h"

void JiaYuanModel::Update(const nlohmann::json& message) {
    if (!message.is_object()) throw MessageError("not an object");
    const MsgReader r(message);
    // Starting from a copy keeps what the message does not carry: readLogList, ifInitRead, and the
    // values of D and E when those are absent.
    JiaYuanModel next = *this;
    next.roleId = r.String("roleId");
    next.roleName = r.String("roleName");
    next.jieIndex = r.Int32("a");
    next.quIndex = r.Int32("b");
    next.pos = r.Int32("c");
    next.homeLevel = r.Int32("d");
    next.canUseExp = r.Int32("e");
    next.nongtianLevels = HomeMsg::Ints(message, "f");
    next.ntRewards = HomeMsg::Strings(message, "g");
    next.ntEndTimes = HomeMsg::Longs(message, "h");
    next.flashNtTime = r.Int32("i");
    next.feiqiuLevel = r.Int32("j");
    next.feiqiuHp = r.Int32("k");
    const nlohmann::json* figure = plat::GetObject(message, "l");
    if (!figure) MsgReader::Fail("l", "an object");
    // The figure's keys reuse letters of the message itself, such as "a" and "b", so they must be
    // read through f and not r.
    const MsgReader f(*figure);
    next.feiqiuRoleName = f.String("a");
    next.feiqiuRoleTemplateId = f.Int32("b");
    next.feiqiuRoleZhuanShen = f.Int32("c");
    next.feiqiuRoleLevel = f.Int32("d");
    next.feiqiuRoleId = f.String("e");
    next.chongwuLevel = r.Int32("m");
    next.chongwuExp = r.Int32("n");
    next.chongwuTime = r.Int32("o");
    next.chongwuReward = r.String("p");
    next.chongwuName = r.String("q");
    next.nameTime = r.Int32("r");
    next.chongwuEndTime = r.Int64("s");
    next.jiajus = HomeMsg::Ints(message, "t");
    next.useJiaJus = HomeMsg::Ints(message, "u");
    next.hbList = HomeMsg::Records<HuoBanVo>(message, "v");
    next.quName = r.String("w");
    next.logList = HomeMsg::Records<LogVo>(message, "x");
    next.zanNum = r.Int32("y");
    next.todayDianZanRoles = HomeMsg::Strings(message, "z");
    // An absent list becomes empty and does not keep its last content. If u holds 3 ids but A, B
    // and C are absent, the shortest length is 0: no pieces are built and the difference is
    // logged.
    next.useJiaJuX = HomeMsg::OptInts(message, "A");
    next.useJiaJuY = HomeMsg::OptInts(message, "B");
    next.useJiaJuR = HomeMsg::OptInts(message, "C");
    // Unlike the optional lists, an absent number leaves the last value standing.
    if (auto v = r.OptInt32("D")) next.feiqiuTime = *v;
    if (auto v = r.OptInt32("E")) next.kuozhan = *v;
    next.beUseRoleNames = HomeMsg::OptStrings(message, "F");
    next.beUseItemIds = HomeMsg::OptInts(message, "G");
    next.beUseItemX = HomeMsg::OptInts(message, "H");
    next.beUseItemY = HomeMsg::OptInts(message, "I");
    next.beUseItemR = HomeMsg::OptInts(message, "J");
    next.beUseItemTime = HomeMsg::OptLongs(message, "K");

    // The server sends the parallel lists of equal length; a short one cuts the records there,
    // so a piece is never built from another piece's coordinates.
    next.useJiaJuList.clear();
    const size_t pieces = HomeMsg::Shortest("pd 1116 placed pieces (u, A, B, C)",
                                            {next.useJiaJus.size(), next.useJiaJuX.size(), next.useJiaJuY.size(), next.useJiaJuR.size()});
    next.useJiaJuList.reserve(pieces);
    for (size_t i = 0; i < pieces; ++i)
        next.useJiaJuList.emplace_back(next.useJiaJus[i], next.useJiaJuX[i], next.useJiaJuY[i], next.useJiaJuR[i]);
    // The copy still carries the records of the last message, so they are cleared before new ones
    // are appended.
    next.useItemList.clear();
    const size_t items = HomeMsg::Shortest(
        "pd 1116 visitor items (F to K)", {next.beUseRoleNames.size(), next.beUseItemIds.size(), next.beUseItemX.size(),
                                           next.beUseItemY.size(), next.beUseItemR.size(), next.beUseItemTime.size()});
    next.useItemList.reserve(items);
    for (size_t i = 0; i < items; ++i)
        next.useItemList.emplace_back(next.beUseRoleNames[i], next.beUseItemTime[i], next.beUseItemIds[i], next.beUseItemX[i],
                                      next.beUseItemY[i], next.beUseItemR[i]);
    *this = std::move(next);
    // Must follow the assignment, because InitReadLog matches the stored times against the new
    // logList. It runs once per model, even if the stored text proves unusable; after that the
    // list in memory counts.
    if (!ifInitRead) {
        InitReadLog();
        ifInitRead = true;
    }
}

// Server 3 and login "abc" give "3abcjiayuanReadLog"; without GameMain the key is
// "0jiayuanReadLog".
std::string JiaYuanModel::ReadLogKey() {
    const GameMain* gm = GameMain::instance;
    const int serverId = gm ? gm->serverVo.serverId : 0;
    return std::to_string(serverId) + (gm ? gm->loginName : std::string()) + "jiayuanReadLog";
}

// Keeps "nothing stored" (an empty list) apart from "unusable" (nullopt), which InitReadLog logs.
// A single element that is not an integer rejects the whole text.
std::optional<std::vector<int64_t>> JiaYuanModel::ParseReadLog(const std::string& stored) {
    std::vector<int64_t> times;
    if (stored.empty() || stored == "null") return times;
    const std::optional<nlohmann::json> parsed = plat::JsonParse(stored);
    if (!parsed || !parsed->is_array()) return std::nullopt;
    for (const nlohmann::json& e : *parsed) {
        int64_t t = 0;
        if (!plat::AsInt64(e, t)) return std::nullopt;
        times.push_back(t);
    }
    return times;
}

void JiaYuanModel::InitReadLog() {
    readLogList.clear();
    const std::optional<std::vector<int64_t>> times = ParseReadLog(localStorage::getItem(ReadLogKey()));
    if (!times) {
        plat::Log::Error("JiaYuanModel: the stored read list is not a list of times; nothing restored");
        return;
    }
    // Times whose entry has left the diary are dropped. Stored [5, 9] against diary times 9 and 12
    // restores only entry 9, and the next WriteReadLog no longer stores 5.
    for (int64_t t : *times) {
        auto it = std::find_if(logList.begin(), logList.end(), [t](const LogVo& l) { return l.time == t; });
        if (it != logList.end()) readLogList.push_back(*it);
    }
}

// Only the times are stored; InitReadLog gets the full entries back from the diary.
void JiaYuanModel::WriteReadLog() const {
    nlohmann::json times = nlohmann::json::array();
    for (const LogVo& l : readLogList) times.push_back(l.time);
    localStorage::setItem(ReadLogKey(), times.dump());
}

// Returns copies, which stay valid after an Update, unlike the pointer from GetHuoBanVoByIndex.
std::vector<HuoBanVo> JiaYuanModel::GetHuoBanByType(int32_t type) const {
    std::vector<HuoBanVo> out;
    for (const HuoBanVo& h : hbList)
        if (h.buildType == type) out.push_back(h);
    return out;
}

const HuoBanVo* JiaYuanModel::GetHuoBanVoByIndex(int32_t type, int32_t index) const {
    int32_t seen = 0;
    for (const HuoBanVo& h : hbList) {
        if (h.buildType != type) continue;
        // A field is matched by its number in param, other kinds by counting. With kinds 1, 2, 1
        // in hbList, type 1 and index 2 give the third entry. Counting starts at 1, so index 0
        // finds nothing for those kinds.
        if (type == HuoBanVo::kNongTian ? h.param == index : ++seen == index) return &h;
    }
    return nullptr;
}

int32_t JiaYuanModel::GetHeroByIndex(int32_t type, int32_t index) const {
    const HuoBanVo* h = GetHuoBanVoByIndex(type, index);
    return h ? h->hbIndex : -1;
}

std::vector<JiaJuVo> JiaYuanModel::GetUsedJiaJuVosByType(int32_t type) const { return JiaJuVo::OfType(useJiaJuList, type); }

// With jiajus 7, 3, 7 the id 7 gives {7, 7}, so the length is 2; an id not owned gives an empty
// list.
std::vector<int32_t> JiaYuanModel::GetJiaJusById(int32_t id) const {
    return std::vector<int32_t>(size_t(std::count(jiajus.begin(), jiajus.end(), id)), id);
}

// Counts the raw ids and not useJiaJuList, so a piece cut for lack of coordinates still counts as
// used.
std::vector<int32_t> JiaYuanModel::GetUsedJiaJusById(int32_t id) const {
    return std::vector<int32_t>(size_t(std::count(useJiaJus.begin(), useJiaJus.end(), id)), id);
}

// An entry is recognised by its time alone, the same key the stored list uses.
bool JiaYuanModel::IsRead(int64_t time) const {
    return std::any_of(readLogList.begin(), readLogList.end(), [time](const LogVo& l) { return l.time == time; });
}

// Null both without a DataPool and before it has an own home. The pool keeps ownership, so callers
// must not delete the result.
JiaYuanModel* JiaYuanModel::Own() {
    DataPool* pool = DataPool::instance;
    return pool && pool->jiaYuanModel ? pool->jiaYuanModel.get() : nullptr;
}

JiaYuanModel* JiaYuanModel::Visited() {
    DataPool* pool = DataPool::instance;
    return pool && pool->fJiaYuanModel ? pool->fJiaYuanModel.get() : nullptr;
}
