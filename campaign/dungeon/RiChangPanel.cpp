/*
 * Drives a three-tab hub in which nowSelect is the single record of the chosen tab. Start
 * subscribes the red-dot handlers, runs each once so the dots are right before the first message,
 * then hands nowSelect to the radio group and draws. A tab change comes back through
 * radioChangeHandler, which stores the index and calls ShowView to switch the tab bodies. Dots and
 * tabs are independent: a message repaints a dot without touching the chosen tab.
 */
#include "campaign/dungeon/RiChangPanel.h"

#include "campaign/dungeon/DailyHooks.h"
#include "campaign/dungeon/RiChangFuBenPanel.h"
#include "core/Opcodes.h"
#include "ui/widgets/ScreenKit.h"
#include "ui/widgets/SelectGroup.h"

namespace {

bool Any(std::initializer_list<const char*> flags) {
    for (const char* f : flags)
        if (DailyHooks::RedPoint(f)) return true;
    return false;
}

} // namespace

void RiChangPanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("selectGroup", selectGroup);
    v.Field("RiChangFuBenPanelObj", RiChangFuBenPanelObj);
    v.Field("EverydayTaskPanelObj", EverydayTaskPanelObj);
    v.Field("ActivePanelObj", ActivePanelObj);
    v.Field("ptRiChang", ptRiChang);
    v.Field("ptRenWu", ptRenWu);
    v.Field("ptHuoDong", ptHuoDong);
}

void RiChangPanel::Start() {
    listeners_.Add(Opcodes::RESPONSE_EVERYDAYTASK, CallBackFunctionWithObject(this, &RiChangPanel::UpdateRenWuPt));
    // Each of these messages recomputes the whole dot from five flags, because one flag turning
    // off must not hide the dot while another is still on.
    for (int pd : {1088, 1008, 1022, 1023, 1012, 1106})
        listeners_.Add(pd, CallBackFunctionWithObject(this, &RiChangPanel::UpdateRiChangPt));
    for (int pd : {1054, 1082, 1109, 1083, 1089, 1090, 1129, 1130, 1111, 1121, 1126, 1128, 1026, 1050, 1143, 1086})
        listeners_.Add(pd, CallBackFunctionWithObject(this, &RiChangPanel::UpdateHuoDongPt));
    UpdateRenWuPt();
    UpdateRiChangPt();
    UpdateHuoDongPt();
    if (SelectGroup* g = selectGroup.Get()) {
        g->callBack = CallBackFunctionWithInt(this, &RiChangPanel::radioChangeHandler);
        g->SetIndex(nowSelect);
    }
    // Draws the tab even when selectGroup is unset, in which case the block above is skipped.
    ShowView();
}

void RiChangPanel::OnDestroyed() {
    listeners_.RemoveAll();
    BasePanel::OnDestroyed();
}

void RiChangPanel::radioChangeHandler(int index) {
    nowSelect = index;
    ShowView();
}

void RiChangPanel::ShowView(const EventParam&) {
    Dispatch("ShowView", [&] {
        // Tabs count from 1. Any other index returns here and leaves the tab bodies as they were.
        if (nowSelect < 1 || nowSelect > 3) return;
        RiChangFuBenPanel* fuben = RiChangFuBenPanelObj.Get();
        if (fuben) fuben->gameObject()->SetActive(nowSelect == 1);
        ScreenKit::Show(EverydayTaskPanelObj, nowSelect == 2);
        ScreenKit::Show(ActivePanelObj, nowSelect == 3);
        // Runs after the tab object has been activated, and again on every ShowView while tab 1 is
        // chosen.
        if (nowSelect == 1 && fuben) fuben->EnterPanel();
        // The activity hub stands above this folder, so it is entered by name.
        if (nowSelect == 3)
            if (plat::GameObject* hub = ActivePanelObj.Get()) hub->SendMessage("EnterPanel");
    });
}

void RiChangPanel::UpdateRenWuPt(const EventParam&) { ScreenKit::Show(ptRenWu, DailyHooks::RedPoint("blRenWu")); }

void RiChangPanel::UpdateRiChangPt(const EventParam&) {
    // One lit flag is enough: if blBoss is the first one set, Any stops at the third name and the
    // dot shows.
    ScreenKit::Show(ptRiChang, Any({"blTeShuFuBen", "blFuBen", "blBoss", "blJJC", "blMiGong"}));
}

void RiChangPanel::UpdateHuoDongPt(const EventParam&) {
    ScreenKit::Show(ptHuoDong, Any({"blShouChong", "blYueKa", "blLeiChong", "blDati", "blQianDao", "blActive15",
                             "blXinShouJingYan", "blActive7", "blHuoDongBoss", "blShuangMianHuoDongBoss", "blLaoQu",
                             "blZhenYingZhan", "blMoNiZhan", "blJiZi", "blFriend", "blYouXiang", "blKuangYeZhanChang"}));
}
