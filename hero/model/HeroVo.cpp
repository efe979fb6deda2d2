/*
 * Reads a hero record from a server object, tracks how its stats changed, and answers questions
 * about its equipment and skills. Update parses into a copy through Read, replaces this record
 * only on success, notes the equipment templates seen and then calls CloneHero. CloneHero compares
 * the new values with a snapshot of the previous ones in cloneHero, sets the level-up flag and
 * deltas, and refreshes the snapshot. The order matters: parsing, replacing, comparing, then
 * storing the snapshot.
 */
#include "hero/model/HeroVo.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "core/DataPool.h"
#include "core/MsgReader.h"
#include "core/UIDataModel.h"
#include "equip/model/EquipDefine.h"
#include "equip/model/EquipModel.h"
#include "platform/json/JsonGet.h"
#include "startup/config/StaticDataPool.h"
#include "startup/config/StaticEquipPool.h"

namespace {

// An absent list is an error, while an empty one is accepted and gives an empty result.
std::vector<int32_t> IntList(const nlohmann::json& o, const char* key) {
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

// The reference points into `o`, which must outlive its use.
const nlohmann::json& List(const nlohmann::json& o, const char* key) {
    const nlohmann::json* list = plat::GetArray(o, key);
    if (!list) throw MessageError(std::string("field \"") + key + "\" missing or not a list");
    return *list;
}

// Gives 0 when the tables are not loaded or have no row for the piece.
int WareTypeOf(const EquipVo& e) {
    const StaticDataPool* tables = StaticDataPool::instance;
    if (!tables || !tables->staticEquipPool) return 0;
    const StaticEquipVo* row = tables->staticEquipPool->GetStaticDataVo(e.equipTemlateId);
    return row ? row->wareType : 0;
}

} // namespace

bool HeroVo::Update(const nlohmann::json& o) { return Update(o, nullptr); }

// Returns false and fills `why`, if given, when the object is malformed. Other exception types are
// not caught here.
bool HeroVo::Update(const nlohmann::json& o, std::string* why) {
    // Read into a copy, so that a malformed object leaves this record exactly as it was.
    HeroVo next = *this;
    try {
        // The copy shares its pieces and skills with this record. Read builds new ones instead of
        // editing them, so a failure halfway leaves the shared ones unchanged.
        next.Read(o);
    } catch (const MessageError& e) {
        if (why) *why = e.what();
        return false;
    }
    *this = std::move(next);
    // Reached only after a successful read, so a rejected hero adds nothing. Each template id is
    // stored once: two pieces of template 5 add a single 5.
    if (DataPool::instance && DataPool::instance->equipModel) {
        std::vector<int32_t>& seen = DataPool::instance->equipModel->itemsWare;
        for (const auto& e : equips)
            if (std::find(seen.begin(), seen.end(), e->equipTemlateId) == seen.end()) seen.push_back(e->equipTemlateId);
    }
    // Must run on this object after the assignment, because it compares `this` with nowTipHero and
    // needs the new values.
    CloneHero();
    return true;
}

// May throw after some fields are already set, so call it only on a copy that can be thrown away,
// as Update does.
void HeroVo::Read(const nlohmann::json& o) {
    const MsgReader r(o);
    templateId = r.Int32("templateId");
    level = r.Int32("level");
    exp = r.Int32("exp");
    nextExp = r.Int32("nextExp");
    index = r.Int32("index");
    liliang = r.Int32("liliang");
    mingjie = r.Int32("mingjie");
    zhili = r.Int32("zhili");
    tizi = r.Int32("tizi");
    renxing = r.Int32("renxing");
    addliliang = r.Int32("addliliang");
    addmingjie = r.Int32("addmingjie");
    addzhili = r.Int32("addzhili");
    addtizi = r.Int32("addtizi");
    addrenxing = r.Int32("addrenxing");
    // These five may be absent, in which case the value from the earlier push stays; the required
    // fields around them reject the object instead.
    suoliliang = r.OptInt32("suoliliang").value_or(suoliliang);
    suomingjie = r.OptInt32("suomingjie").value_or(suomingjie);
    suozhili = r.OptInt32("suozhili").value_or(suozhili);
    suotizi = r.OptInt32("suotizi").value_or(suotizi);
    suorenxing = r.OptInt32("suorenxing").value_or(suorenxing);
    hp = r.Int32("hp");
    attack = r.Int32("attack");
    skillAttack = r.Int32("skillAttack");
    skillDefence = r.Int32("skillDefence");
    defence = r.Int32("defence");
    kangxing = r.Int32("kangxing");
    cri = r.Int32("cri");
    criDamage = r.Int32("criDamage");
    crikang = r.Int32("crikang");
    speed = r.Int32("speed");
    pofang = r.Int32("pofang");
    chuantou = r.Int32("chuantou");
    yankang = r.Int32("yankang");
    bingkang = r.Int32("bingkang");
    diankang = r.Int32("diankang");
    guangkang = r.Int32("guangkang");
    ankang = r.Int32("ankang");
    star = r.Int32("star");
    pinjie = r.Int32("pinjie");
    jibanLevel = r.Int32("jibanLevel");
    isMainRole = r.Bool("isMainRole");
    shifalv = r.Int32("shifalv");
    suo = r.Bool("suo");
    savePageIndex = r.Int32("savePageIndex");

    // Nested lists are collected in locals first and replace the members only once everything has
    // parsed.
    std::vector<std::shared_ptr<EquipVo>> newEquips;
    for (const nlohmann::json& e : List(o, "equips")) {
        auto piece = std::make_shared<EquipVo>();
        // One bad piece rejects the whole hero, not just that piece.
        if (!piece->Update(e)) throw MessageError("a piece of \"equips\" is malformed");
        newEquips.push_back(std::move(piece));
    }
    std::vector<std::shared_ptr<SkillVo>> newSkills;
    for (const nlohmann::json& s : List(o, "skills")) {
        auto skill = std::make_shared<SkillVo>();
        if (!skill->Update(s)) throw MessageError("an entry of \"skills\" is malformed");
        newSkills.push_back(std::move(skill));
    }
    std::vector<int32_t> zhuDong = IntList(o, "zhuDongSkills");
    std::vector<int32_t> beiDong = IntList(o, "beiDongSkills");
    zhanli = r.Int32("zhanli");
    // Like the suo values above, an absent "nowPiFu" or "zs6" keeps what was known.
    pifuId = r.OptInt32("nowPiFu").value_or(pifuId);
    zs6SkillLevel = r.OptInt32("zs6").value_or(zs6SkillLevel);

    equips = std::move(newEquips);
    skills = std::move(newSkills);
    // The slot lists keep their objects: emptied and refilled.
    zhuDongSkills.assign(zhuDong.begin(), zhuDong.end());
    // assign copies into the existing vector, so a reference to the member vector stays usable,
    // though iterators and element pointers may not.
    beiDongSkills.assign(beiDong.begin(), beiDong.end());
}

// The first call has nothing to compare with, so it only creates the snapshot and sets neither
// ifLevelUp nor any delta.
void HeroVo::CloneHero() {
    if (!cloneHero) {
        cloneHero = std::make_shared<HeroVo>();
    } else {
        const HeroVo& was = *cloneHero;
        // Snapshot level 9 and new level 10 give true; a repeated push with level 10 resets it to
        // false.
        ifLevelUp = level > was.level;
        const UIDataModel* ui = DataPool::instance ? DataPool::instance->uiData.get() : nullptr;
        // Compares addresses, so it holds only for the very record that the screen points at.
        const bool shown = ui && ui->nowTipHero == this;
        // For other heroes the deltas keep their earlier values instead of turning to zero.
        if (shown || isMainRole) {
            // New minus old: 50 rising to 55 gives 5, and a fall gives a negative number.
            deltaliliang = liliang - was.liliang;
            deltamingjie = mingjie - was.mingjie;
            deltazhili = zhili - was.zhili;
            deltatizi = tizi - was.tizi;
            deltarenxing = renxing - was.renxing;
            deltahp = hp - was.hp;
            deltaattack = attack - was.attack;
            deltadefance = defence - was.defence;
            deltaskillAttack = skillAttack - was.skillAttack;
            deltaskillDefence = skillDefence - was.skillDefence;
            deltacri = cri - was.cri;
            deltaspeed = speed - was.speed;
            deltashifalv = shifalv - was.shifalv;
            deltacrikang = crikang - was.crikang;
        }
    }
    // The snapshot is written after the deltas are taken; the other way round every difference
    // would be 0.
    HeroVo& c = *cloneHero;
    // Only level and stats are copied, so the clone is no full hero: its index, equips and skills
    // are not kept up to date. Assigning the whole record would also copy cloneHero and make the
    // clone own itself. A new stat that needs a delta must be added here too.
    c.level = level;
    c.liliang = liliang;
    c.mingjie = mingjie;
    c.zhili = zhili;
    c.tizi = tizi;
    c.renxing = renxing;
    c.addliliang = addliliang;
    c.addmingjie = addmingjie;
    c.addzhili = addzhili;
    c.addtizi = addtizi;
    c.addrenxing = addrenxing;
    c.hp = hp;
    c.attack = attack;
    c.skillAttack = skillAttack;
    c.skillDefence = skillDefence;
    c.kangxing = kangxing;
    c.defence = defence;
    c.cri = cri;
    c.criDamage = criDamage;
    c.crikang = crikang;
    c.speed = speed;
    c.pofang = pofang;
    c.chuantou = chuantou;
    c.yankang = yankang;
    c.bingkang = bingkang;
    c.diankang = diankang;
    c.guangkang = guangkang;
    c.ankang = ankang;
    c.shifalv = shifalv;
}

// Leaves the snapshot and ifLevelUp alone, so the next update still compares with the latest
// values.
void HeroVo::ResetDelta() {
    deltaliliang = deltamingjie = deltazhili = deltatizi = deltarenxing = 0;
    deltahp = deltaattack = deltadefance = deltaskillAttack = 0;
    deltaskillDefence = deltacri = deltaspeed = deltashifalv = deltacrikang = 0;
}

// Searches by skillId, not by slot; null when the hero has no such skill.
std::shared_ptr<SkillVo> HeroVo::GetSkill(int32_t skillId) const {
    for (const auto& s : skills)
        if (s && s->skillId == skillId) return s;
    return nullptr;
}

namespace {
// Zero marks a free slot: {12,0,7} gives 1. A full list and one without slots both give -1.
int FirstEmpty(const std::vector<int32_t>& slots) {
    const auto it = std::find(slots.begin(), slots.end(), 0);
    return it == slots.end() ? -1 : int(it - slots.begin());
}
} // namespace

int HeroVo::GetNoneZhuDongPos() const { return FirstEmpty(zhuDongSkills); }
int HeroVo::GetNoneBeiDongPos() const { return FirstEmpty(beiDongSkills); }

// Types 22 and 23 map to zhili and mingjie, the reverse of the order in which the fields are read.
// Other types give 0, the same as a lock value of 0.
int32_t HeroVo::GetDanYaoLock(int type) const {
    switch (type) {
    case 21: return suoliliang;
    case 22: return suozhili;
    case 23: return suomingjie;
    case 24: return suotizi;
    case 25: return suorenxing;
    default: return 0;
    }
}

// Tests for this very piece by its index; use ContainEquipById to ask for any piece of a template.
bool HeroVo::ContainEquip(const EquipVo& e) const { return GetEquipByIndex(e.index) != nullptr; }

// The id is a template id, so any copy of that piece counts.
bool HeroVo::ContainEquipById(int32_t id) const {
    for (const auto& e : equips)
        if (e && e->equipTemlateId == id) return true;
    return false;
}

// A null result means the piece is not worn by this hero.
std::shared_ptr<EquipVo> HeroVo::GetEquipByIndex(int32_t equipIndex) const {
    for (const auto& e : equips)
        if (e && e->index == equipIndex) return e;
    return nullptr;
}

// Finds the worn piece for a slot type through the static equipment table, so without loaded
// tables each piece counts as type 0.
std::shared_ptr<EquipVo> HeroVo::GetEquip(int etype) const {
    // Main-hand and two-handed pieces share the weapon slot.
    auto weapon = [](int t) { return t == EquipDefine::ZHUSHOU || t == EquipDefine::SHUANGSHOU; };
    for (const auto& e : equips) {
        if (!e) continue;
        const int t = WareTypeOf(*e);
        // Asking for ZHUSHOU also finds a SHUANGSHOU piece and the reverse; other types must match
        // exactly. The first match in equips order is returned.
        if (t == etype || (weapon(t) && weapon(etype))) return e;
    }
    return nullptr;
}
