/*
 * Keeps the line-ups of the latest accepted push and answers which heroes stand where. Update
 * fills three views of the same data: the main slots, the line-ups by id and a flat list of placed
 * heroes. GetHeroPos searches what GetZhenRong returns, which in turn turns a system id into a
 * line-up id and looks it up.
 */
#include "hero/model/HeroLineUpsStandIn.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "core/MsgReader.h"
#include "platform/json/JsonGet.h"

namespace {

// The ids of the main-line line-ups.
constexpr int32_t kZhuXianIndexes[] = {0, 6, 11, 12, 13, 14, 15, 16};

std::vector<int32_t> ReadPoses(const nlohmann::json& o, const char* key) {
    const nlohmann::json* list = plat::GetArray(o, key);
    if (!list) throw MessageError(std::string("field \"") + key + "\" missing or not a list");
    std::vector<int32_t> out;
    out.reserve(list->size());
    for (const nlohmann::json& v : *list) {
        int32_t i = 0;
        if (!plat::AsInt32(v, i)) MsgReader::Fail(key, "a list of 32-bit integers");
        out.push_back(i);
    }
    return out;
}

} // namespace

HeroLineUpsStandIn& HeroLineUpsStandIn::Instance() {
    static HeroLineUpsStandIn standIn;
    return standIn;
}

// Restores the defaults: line-up ids 0 and 6, six empty slots and no saved line-ups. The static
// `current` pointer is not touched.
void HeroLineUpsStandIn::Reset() { *this = HeroLineUpsStandIn(); }

void HeroLineUpsStandIn::Update(const nlohmann::json& msg) {
    // Read everything first: a rejected push leaves the line-ups as they were.
    const MsgReader r(msg);
    // Starting from a copy lets a push without "b" keep the former fuBenIndex and wuJinIndex.
    HeroLineUpsStandIn next = *this;
    if (r.Has("b")) {
        next.fuBenIndex = r.Int32("b");
        r.String("a"); // the main line-up's name, which the hero model never shows
        next.wuJinIndex = r.Int32("c");
    }
    next.poses = ReadPoses(msg, "buzhen");
    next.allIndex.clear();
    next.buzhens.clear();
    // Zero marks an empty slot. Repeats stay: main slots {7,0,9} and a saved {7} give {7,9,7}.
    for (int32_t i : next.poses)
        if (i != 0) next.allIndex.push_back(i);
    // The main line-up is stored first under id 0, so a lookup of 0 finds it before any pushed
    // entry with that id.
    next.buzhens.push_back({0, "", next.poses});
    const nlohmann::json* arys = plat::GetArray(msg, "arys");
    if (!arys) throw MessageError("field \"arys\" missing or not a list");
    for (const nlohmann::json& o : *arys) {
        const MsgReader a(o);
        LineUp l;
        l.id = a.Int32("id");
        l.name = a.OptString("a").value_or("");
        l.poses = ReadPoses(o, "poses");
        for (int32_t i : l.poses)
            if (i != 0) next.allIndex.push_back(i);
        next.buzhens.push_back(std::move(l));
    }
    *this = std::move(next);
}

// Systems 0 and 6 have a selectable line-up; any other system id is itself the line-up id.
int HeroLineUpsStandIn::SysIndex(int sysId) const {
    if (sysId == 0) return fuBenIndex;
    if (sysId == 6) return wuJinIndex;
    return sysId;
}

std::vector<int32_t> HeroLineUpsStandIn::GetIndexZhenRong(int buzhenIndex) const {
    for (const LineUp& l : buzhens)
        if (l.id == buzhenIndex) return l.poses;
    return poses;
}

std::vector<int32_t> HeroLineUpsStandIn::GetZhenRong(int sysId) const {
    if (sysId == -1) return allIndex;
    return GetIndexZhenRong(SysIndex(sysId));
}

// The result is an offset into the list: with slots {0,5,8}, hero 8 is at 2. For sysId -1 the list
// has its empty slots removed, so the offset is no slot number.
int HeroLineUpsStandIn::GetHeroPos(int32_t heroIndex, int sysId) const {
    const std::vector<int32_t> list = GetZhenRong(sysId);
    const auto it = std::find(list.begin(), list.end(), heroIndex);
    return it == list.end() ? -1 : int(it - list.begin());
}

// Heroes come in the order first met; one standing in line-ups 0 and 6 is listed once.
std::vector<int32_t> HeroLineUpsStandIn::GetZhuXianHeros() const {
    std::vector<int32_t> out;
    for (const LineUp& l : buzhens) {
        if (std::find(std::begin(kZhuXianIndexes), std::end(kZhuXianIndexes), l.id) == std::end(kZhuXianIndexes))
            continue;
        for (int32_t i : l.poses)
            if (i != 0 && std::find(out.begin(), out.end(), i) == out.end()) out.push_back(i);
    }
    return out;
}
