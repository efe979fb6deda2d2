/*
 * Turns the two maze messages into the run and roster state that the screens read. UpdateYuanZheng
 * merges lines into evtList by line number, while UpdateBuZhen replaces the whole roster and then
 * checks the line-up against it. Both read the top-level keys into locals and assign afterwards,
 * since a failed read throws. Bad lines, events and effects are logged and dropped singly, whereas
 * one bad value in a roster list fails the whole message.
 */
#include "expedition/maze/YuanZhengModel.h"

#include <nlohmann/json.hpp>

#include <optional>

#include "core/MsgReader.h"
#include "core/Opcodes.h"
#include "platform/json/JsonGet.h"
#include "platform/runtime/Log.h"

namespace {

void Skip(int pd, const std::string& what, const nlohmann::json& e) {
    plat::Log::Error("pd " + std::to_string(pd) + ": " + what + " that does not read skipped: " + e.dump());
}

// One value that is not an int32 fails the whole list, with the values before it already in out,
// so a caller must discard out on false.
bool IntList(const nlohmann::json& e, const char* key, std::vector<int32_t>& out) {
    const nlohmann::json* list = plat::GetArray(e, key);
    if (!list) return false;
    out.clear();
    for (const nlohmann::json& v : *list) {
        int32_t n = 0;
        if (!plat::AsInt32(v, n)) return false;
        out.push_back(n);
    }
    return true;
}

// The reference points into msg, so msg must outlive it. Fail throws, so a null pointer is never
// dereferenced.
const nlohmann::json& Array(const nlohmann::json& msg, const char* key) {
    const nlohmann::json* a = plat::GetArray(msg, key);
    if (!a) MsgReader::Fail(key, "a list");
    return *a;
}

// All twelve keys are required: an event that lacks even one answer text is dropped whole.
std::optional<YuanZhengEventVo> ReadEvent(const nlohmann::json& e) {
    YuanZhengEventVo v;
    if (!e.is_object()) return std::nullopt;
    const bool ok = plat::GetInt32(e, "a", v.evtId) && plat::GetInt32(e, "b", v.pos) && plat::GetString(e, "c", v.content) &&
                    plat::GetString(e, "d", v.answer1) && plat::GetString(e, "e", v.answer2) &&
                    plat::GetString(e, "f", v.answer3) && plat::GetInt32(e, "g", v.param) && plat::GetString(e, "h", v.name) &&
                    plat::GetInt32(e, "i", v.zhanli) && IntList(e, "templateIds", v.templateIds) && IntList(e, "hps", v.hps) &&
                    IntList(e, "params", v.paramss);
    if (!ok) return std::nullopt;
    return v;
}

// A line object read whole, or none when its own keys do not read (a bad event inside is
// dropped alone).
std::optional<YuanZhengLineVo> ReadLine(const nlohmann::json& e) {
    YuanZhengLineVo v;
    const nlohmann::json* events = e.is_object() ? plat::GetArray(e, "evtList") : nullptr;
    if (!events || !plat::GetInt32(e, "a", v.line) || !plat::GetInt32(e, "b", v.selectPos) || !plat::GetBool(e, "c", v.over))
        return std::nullopt;
    for (const nlohmann::json& ev : *events) {
        if (auto read = ReadEvent(ev)) {
            // The cap counts events that read, so six events with one bad among them still give
            // five and no cut.
            if (v.evtList.size() == YuanZhengModel::kMaxEvents) {
                plat::Log::Error("pd 1106: line " + std::to_string(v.line) + " holds more than five events; the rest not drawn");
                break;
            }
            v.evtList.push_back(std::move(*read));
        } else {
            Skip(Opcodes::RESPONSE_YUANZHENG, "an event", ev);
        }
    }
    return v;
}

} // namespace

// Matches the event's own pos rather than its place in evtList, which shifts when a bad event is
// dropped. On duplicates the first wins. The pointer lasts only until the line is next
// overwritten.
const YuanZhengEventVo* YuanZhengLineVo::GetEvent(int32_t pos) const {
    for (const YuanZhengEventVo& e : evtList)
        if (e.pos == pos) return &e;
    return nullptr;
}

