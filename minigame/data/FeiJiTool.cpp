/*
 * Works out skin bonuses and words them for display; the grey look is passed on to AITool.
 */
#include "minigame/data/FeiJiTool.h"

#include "ui/text/AITool.h"

float FeiJiTool::GetAddValue(const FeiJiAttributeVo& arrVo, float originValue) {
    if (arrVo.addType == 1) return float(arrVo.value) * originValue / 100;
    if (arrVo.addType == 0) return float(arrVo.value);
    return originValue;
}

std::string FeiJiTool::GetDesc(const FeiJiAttributeVo& attVo) {
    std::string name;
    switch (attVo.att) {
    case 0: return "";
    case 1: name = "磁铁持续时间"; break;
    case 2: name = "拾取金币"; break;
    case 3: name = "起飞加速时间"; break;
    case 4: name = "道具油量"; break;
    case 5: name = "道具加速时间"; break;
    case 6: return "撞击不会减速";
    default: break;
    }
    // Value 20 ends in "+20%" for addType 1 and "+20秒" for addType 0. An unknown kind has no name,
    // so its text starts at the plus sign.
    return name + "+" + std::to_string(attVo.value) + (attVo.addType != 0 ? "%" : "秒");
}

void FeiJiTool::SetImgGrey(plat::GameObject* obj, bool bl) { AITool::SetImgGrey(obj, bl); }

// Each entry is taken from the same base, so percentages add up and do not compound: 10 and 20
// percent of 100 give 30.
float FeiJiTool::GetAddValues(const std::vector<FeiJiAttributeVo>& arr, int32_t att, float originValue) {
    float sum = 0;
    for (const FeiJiAttributeVo& vo : arr)
        if (vo.att == att) sum += GetAddValue(vo, originValue);
    return sum;
}
