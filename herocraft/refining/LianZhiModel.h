#pragma once
#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <vector>

#include "herocraft/refining/LianZhiVo.h"

// The refining slots (pd 1075), replaced whole by every message.
class LianZhiModel {
public:

    std::vector<LianZhiVo> cells;

    // An element with a key missing or of the wrong type is logged and skipped; a message
    // without the "lianzhis" list leaves no slots.
    void Update(const nlohmann::json& msg);
    const LianZhiVo* GetLianZhi(int32_t id) const;
    LianZhiVo* GetLianZhi(int32_t id);
    // The slot where material `id` can go at `now`, or -1.
    int32_t GetLianZhiNonePos(int32_t id, int64_t now) const;
    int32_t GetLianZhiNonePos(int32_t id) const;
    // Units one tap of the one-click mode starts in `slot` with `owned` materials.
    static int32_t YiJianNum(const LianZhiVo* slot, int32_t owned, int32_t lianzhiNum);

    static LianZhiModel* Current();
};
