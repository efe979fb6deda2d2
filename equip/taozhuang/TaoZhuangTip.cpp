/*
 * Fills one row of the set pop-up with a step's piece count and bonus text, then tints it by the
 * display type the panel worked out for the step.
 */
#include "equip/taozhuang/TaoZhuangTip.h"

#include "core/Tools.h"
#include "ui/text/AITool.h"

void TaoZhuangTip::Fields(plat::FieldVisitor& v) {
    Component::Fields(v);
    v.Field("txtDesc", txtDesc);
    v.Field("colorGrey", colorGrey);
    v.Field("colorActive", colorActive);
}

void TaoZhuangTip::Create(const StaticEquipVo*, const TaozhuangAttributeVo& att, int displayType) {
    type = displayType;
    plat::UILabel* label = txtDesc.Get();
    if (!label) return;
    // The set-bonus form: never the strengthen factor, never the seal.
    const std::vector<std::string> arr = AITool::GetAttributeArr(att._att, nullptr, true);
    std::string text = std::to_string(att.num) + "件 ";
    // Exactly a name and a value are needed here; any other size leaves just the count, such as
    // "3件 ".
    if (arr.size() == 2) text += arr[0] + " +" + arr[1];
    label->SetText(text);
    if (displayType == kBeyond) label->SetColor(colorGrey);
    else if (displayType == kReached || displayType == kNewlyReached) label->SetColor(colorActive);
}

void TaoZhuangTip::ShowEft() { Tools::CreateSceneObject(kEffect, gameObject(), {0, 0, 0}, {1, 1, 1}); }
