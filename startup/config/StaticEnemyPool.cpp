/*
 * Builds a fixed enemy from cells 0 to 19 of a row, unpacking the skill list in cell 15, and finds
 * enemies by enemyId.
 */
#include "startup/config/StaticEnemyPool.h"

#include "startup/config/TableLookup.h"

StaticEnemyVo::StaticEnemyVo(const TableCells& c) {
    enemyId = c.Int(0);
    level = c.Int(1);
    liliang = c.Int(2);
    minjie = c.Int(3);
    zhili = c.Int(4);
    tizhi = c.Int(5);
    renxing = c.Int(6);
    shengming = c.Int(7);
    wugong = c.Int(8);
    fagong = c.Int(9);
    wufang = c.Int(10);
    fafang = c.Int(11);
    sudu = c.Int(12);
    baoji = c.Int(13);
    kangbao = c.Int(14);
    skills.reserve(TableCells::PieceCount(c.At(15), '#'));
    // A cell "101|3#102|1" gives skill 101 at level 3, then skill 102 at level 1, both open. An
    // empty piece adds no skill.
    TableCodec::SplitEach(c.At(15), '#', [&](std::string_view item) {
        if (item.empty()) return;
        CellParts p(item, '|', 15);
        SkillVo skill;
        skill.skillId = p.NextInt();
        skill.skillLevel = p.NextInt();
        skill.open = true;
        skills.push_back(skill);
    });
    heroId = c.Int(16);
    ifJueXing = c.Int(17);
    heroName = c.Text(18);
    pos = c.Int(19);
}

const StaticEnemyVo* StaticEnemyPool::GetStaticDataVo(int32_t enemyId) const {
    return TableLookup::FirstMatch(datapool, [&](const StaticEnemyVo& r) { return r.enemyId == enemyId; });
}
