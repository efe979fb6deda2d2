/*
 * Holds the arena state by merging messages into it. The race and line-up readers overwrite single
 * fields, while UpdateBiWu merges the round arrays bout by bout, and the lookups then search those
 * rounds by index. Bouts are updated in place, so pointers handed out by GetBiWuVo follow later
 * merges until an operate of 1 starts new records. xueZhanType should be set before a bracket
 * message is read, because the pd written to the log depends on it.
 */
#include "pvp/arena/model/XueZhanModel.h"

#include <nlohmann/json.hpp>

#include "platform/json/JsonGet.h"
#include "pvp/arena/model/XueZhanBiWuPacket.h"
#include "pvp/arena/model/XueZhanEmailPacket.h"
#include "pvp/arena/model/XueZhanQuanMingPacket.h"
#include "pvp/arena/model/XueZhanRead.h"
#include "ui/widgets/ScreenKit.h"

// The final starts as an empty record rather than null, because UpdateBiWu fills it without
// testing the pointer.
XueZhanModel::XueZhanModel() : biwu2(std::make_shared<XueZhanBiWuVo>()) {}

void XueZhanModel::Update(const nlohmann::json& msg) {
    const XueZhanRead r{msg, kPd};
    r.Int("jifen", jifen);
    r.Int("winTime", winTime);
    r.Int("loseTime", loseTime);
    r.Int("battleTime", battleTime);
    r.Int("linkWinTime", linkWinTime);
    r.Flag("todayReward", todayReward);
    r.Int("todayAttackTimes", todayAttackTimes);
    r.Int("saijiBattle", saijiBattle);
    r.Int("nowState", nowState);
}

void XueZhanModel::UpdateBuZhen(const nlohmann::json& msg) {
    const XueZhanRead r{msg, kPdBuZhen};
    r.Ints("zhenrong", zhenrong);
    r.Ints("qianpai", qianpai);
    r.Ints("houpai", houpai);
    r.Int("zhenrongZl", zhenrongZl);
    r.Int("qianpaiZl", qianpaiZl);
    r.Int("houpaiZl", houpaiZl);
}

void XueZhanModel::Merge(const nlohmann::json& msg, const char* key, Bouts& into) {
    const XueZhanRead r{msg, Pd()};
    const nlohmann::json* elements = r.Array(key);
    if (!elements) return;
    for (const nlohmann::json& e : *elements) {
        int32_t i = 0;
        if (!plat::GetInt32(e, "i", i)) {
            r.Bad(std::string("a bout of \"") + key + "\" without an integer \"i\" is skipped", e);
            continue;
        }
        std::shared_ptr<XueZhanBiWuVo> held;
        for (const auto& b : into)
            if (b->index == i) {
                held = b;
                break;
            }
        // The new bout takes its index from "i" in the Update below. A second element with the
        // same "i" in this array then finds it and refreshes it instead of adding a duplicate.
        if (!held) into.push_back(held = std::make_shared<XueZhanBiWuVo>());
        held->Update(e, Pd());
    }
}

void XueZhanModel::UpdateBiWu(const nlohmann::json& msg) {
    const XueZhanRead r{msg, Pd()};
    int32_t operate = 0;
    r.Int("operate", operate);
    if (operate == 1) {
        // The old records are let go, not blanked: a popup that still shares one keeps its last
        // content, but later merges no longer reach it.
        biwu32.clear();
        biwu16.clear();
        biwu8.clear();
        biwu4.clear();
        biwu2 = std::make_shared<XueZhanBiWuVo>();
    }
    Merge(msg, "biwu32", biwu32);
    Merge(msg, "biwu16", biwu16);
    Merge(msg, "biwu8", biwu8);
    Merge(msg, "biwu4", biwu4);
    bool hd = false;
    r.Flag("hd", hd);
    // The final is merged only under this flag; a "biwu2" sent without it is ignored.
    if (hd) {
        const nlohmann::json* fin = msg.is_object() ? plat::GetMember(msg, "biwu2") : nullptr;
        if (fin && fin->is_object()) biwu2->Update(*fin, Pd());
        else r.Bad("\"hd\" without a \"biwu2\" object keeps the final", fin ? *fin : nlohmann::json());
    }
    r.Texts("winIds", winIds);
}

const XueZhanModel::Bouts* XueZhanModel::Round(int32_t round) const {
    switch (round) {
    case 32: return &biwu32;
    case 16: return &biwu16;
    case 8: return &biwu8;
    case 4: return &biwu4;
    default: return nullptr;
    }
}

std::shared_ptr<XueZhanBiWuVo> XueZhanModel::GetBiWuVo(int32_t round, int32_t index) const {
    if (round == 2) return biwu2;
    if (const Bouts* bouts = Round(round))
        for (const auto& b : *bouts)
            if (b->index == index) return b;
    return nullptr;
}

int32_t XueZhanModel::GetLastWinNum(const std::string& roleId) const {
    int32_t run = 0;
    // Walks back from the newest champion and stops at the first other id. With A, B, B, B the run
    // is 3 for B and 0 for A, and seven titles in a row still give 5.
    for (auto it = winIds.rbegin(); it != winIds.rend() && *it == roleId && run < 5; ++it) ++run;
    return run;
}

namespace {

template <class Packet>
void SendAll(int operate) {
    Packet pkt;
    pkt.operate = operate;
    ScreenKit::Send(pkt);
}

} // namespace

void XueZhanModel::SendStart() {
    SendAll<XueZhanEmailPacket>(XueZhanEmailPacket::GETALLDATA);
    SendAll<XueZhanBiWuPacket>(XueZhanBiWuPacket::GETALLDATA);
    SendAll<XueZhanQuanMingPacket>(XueZhanQuanMingPacket::GETALLDATA);
}
