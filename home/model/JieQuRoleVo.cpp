/*
 * Reads one home of a district from its short keys and joins four parallel arrays into a single
 * list of placed pieces, which the lookup by type then filters.
 */
#include "home/model/JieQuRoleVo.h"

#include <nlohmann/json.hpp>

#include "core/MsgReader.h"
#include "home/model/HomeMsg.h"

void JieQuRoleVo::Update(const nlohmann::json& object) {
    if (!object.is_object()) throw MessageError("a home of the district is not an object");
    const MsgReader r(object);
    JieQuRoleVo v;
    v.roleName = r.String("a");
    v.pos = r.Int32("b");
    v.homeLevel = r.Int32("c");
    v.useJiaJus = HomeMsg::Ints(object, "d");
    v.nongtianLevels = HomeMsg::Ints(object, "e");
    v.ntRewards = HomeMsg::Strings(object, "f");
    v.feiqiuLevel = r.Int32("g");
    v.chongwuLevel = r.Int32("h");
    v.ntEndTimes = HomeMsg::Longs(object, "i");
    v.useJiaJuX = HomeMsg::Ints(object, "j");
    v.useJiaJuY = HomeMsg::Ints(object, "k");
    v.useJiaJuR = HomeMsg::Ints(object, "l");
    // The loop below indexes all four arrays with the same i, so n must not exceed the smallest
    // size: for sizes 3, 3, 2 and 3, at most 2 pieces may be built.
    const size_t n = HomeMsg::Shortest("pd 1115 placed pieces (d, j, k, l)",
                                       {v.useJiaJus.size(), v.useJiaJuX.size(), v.useJiaJuY.size(), v.useJiaJuR.size()});
    for (size_t i = 0; i < n; ++i) v.useJiaJuList.emplace_back(v.useJiaJus[i], v.useJiaJuX[i], v.useJiaJuY[i], v.useJiaJuR[i]);
    *this = std::move(v);
}

std::vector<JiaJuVo> JieQuRoleVo::GetUsedJiaJuVosByType(int32_t type) const { return JiaJuVo::OfType(useJiaJuList, type); }
