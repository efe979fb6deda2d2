/*
 * Adds up the experience bonuses in force, shows a line for each and closes the panel after a
 * short time. All of it happens once in Start, so a change while the tip is open is not drawn. The
 * storage of RebirthHooks::hooks is also defined here.
 */
#include "herocraft/rebirth/ZhuanShenExpTipPanel.h"

#include <string>
#include <vector>

#include "ui/widgets/ScreenKit.h"
#include "herocraft/rebirth/RebirthHooks.h"
#include "herocraft/rebirth/ZhuanShenModel.h"
#include "herocraft/talent/TianFuTables.h"
#include "startup/config/StaticZhuanShenPool.h"
#include "ui/panels/UIManager.h"
#include "ui/widgets/UITool.h"

RebirthHooks RebirthHooks::hooks;

void ZhuanShenExpTipPanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("txtAdd", txtAdd);
    v.Field("widgetContainer", widgetContainer);
    v.Field("objLaoQu", objLaoQu);
    v.Field("objZhuanSheng", objZhuanSheng);
}

void ZhuanShenExpTipPanel::Start() {
    BasePanel::Start();
    int sum = 0;
    std::vector<plat::Widget*> shown;
    const StaticZhuanShenVo* row = TianFuTables::ZhuanShen(ZhuanShenModel::Count());
    // The comparison is strict: the bonus ends on reaching expLevel, and a count without a row
    // gives none.
    const bool zhuanSheng = row && TianFuTables::RoleLevel() < row->expLevel;
    ScreenKit::Show(objZhuanSheng, zhuanSheng);
    if (zhuanSheng) {
        sum += row->expBuff;
        if (plat::Widget* w = objZhuanSheng.Get()) shown.push_back(w);
    }
    const bool laoQu = RebirthHooks::LaoQuAddExp() >= 1;
    ScreenKit::Show(objLaoQu, laoQu);
    if (laoQu) {
        // The hook's value only decides whether the line shows; the amount added is the constant.
        // An expBuff of 50 with both lines on reads "60%".
        sum += kLaoQuBonus;
        if (plat::Widget* w = objLaoQu.Get()) shown.push_back(w);
    }
    ScreenKit::Text(txtAdd, std::to_string(sum) + "%");
    UITool::SetWidgetTop(widgetContainer.Get(), shown, 0);
    // The timer is bound to this panel: a panel closed earlier cancels it.
    ScreenKit::After(kShowTime, plat::ObjRef(this), [] {
        if (UIManager* ui = UIManager::instance) ui->Destroy(PANEL_ID::ZhuanShenExpTipPanel);
    });
}
