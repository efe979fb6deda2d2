/*
 * Declares a hero skin row and its pool. Rows arrive through the inherited AddData; the lookups
 * then search the same datapool, two for a single skin and one for the skins of a hero.
 */
#pragma once
#include "startup/config/StaticPoolBase.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// A hero skin.
struct StaticPiFuVo {
    int32_t heroId = 0;
    int32_t pifuId = 0;
    int32_t color = 0;
    std::string icon;
    int32_t price = 0;
    int32_t chenghaoId = 0;
    int32_t templateId = 0;
    int32_t chongzhiId = 0;
    bool canBuy = true;
    std::optional<std::string> name;  // none unless the row has column 9

    StaticPiFuVo() = default;
    explicit StaticPiFuVo(const TableCells& cells);
};

class StaticPiFuPool : public StaticRowPool<StaticPiFuVo> {
public:
    // Both values must match, id being compared with pifuId.
    const StaticPiFuVo* GetStaticDataVo(int32_t id, int32_t heroId) const;
    const StaticPiFuVo* GetStaticDataVoByTemplateId(int32_t id) const;
    std::vector<const StaticPiFuVo*> GetStaticDataVoArr(int32_t heroId) const;
};
