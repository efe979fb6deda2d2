/*
 * Shows the start and end of the recruitment rate-up and leads on to the recruitment screen. Show
 * reads both times from the model once, so the labels do not follow a later change by themselves.
 * Without a model both are formatted from time 0.
 */
#include "shop/activity/XueJingUpPanel.h"

#include "core/EventCenter.h"
#include "core/GameEventTypeDefine.h"
#include "core/MyDateTime.h"
#include "platform/script/PatchHooks.h"
#include "platform/widgets/UILabel.h"
#include "shop/activity/ActiveXueJingModel.h"
#include "shop/activity/DoubleSystem.h"
#include "ui/panels/UIManager.h"
#include "ui/text/AITool.h"
#include "ui/widgets/ScreenKit.h"

void XueJingUpPanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("btnZhaoMu", btnZhaoMu);
    v.Field("txtStartTime", txtStartTime);
    v.Field("txtEndTime", txtEndTime);
}

std::string XueJingUpPanel::CalendarHour(int64_t ms) {
    // The division drops the milliseconds and the 8 selects UTC+8. Minutes are left out, so 08:59
    // reads as 08时.
    const MyDateTime t(ms / 1000, 8);
    return std::to_string(t.Year()) + "年" + std::to_string(t.Month()) + "月" + std::to_string(t.Day()) + "日" +
           AITool::SetNumTo2Lenth(t.Hour()) + "时";
}

void XueJingUpPanel::Show() {
    BasePanel::Show();
    PATCH_HOOK("XueJingUpPanel.Show", this);
    if (plat::GameObject* b = btnZhaoMu.Get()) BindClick(b, "BtnZhaoMu", &XueJingUpPanel::BtnZhaoMu);
    const ActiveXueJingModel* m = DoubleSystem::Model();
    ScreenKit::Text(txtStartTime, CalendarHour(m ? m->startTime : 0));
    ScreenKit::Text(txtEndTime, CalendarHour(m ? m->endTime : 0));
}

void XueJingUpPanel::BtnZhaoMu(plat::GameObject*) {
    UIManager* ui = UIManager::instance;
    if (!ui) return;
    // This window is destroyed before the next one opens; nothing after this call touches a
    // member.
    ui->Destroy(PANEL_ID::XueJingUpPanel);
    ScreenKit::Open(PANEL_ID::ZhaoMuPanel);
}

void XueJingUpPanel::OnDestroyed() {
    // Raised before the base teardown, with this panel's object as the argument.
    if (EventCenter::instance) EventCenter::instance->CallEvent(GameEventTypeDefine::CloseMainBtns, plat::ObjRef(gameObject()));
    BasePanel::OnDestroyed();
}
