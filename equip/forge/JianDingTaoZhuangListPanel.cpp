/*
 * Shows the text JianDingRules::SetLines builds for the chosen position; Create stores the
 * position and then draws it.
 */
#include "equip/forge/JianDingTaoZhuangListPanel.h"

#include "equip/forge/ForgeHooks.h"
#include "equip/forge/JianDingRules.h"
#include "ui/text/AITool.h"

void JianDingTaoZhuangListPanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("txtTaoZhuangName", txtTaoZhuangName);
    v.Field("bg", bg);
}

void JianDingTaoZhuangListPanel::Create(int type) {
    nowType = type;
    ShowView();
}

void JianDingTaoZhuangListPanel::ShowView() {
    plat::UILabel* label = txtTaoZhuangName.Get();
    if (!label) return;
    const int zhuanshen = ForgeHooks::ZhuanShen();
    // The colour index follows zhuanshen: 0 gives 5, 1 to 4 give 6, and 5 or more give 7.
    label->SetColor(AITool::GetRareColor(zhuanshen == 0 ? 5 : zhuanshen <= 4 ? 6 : 7));
    label->SetText(JianDingRules::SetLines(nowType));
}
