/*
 * Holds what both modes' runs have in common: lookups over the held heroes and buffs, and the
 * reading of the shared message keys. ReadShared writes straight into the object and can throw
 * partway, so each mode's Update runs it on a copy.
 */
#include "pvp/battlefield/model/ZhanChangRunModel.h"

#include <nlohmann/json.hpp>

#include "core/MsgReader.h"

template <class H, class B, class R>
const H* ZhanChangRunModel<H, B, R>::GetHero(int32_t templateId) const {
    // The pointer is borrowed from `heros` and may dangle once an update replaces that list;
    // GetHeroShared keeps the hero alive.
    return GetHeroShared(templateId).get();
}

template <class H, class B, class R>
std::shared_ptr<H> ZhanChangRunModel<H, B, R>::GetHeroShared(int32_t templateId) const {
    for (const auto& h : heros)
        if (h && h->templateId == templateId) return h;
    return nullptr;
}

template <class H, class B, class R>
bool ZhanChangRunModel<H, B, R>::GetIFHadBuff(int32_t id) const {
    for (int32_t b : buffs)
        if (b == id) return true;
    return false;
}

template <class H, class B, class R>
bool ZhanChangRunModel<H, B, R>::GetIFHadJueXing(int32_t heroId) const {
    const H* h = GetHero(heroId);
    return h && h->juexing;
}

template <class H, class B, class R>
int32_t ZhanChangRunModel<H, B, R>::Losses() const {
    int32_t n = 0;
    for (bool won : winLoseList) n += won ? 0 : 1;
    return n;
}

template <class H, class B, class R>
void ZhanChangRunModel<H, B, R>::ReadShared(const nlohmann::json& msg, int32_t* winsTo) {
    const MsgReader r(msg);
    chuanqibi = r.Int32("a");
    nowProgress = r.Int32("c");
    nowLoseTime = r.Int32("d");
    progressList = zhanchang::IntList(msg, "l");
    winLoseList = zhanchang::BoolList(msg, "m");
    // Only the event copy passes a target. Results true, false, true store 2 here, and Losses
    // returns 1.
    if (winsTo) {
        *winsTo = 0;
        for (bool won : winLoseList) *winsTo += won ? 1 : 0;
    }
    nowState = r.Int32("e");
    nowSelectIds = zhanchang::IntList(msg, "f");
    buffs = zhanchang::IntList(msg, "g");
    buffVos = zhanchang::Levels<B>(buffs);
    const std::vector<int32_t> saved = zhanchang::IntList(msg, "h");
    // Always fills six places: a saved 5, 8 becomes 5, 8, 0, 0, 0, 0, and entries past the sixth
    // are dropped.
    for (size_t i = 0; i < 6; ++i) buzhen[i] = i < saved.size() ? saved[i] : 0;
    totalBattleTime = r.Int32("i");
    totalWinTime = r.Int32("j");
    totalWin12Time = r.Int32("k");
    heros = zhanchang::Heros<H>(msg, "heros");
    const nlohmann::json* role = msg.contains("enemyRole") ? &msg["enemyRole"] : nullptr;
    // The key must hold an object, but an empty one is accepted and leaves the opponent at its
    // defaults.
    if (!role || !role->is_object()) MsgReader::Fail("enemyRole", "an object");
    auto next = std::make_shared<R>();
    next->Update(*role);
    enemy = std::move(next);
    // Without "o" both practice fields keep their previous values; "n" is read only alongside it.
    if (r.Has("o")) {
        zhanchangLianxiMode = r.Bool("o");
        zhanchangLianxiTime = r.Int32("n");
    }
}

template class ZhanChangRunModel<ZhanChangHeroVo, ZhanChangBuffVo, ZhanChangBattleRoleVo>;
template class ZhanChangRunModel<KuangYeZhanChangHeroVo, KuangYeZhanChangBuffVo, KuangYeZhanChangBattleRoleVo>;
