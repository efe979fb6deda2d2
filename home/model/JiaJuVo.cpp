/*
 * Splits wire coordinates into stage and tile, and picks out the pieces of one stage.
 */
#include "home/model/JiaJuVo.h"

JiaJuVo::JiaJuVo(int32_t id_, int32_t x, int32_t y, int32_t r_) : id(id_), r(r_) {
    // 10012, 10007 is column 12, row 7 in the house; 12, 7 is the yard.
    if (x >= kStageStride) {
        type = 1;
        pos = {float(x - kStageStride), float(y - kStageStride), 0};
    } else {
        type = 0;
        pos = {float(x), float(y), 0};
    }
}

std::vector<JiaJuVo> JiaJuVo::OfType(const std::vector<JiaJuVo>& pieces, int32_t type) {
    std::vector<JiaJuVo> out;
    for (const JiaJuVo& j : pieces)
        if (j.type == type) out.push_back(j);
    return out;
}
