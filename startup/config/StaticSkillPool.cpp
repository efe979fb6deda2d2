/*
 * Builds skill records from table rows and finds them by templateId. Paired cells are split into
 * two fields, while the two effect cells become lists through one helper. That helper also sets
 * the hit count, which both lists share.
 */
#include "startup/config/StaticSkillPool.h"

#include "startup/config/SkillAttributeList.h"
#include "startup/config/TableLookup.h"

namespace {

// An empty result leaves attackTime as the caller had it.
std::vector<SkillEffectVo> EffectList(std::string_view cell, size_t column, int32_t& attackTime) {
    std::vector<SkillEffectVo> list;
    // Only the first item is tested for the marker; "0|0" further on is parsed like any other
    // item.
    if (FirstHashItem(cell) == "0|0") return list;
    TableCodec::SplitEach(cell, '#', [&](std::string_view item) {
        list.emplace_back(item, column);
        // Effect types 6 to 11 are the multi-hit kinds: 2, 3 or 4 hits.
        int32_t type = list.back().eftType;
        // Type 6 gives 2, 8 gives 4, 9 gives 2 again and 11 gives 4; a later multi-hit item
        // overwrites an earlier one.
        if (type >= 6 && type <= 11) attackTime = (type - 6) % 3 + 2;
    });
    return list;
}

} // namespace

StaticSkillVo::StaticSkillVo(const TableCells& c) {
    templateId = c.Int(0);
    skillName = c.Text(1);
    chufaType = c.Int(2);
    skillType = c.Int(3);
    skillAttributes = SkillAttributeListOf(c.At(4), 4, true);
    c.IntPair(5, skillCastRate, grow_skillCastRate);
    c.IntPair(6, toEnemyType, toEnemyNum);
    toEnemyEftVo = EffectList(c.At(7), 7, attackTime);
    c.IntPair(8, toSelfType, toSelfNum);
    // Runs after the enemy list, so a multi-hit effect here replaces the hit count set there.
    toSelfEftVo = EffectList(c.At(9), 9, attackTime);
    paixi = c.Int(10);
    desc = TableCodec::EscapedComma(c.At(11));
    descs = TableCells::TextListOf(desc, '#', false);
    icon = c.Text(12);
    maxLevel = c.Int(13);
    costId = c.Int(14);
    eftPlayType = c.Int(15);
    eftRes = c.Text(16);
    zhanli = c.Int(17);
    waitSkillTime = c.Int(18);
    totalSkillTime = c.Int(19);
    mainRoleSkillType = c.Int(20);
    if (c.Count() >= 22) skillParam = c.Text(21);
    if (c.Count() >= 23) {
        std::string* sounds[] = {&yinxiao1, &yinxiao2, &yinxiao3};
        size_t i = 0;
        // Names after the third are dropped, and missing ones leave their fields empty.
        TableCodec::SplitEach(c.At(22), '#', [&](std::string_view name) {
            if (i < 3) sounds[i++]->assign(name);
        });
    }
}

const StaticSkillVo* StaticSkillPool::GetStaticDataVo(int32_t id) const {
    return TableLookup::FirstMatch(datapool, [&](const StaticSkillVo& r) { return r.templateId == id; });
}
