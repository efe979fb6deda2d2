/*
 * Copies the server's role data into the record and then announces the change. Tables pair each
 * one-letter key with a member pointer, and one loop per type passes them to the tolerant JSON
 * reads, so absent or bad keys leave their fields alone.
 */
#include "minigame/data/FeiJiRoleVo.h"

#include <nlohmann/json.hpp>

#include <utility>

#include "core/EventCenter.h"
#include "core/GameEventTypeDefine.h"
#include "minigame/data/FeiJiJson.h"

void FeiJiRoleVo::Update(const nlohmann::json& d) {
    using R = FeiJiRoleVo;
    // A further key of a type handled here needs only a new pair in its table.
    static constexpr std::pair<const char*, int32_t R::*> kInts[] = {
        {"a", &R::gold},       {"b", &R::chengjiu},    {"c", &R::lv_ranyou},  {"d", &R::lv_dongli},
        {"e", &R::lv_jiasu},   {"g", &R::qiandaoDay},  {"j", &R::zhuanshen},  {"k", &R::maxDistance},
        {"o", &R::nowPiFu},    {"r", &R::yaoqingNum},  {"t", &R::goldAddPercent}, {"u", &R::speedAddPercent}};
    static constexpr std::pair<const char*, bool R::*> kBools[] = {{"f", &R::levelUpFree}, {"i", &R::qiandaoGet}};
    static constexpr std::pair<const char*, std::vector<int32_t> R::*> kLists[] = {
        {"p", &R::pifuList}, {"q", &R::boxList}, {"s", &R::yaoqingList}};
    constexpr std::string_view w = "roleData";
    for (const auto& [key, field] : kInts) FeiJiJson::Int(d, key, this->*field, w);
    for (const auto& [key, field] : kBools) FeiJiJson::Bool(d, key, this->*field, w);
    for (const auto& [key, field] : kLists) FeiJiJson::IntList(d, key, this->*field, w);
    FeiJiJson::Int64(d, "l", lastGetOffLineTime, w);
    qiandaoWeek = 1; // the server's "h" is not read
    // Raised last so that listeners see the whole record updated, and raised even if no value
    // changed. The parameter holds a raw pointer to this record, not a copy.
    if (EventCenter::instance) EventCenter::instance->CallEvent(GameEventTypeDefine::FeiJiUpdateRole, EventParam(this));
}

int32_t FeiJiRoleVo::Level(int32_t part) const {
    switch (part) {
    case 1: return lv_ranyou;
    case 2: return lv_dongli;
    case 3: return lv_jiasu;
    default: return 0;
    }
}
