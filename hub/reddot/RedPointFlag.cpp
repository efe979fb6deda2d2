/*
 * Resolves a flag name to a RedPointManager member at run time, so callers need only a string and
 * not the manager's header.
 */
#include "hub/reddot/RedPointFlag.h"

#include <utility>

#include "hub/reddot/RedPointManager.h"

bool RedPointFlag(const std::string& flag) {
    using R = RedPointManager;
    // The rows hold pointers to members, so the table is built once while the flag itself is read
    // afresh on each call. Only listed names resolve: "blTuJian" is a manager flag too, yet yields
    // false because it has no row.
    static const std::pair<const char*, bool R::*> kFlags[] = {
        {"blTeShuFuBen", &R::blTeShuFuBen}, {"blFuBen", &R::blFuBen}, {"blBoss", &R::blBoss},
        {"blJJC", &R::blJJC}, {"blMiGong", &R::blMiGong}, {"blRenWu", &R::blRenWu},
        {"blShouChong", &R::blShouChong}, {"blYueKa", &R::blYueKa}, {"blLeiChong", &R::blLeiChong},
        {"blDati", &R::blDati}, {"blQianDao", &R::blQianDao}, {"blActive15", &R::blActive15},
        {"blXinShouJingYan", &R::blXinShouJingYan}, {"blActive7", &R::blActive7},
        {"blHuoDongBoss", &R::blHuoDongBoss}, {"blShuangMianHuoDongBoss", &R::blShuangMianHuoDongBoss},
        {"blLaoQu", &R::blLaoQu}, {"blZhenYingZhan", &R::blZhenYingZhan}, {"blMoNiZhan", &R::blMoNiZhan},
        {"blJiZi", &R::blJiZi}, {"blFriend", &R::blFriend}, {"blYouXiang", &R::blYouXiang},
        {"blLianZhi", &R::blLianZhi}, {"blKuangYeZhanChang", &R::blKuangYeZhanChang}};
    const R* dots = R::Instance();
    for (const auto& [name, member] : kFlags)
        if (flag == name) return dots && dots->*member;
    return false;
}
