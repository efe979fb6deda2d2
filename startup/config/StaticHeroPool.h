/*
 * Holds hero templates as typed rows, each built from one row of table cells, and answers lookups
 * by id or by colour. Callers get pointers or a reference into the pool's own storage rather than
 * copies of rows, so what they hold lasts only as long as the rows stay in place.
 */
#pragma once
#include "startup/config/AttributeVo.h"
#include "startup/config/StaticPoolBase.h"

#include <cstdint>
#include <string>
#include <vector>

// One hero template.
struct StaticHeroVo {
    int32_t templeteId = 0;
    std::string heroName;
    int32_t color = 0;
    int32_t star = 0;
    int32_t liliang = 0;
    float grow_liliang = 0;
    int32_t mingjie = 0;
    float grow_mingjie = 0;
    int32_t zhili = 0;
    float grow_zhili = 0;
    int32_t tizi = 0;
    float grow_tizi = 0;
    int32_t renxing = 0;
    float grow_renxing = 0;
    std::string icon;
    std::string desc;
    int32_t tunshiExp = 0;
    int32_t jibanzhi = 0;
    std::vector<AttributeVo> att1, att2, att3, att4, zhujueAtt;
    int32_t jiban1 = 0, jiban2 = 0, jiban3 = 0, jiban4 = 0;
    std::vector<int32_t> skills;
    std::string juqing;
    int32_t type = 0;
    int32_t tjg = 0;
    int32_t equipType = 0;
    int32_t zhongzu = 0;
    int32_t gender = 0;
    int32_t attackType = 0;
    std::string battleDuty;
    std::vector<int32_t> showShuXing;
    std::vector<std::string> heroEfts;
    std::vector<int32_t> shuxingViews;
    bool blLiHui = false;
    std::string shortName;

    StaticHeroVo() = default;
    explicit StaticHeroVo(const TableCells& cells);

    std::string GetAttackTypeDesc() const;
    std::string GetHeroTypeDesc() const;
};

// Hero templates. Three instances are filled from three files and never share rows.
class StaticHeroPool : public StaticRowPool<StaticHeroVo> {
public:
    const StaticHeroVo* GetStaticDataVo(int32_t id) const;
    // Hands out the live deque, not a copy. Appending to a deque keeps pointers to its rows valid
    // but invalidates iterators, so hold no iterator across a load.
    const std::deque<StaticHeroVo>& GetAllHero() const { return datapool; }
    // Heroes of a colour that the collection halls show (tjg above 0).
    std::vector<const StaticHeroVo*> GetStaticDataByColor(int32_t color) const;
};
