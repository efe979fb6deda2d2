/*
 * Describes a hall as one flat record with numbered slot fields, and a pool that finds the record
 * by id.
 */
#pragma once
#include "startup/config/AttributeVo.h"
#include "startup/config/StaticPoolBase.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// A collection hall: six hero slots with their attributes, and the raise for filling them.
struct StaticHeroTuJianVo {
    int32_t id = 0;
    std::vector<AttributeVo> att1, att2, att3, att4, att5, att6;
    int32_t heroId1 = 0;
    int32_t heroId2 = 0;
    int32_t heroId3 = 0;
    int32_t heroId4 = 0;
    int32_t heroId5 = 0;
    int32_t heroId6 = 0;
    int32_t kaicao4 = 0;
    int32_t kaicao5 = 0;
    int32_t kaicao6 = 0;
    std::string tujianname;
    // The fields from here to icon may be left untouched by the constructor, so their initialisers
    // also serve as the values for a row that lacks those columns.
    int32_t fangda2 = 0;
    int32_t fangda4 = 0;
    int32_t fangda6 = 0;
    bool ifGaoJi = false;
    std::string icon = "";

    StaticHeroTuJianVo() = default;
    explicit StaticHeroTuJianVo(const TableCells& cells);
};

class StaticHeroTuJianPool : public StaticRowPool<StaticHeroTuJianVo> {
public:
    const StaticHeroTuJianVo* GetStaticDataVo(int32_t id) const;
};