void YuanZhengModel::UpdateYuanZheng(const nlohmann::json& msg) {
    // Every top-level key is read before anything changes, so a message that does not read
    // leaves the run as it was.
    const MsgReader r(msg);
    const int32_t a = r.Int32("a"), b = r.Int32("b"), c = r.Int32("c"), d = r.Int32("d");
    const bool e = r.Bool("e");
    const int32_t f = r.Int32("f");
    const nlohmann::json& lines = Array(msg, "lineMaps");
    const int32_t g = r.Int32("g");
    const nlohmann::json& effects = Array(msg, "eftMaps");
    const int32_t h = r.Int32("h");

    nowLine = a;
    resetBattleTime = b;
    times = c;
    step = d;
    start = e;
    selectNow = f;
    for (const nlohmann::json& l : lines) {
        std::optional<YuanZhengLineVo> read = ReadLine(l);
        if (!read) {
            Skip(Opcodes::RESPONSE_YUANZHENG, "a line", l);
            continue;
        }
        // Lines arriving as 3, 4 and then 3 again leave two entries, the later 3 written over
        // place 0. The object behind the pointer is assigned, not exchanged, so whoever holds it
        // sees the new contents.
        auto at = lineAt_.find(read->line);
        if (at == lineAt_.end()) {
            // The size is taken before the push_back, so it is the place the new line is about to
            // get.
            at = lineAt_.emplace(read->line, evtList.size()).first;
            evtList.push_back(std::make_shared<YuanZhengLineVo>());
        }
        *evtList[at->second] = std::move(*read);
    }
    hadStep = g;
    // Unlike lines, effects are not merged: one that the message omits is gone from the run.
    std::vector<YuanZhengEftVo> next;
    for (const nlohmann::json& x : effects) {
        YuanZhengEftVo v;
        if (x.is_object() && plat::GetInt32(x, "a", v.eftId) && plat::GetInt32(x, "b", v.canBuShu) && plat::GetInt32(x, "c", v.num))
            next.push_back(v);
        else
            Skip(Opcodes::RESPONSE_YUANZHENG, "an effect", x);
    }
    eftList = std::move(next);
    battleNum = h;
}

void YuanZhengModel::UpdateBuZhen(const nlohmann::json& msg) {
    static const char* kKeys[] = {"a", "b", "c", "d", "e", "f", "g", "h"};
    // Entry i belongs to kKeys[i]. Entry 6 (g) is the line-up, which needs checking first and so
    // is passed over in the moves below.
    std::vector<int32_t> lists[8];
    for (int i = 0; i < 8; ++i)
        if (!IntList(msg, kKeys[i], lists[i])) MsgReader::Fail(kKeys[i], "a list of integers");
    const int32_t zl = MsgReader(msg).Int32("zl");

    heroIndexs = std::move(lists[0]);
    templateIds = std::move(lists[1]);
    zhanlis = std::move(lists[2]);
    hps = std::move(lists[3]);
    hp1s = std::move(lists[4]);
    hp2s = std::move(lists[5]);
    levels = std::move(lists[7]);
    // Short lists are kept as they came: with 18 heroes and 17 hps, At reads 0 for the last hero's
    // hp.
    for (const auto* l : {&templateIds, &zhanlis, &hps, &hp1s, &hp2s, &levels})
        if (l->size() != heroIndexs.size()) {
            plat::Log::Error("pd 1107: roster lists of unequal length; missing places read 0");
            break;
        }
    std::vector<int32_t>& z = lists[6];
    if (z.size() != 6) plat::Log::Error("pd 1107: a line-up of " + std::to_string(z.size()) + " slots read as six");
    // Five values gain a 0 and a seventh is cut, so zhenrong keeps its six slots.
    z.resize(6, 0);
    // This must follow the move into heroIndexs, because RosterPlace searches the member: against
    // the old roster, newly chosen heroes would be cleared from the line-up.
    for (int32_t& index : z)
        if (index != 0 && RosterPlace(index) < 0) {
            plat::Log::Error("pd 1107: line-up hero " + std::to_string(index) + " is not in the roster; slot left empty");
            index = 0;
        }
    zhenrong = std::move(z);
    zhanli = zl;
}

const YuanZhengLineVo* YuanZhengModel::GetLine(int32_t line) const {
    auto it = lineAt_.find(line);
    return it == lineAt_.end() ? nullptr : evtList[it->second].get();
}

const YuanZhengEftVo* YuanZhengModel::GetEft(int32_t eftId) const {
    for (const YuanZhengEftVo& e : eftList)
        if (e.eftId == eftId) return &e;
    return nullptr;
}

int YuanZhengModel::RosterPlace(int32_t heroIndex) const {
    // 0 marks an empty slot, so it is not matched even if the roster list itself holds a 0.
    if (heroIndex == 0) return -1;
    for (size_t i = 0; i < heroIndexs.size(); ++i)
        if (heroIndexs[i] == heroIndex) return int(i);
    return -1;
}

// A negative place reads 0 as well, so the -1 of RosterPlace can be passed straight in, as HpOf
// does.
int32_t YuanZhengModel::At(const std::vector<int32_t>& list, int place) {
    return place >= 0 && size_t(place) < list.size() ? list[size_t(place)] : 0;
}
