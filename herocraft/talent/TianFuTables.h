#pragma once
#include <cstdint>
#include <string>
#include <vector>

class TianFuModel;
struct StaticHeroTianFuVo;
struct StaticHeroTianFuLevelUpVo;
struct StaticHeroTianFuDianVo;
struct StaticStarUpVo;
struct StaticZhuanShenVo;
struct StaticSkillVo;

// What the talent screens look up and read of the player: table rows (none before the tables
// load or for an id without a row), the talent model, levels, diamonds and the rebirth count.
class TianFuTables {
public:
    // By id through an index of the talent table, built once per loaded table.
    static const StaticHeroTianFuVo* TianFu(int32_t id);
    static std::vector<const StaticHeroTianFuVo*> ByType(int32_t type);
    static const StaticHeroTianFuLevelUpVo* LevelUp(int32_t levelUpId, int32_t level);
    // The points a talent costs to raise from `level`; none without a cost row.
    static const int32_t* Cost(const StaticHeroTianFuVo& row, int32_t level);
    static const StaticHeroTianFuDianVo* Price(int32_t buyTimes);
    static const StaticStarUpVo* Star(int32_t star);
    static const StaticZhuanShenVo* ZhuanShen(int32_t id);
    static const StaticSkillVo* Skill(int32_t id);

    static TianFuModel* Model();
    static int32_t Points(); // talent points held, 0 without the model
    // The bond extraction bonus in percent, 0 without the model.
    static int32_t TiQuJiBanPercent();
    static int32_t OwnedLevel(int32_t id); // 0 when not owned
    // The main role's hero record level (0 before the heroes arrive) and the role record's.
    static int32_t MainRoleLevel();
    static int32_t RoleLevel();
    static int32_t Rmb();
    static int32_t ZhuanShenCount();
};
