#pragma once
#include "startup/config/AttributeVo.h"
#include "startup/config/StaticPoolBase.h"

#include <cstdint>
#include <vector>

// The four assist slots of a line-up hero.
struct StaticZhuZhanVo {
    int32_t templateId = 0;
    int32_t taskid1 = 0, taskid2 = 0, taskid3 = 0;
    std::vector<AttributeVo> att0, att1, att2, att3;  // positions 1 to 4
    std::vector<int32_t> zhuanshuID;                  // the non-empty items, in order
    std::vector<int32_t> zhuanshuByPos;               // item k: the exclusive hero of position k+1, 0 none
    int32_t zhuanshuPercent = 0;
    int32_t sssPercent = 0;
    int32_t ssPercent = 0;
    int32_t addPercent_ex2 = 0, addPercent_ex3 = 0, addPercent_ex4 = 0;

    StaticZhuZhanVo() = default;
    explicit StaticZhuZhanVo(const TableCells& cells);

    // The attributes of position 1 to 4; none for any other position.
    const std::vector<AttributeVo>* GetAttByPos(int32_t pos) const;
    // The exclusive hero of position 1 to 4; 0 for none.
    int32_t GetZhuanShu(int32_t pos) const;
    // The bonus percent for a number of exclusive heroes assisting at once.
    int32_t GetEXAdd(int32_t num) const;
};

class StaticZhuZhanPool : public StaticRowPool<StaticZhuZhanVo> {
public:
    const StaticZhuZhanVo* GetStaticDataVo(int32_t templateId) const;
};
