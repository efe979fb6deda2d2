/*
 * Turns the bag and the hero's worn pieces into one wear request. SoretEquip sorts the candidates
 * into nine buckets, ChoosePieces takes the best of them and settles the weapons, and GetTaoZhaung
 * then swaps in pieces of a set and yields the indices to send. The steps share the buckets behind
 * poses, and the zhushou and fushou picks, so they must run in that order. ChoosePieces reads
 * buckets that SoretEquip filled, and GetTaoZhaung may fall back on the two picks that
 * ChoosePieces left behind.
 */
#include "equip/yijian/YiJianEquip.h"

#include <algorithm>

#include "core/DataPool.h"
#include "core/EventCenter.h"
#include "core/GameEventTypeDefine.h"
#include "core/GameMain.h"
#include "equip/model/EquipDefine.h"
#include "equip/model/EquipModel.h"
#include "equip/model/EquipTableRows.h"
#include "equip/yijian/HeroYiJianEquipPacket.h"
#include "startup/config/StaticEquipPool.h"
#include "ui/text/AITool.h"

namespace {

constexpr int32_t kWuGong = 35;  // 物攻
constexpr int32_t kFaGong = 9;   // 法攻
constexpr int32_t kFangYu = 11;  // 防御

// The first attribute counts as the main one. A piece without attributes gives 0, which is also
// the "no preference" id, so the pickers test suitId != 0 before they compare.
int32_t MainId(const EquipVo& e) { return e.attributes.empty() ? 0 : e.attributes.front().attLogic; }
// A missing piece counts as 0, so ChoosePieces can add and compare weapon values without checking
// which slots are filled.
double MainValue(const std::shared_ptr<EquipVo>& e) {
    return e && !e->attributes.empty() ? e->attributes.front().attValue : 0;
}

// Dereferences each entry, so callers must leave null pieces out beforehand.
void SortByZhanLi(YiJianEquip::Pieces& pieces) {
    std::stable_sort(pieces.begin(), pieces.end(),
                     [](const auto& a, const auto& b) { return AITool::SortEquipByZhanLi(*a, *b) < 0; });
}

const EquipList& Bag() {
    // Static because the function returns a reference: without a pool or an equip model the
    // callers simply loop over this empty list.
    static const EquipList none;
    const DataPool* pool = DataPool::instance;
    return pool && pool->equipModel ? pool->equipModel->items : none;
}

} // namespace

YiJianEquip::YiJianEquip(EquipHeroSource::Hero hero) : heroVo(std::move(hero)) {
    equipType = heroVo.weaponType;
    // Index is ware type minus one. The pointers refer to this object's own members, so they hold
    // only for this instance.
    poses = {&pos1, &pos2, &pos3, &pos4, &pos5, &pos6, &pos7, &pos8, &pos9};
}

void YiJianEquip::Equip() {
    SoretEquip();
    EquipPackageSend();
}

void YiJianEquip::SoretEquip() {
    // Emptied first, so that a second call doesn't list the same pieces twice.
    for (Pieces* p : poses) p->clear();
    auto place = [&](const std::shared_ptr<EquipVo>& e) {
        if (!e) return;
        const int32_t t = EquipTableRows::WareType(*e);
        // Ware type 1 lands in pos1 and type 9 in pos9; a piece of another type is no candidate
        // and is dropped.
        if (t >= 1 && t <= 9) poses[static_cast<size_t>(t - 1)]->push_back(e);
    };
    for (const auto& e : Bag()) place(e);
    for (const auto& e : heroVo.equips) place(e);
    for (Pieces* p : poses) SortByZhanLi(*p);
}

// The main attribute wanted on the pos9 and pos7 weapons. An unlisted weapon type gives 0, which
// no piece can match.
int32_t YiJianEquip::MainSuitId() const {
    switch (equipType) {
    case 1: return kWuGong;
    case 2: return kFaGong;
    case 3: return kWuGong;
    default: return 0;
    }
}

// Differs from MainSuitId only for weapon type 3, which wants defence on the pos8 piece.
int32_t YiJianEquip::OffSuitId() const {
    switch (equipType) {
    case 1: return kWuGong;
    case 2: return kFaGong;
    case 3: return kFangYu;
    default: return 0;
    }
}

YiJianEquip::Pick YiJianEquip::PickWeapon(const Pieces& bucket, int32_t suitId) const {
    if (bucket.empty()) return {};
    // Weapon type 0 has no preference, so the strongest piece counts as suiting.
    if (equipType == 0) return {bucket.front(), true};
    // The bucket is sorted, so the first match is also the strongest match. Without one the
    // strongest piece is still returned, but marked as not suiting, which ChoosePieces weighs.
    for (const auto& e : bucket)
        if (suitId != 0 && MainId(*e) == suitId) return {e, true};
    return {bucket.front(), false};
}

YiJianEquip::Pick YiJianEquip::PickOffHand(const Pieces& bucket) const {
    if (bucket.empty()) return {};
    if (equipType == 0) return {bucket.front(), true};
    const int32_t suitId = OffSuitId();
    for (const auto& e : bucket)
        if (suitId != 0 && MainId(*e) == suitId) return {e, true};
    // Second choice for type 3. With a bucket of magic attack, physical attack and defence pieces
    // in that order, the loop above takes the third; without the defence piece this one takes the
    // second.
    if (equipType == 3)
        for (const auto& e : bucket)
            if (MainId(*e) == kWuGong) return {e, true};
    return {bucket.front(), false};
}

