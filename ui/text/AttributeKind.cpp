/*
 * Names an attribute icon by appending the table entry for the attribute's code to the caller's
 * prefix.
 */
#include "ui/text/AttributeKind.h"

#include "startup/config/AttributeVo.h"

namespace {

const char* const kAttEntries[] = {
    "liliang", "minjie", "zhili", "tizhi", "gongsu", "shengming", "最小攻击+", "最大攻击+", "fagong", "fafang",
    "wufang", "baoji", "暴击伤害+", "gongsu", "破防+", "穿透+", "炎抗+", "冰抗+", "PVE每阵亡一个友方，自身攻击+",
    "PVP每阵亡一个友方，自身防御+", "暗抗+", "生命百分比+", "最小攻击百分比+", "最大攻击百分比+", "法攻百分比+",
    "shifalv", "物理伤害百分比+", "技能伤害百分比+", "buff持续时间+", "buff效果百分比+", "debuff效果百分比+",
    "恢复百分比+", "掉落百分比+", "攻击百分比+", "wugong", "fafang", "kangbao", "renxing"};
// SpriteName has the upper bound 38 written out, so a table of another length must not compile.
// Code 2 reads entry 1, "minjie".
static_assert(sizeof kAttEntries / sizeof kAttEntries[0] == 38);

} // namespace

std::string AttributeKind::SpriteName(const AttributeVo& att, const std::string& front) {
    const int code = att.attLogic;
    return code >= 1 && code <= 38 ? front + kAttEntries[code - 1] : front;
}