YiJianEquip::Pieces YiJianEquip::ChoosePieces() {
    Pieces chosen;
    // The first six buckets are independent of each other: the strongest piece of each, with empty
    // ones skipped.
    for (int slot = 0; slot < 6; ++slot)
        if (!poses[static_cast<size_t>(slot)]->empty()) chosen.push_back(poses[static_cast<size_t>(slot)]->front());

    const Pick t = PickWeapon(pos9, MainSuitId());
    const Pick m = PickWeapon(pos7, MainSuitId());
    const Pick o = PickOffHand(pos8);
    auto pair = [&] {
        if (m.piece) chosen.push_back(m.piece);
        if (o.piece) chosen.push_back(o.piece);
    };
    const double vT = MainValue(t.piece), vM = MainValue(m.piece), vO = MainValue(o.piece);
    // The pos9 piece competes with the pos7 and pos8 pieces together, by main attribute value.
    // With 100 against 60 + 50 the pair leads, and it is taken unless the pos9 piece suits and
    // just one of the pair does. With 120 against 110 the pos9 piece leads, and it yields only if
    // it doesn't suit while at least one of the pair does.
    if (vT < vM + vO) {
        if (m.suits == o.suits || !t.suits) pair();
        else if (t.piece) chosen.push_back(t.piece);
    } else if (t.piece) {
        if (!t.suits && (m.suits || o.suits)) pair();
        else chosen.push_back(t.piece);
    }
    // Kept even when the pos9 piece won, because GetTaoZhaung may drop that piece and then need
    // these two.
    zhushou = m.piece;
    fushou = o.piece;
    return chosen;
}

std::vector<int32_t> YiJianEquip::GetTaoZhaung(const Pieces& ary, std::vector<const StaticEquipVo*>& equipVos) {
    auto setOf = [](const EquipVo& e) {
        const StaticEquipVo* row = EquipTableRows::Row(e);
        return row ? row->taozhuangId : 0;
    };
    Pieces setPieces;
    for (const auto& e : Bag())
        if (e && setOf(*e) > 0) setPieces.push_back(e);
    for (const auto& e : heroVo.equips)
        if (e && setOf(*e) > 0) setPieces.push_back(e);
    // Strongest first, so the twin check below keeps the best copy of each template.
    SortByZhanLi(setPieces);

    // The first chosen piece that belongs to a set decides which set is completed; with none, set
    // stays 0 and the choice passes through unchanged.
    int32_t set = 0;
    for (const auto& e : ary)
        if (e && (set = setOf(*e)) != 0) break;

    Pieces taken;
    int32_t weaponKind = 0;
    if (set != 0) {
        for (const auto& e : setPieces) {
            if (setOf(*e) != set) continue;
            const int32_t t = EquipTableRows::WareType(*e);
            // Remembers which kind of weapon the set brings; if it has several kinds, the last one
            // in power order counts.
            if (t == EquipDefine::ZHUSHOU || t == EquipDefine::FUSHOU || t == EquipDefine::SHUANGSHOU) weaponKind = t;
            const bool twin = std::any_of(taken.begin(), taken.end(),
                                          [&](const auto& k) { return k->equipTemlateId == e->equipTemlateId; });
            if (!twin) taken.push_back(e);
        }
    }

    Pieces working;
    if (taken.empty()) {
        working = ary;
    } else {
        // Set pieces displace chosen ones of the same ware type, even stronger ones. If the set
        // covers types 1 and 3, the chosen pieces of types 2, 4, 5 and 6 are kept beside them.
        working = taken;
        for (const auto& e : ary) {
            if (!e) continue;
            const int32_t t = EquipTableRows::WareType(*e);
            const bool covered =
                std::any_of(taken.begin(), taken.end(), [&](const auto& k) { return EquipTableRows::WareType(*k) == t; });
            if (!covered) working.push_back(e);
        }
    }

    // A SHUANGSHOU piece isn't sent together with a ZHUSHOU or FUSHOU one when the set brings a
    // weapon: the set's kind stays and the other kind is filtered out.
    const bool handed = weaponKind == EquipDefine::ZHUSHOU || weaponKind == EquipDefine::FUSHOU;
    Pieces result;
    bool hasMain = false, hasOff = false;
    for (const auto& e : working) {
        if (!e) continue;
        const int32_t t = EquipTableRows::WareType(*e);
        if (handed && t == EquipDefine::SHUANGSHOU) continue;
        if (weaponKind == EquipDefine::SHUANGSHOU && (t == EquipDefine::ZHUSHOU || t == EquipDefine::FUSHOU)) continue;
        hasMain = hasMain || t == EquipDefine::ZHUSHOU;
        hasOff = hasOff || t == EquipDefine::FUSHOU;
        result.push_back(e);
    }
    // If the set brought only one of the two hands, the other is filled from the picks of
    // ChoosePieces. For example, a set ZHUSHOU piece pushes out a chosen SHUANGSHOU piece, and
    // fushou then joins it.
    if (handed && hasMain && !hasOff && fushou) result.push_back(fushou);
    if (handed && hasOff && !hasMain && zhushou) result.push_back(zhushou);

    std::vector<int32_t> indices;
    for (const auto& e : result) {
        indices.push_back(e->index);
        equipVos.push_back(EquipTableRows::Row(*e));
    }
    return indices;
}

void YiJianEquip::EquipPackageSend() {
    const Pieces chosen = ChoosePieces();
    if (chosen.empty()) return;
    std::vector<const StaticEquipVo*> rows;
    HeroYiJianEquipPacket pkt;
    pkt.heroIndex = heroVo.index;
    pkt.operate = HeroYiJianEquipPacket::UP_EQUIP;
    // Also fills rows, so it has to run before the event that carries them.
    pkt.equipIndexs = GetTaoZhaung(chosen, rows);
    if (EventCenter::instance) EventCenter::instance->CallEvent(GameEventTypeDefine::ShowTaoZhuangTip, EventParam(rows));
    if (GameMain::instance) GameMain::instance->Send(pkt);
}
