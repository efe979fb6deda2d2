/*
 * Takes a squad name, tests it and sends the founding request. Typing only switches the length
 * warning; the full test runs on the button, and a passing name goes out as CREATE_GROUP before
 * the panel closes.
 */
#include "squad/panels/ZuDuiCreateTeamPanel.h"

#include "core/DataPool.h"
#include "squad/model/ZuDuiCoinReport.h"
#include "squad/model/ZuDuiPacket.h"
#include "squad/panels/SquadUi.h"
#include "ui/widgets/ScreenKit.h"
#include "squad/panels/ZuDuiNameRule.h"

void ZuDuiCreateTeamPanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("inputTeamName", inputTeamName);
    v.Field("txtWarn", txtWarn);
    v.Field("btnOK", btnOK);
}

void ZuDuiCreateTeamPanel::Start() {
    BasePanel::Start();
    BindClick(btnOK.Get(), "BtnClick", &ZuDuiCreateTeamPanel::BtnClick);
    ScreenKit::Show(txtWarn, false);
    if (plat::UIInput* in = inputTeamName.Get()) {
        // The callback holds a Ref and tests it, so a text change arriving after the panel is gone
        // does nothing.
        plat::Ref<ZuDuiCreateTeamPanel> self(this);
        in->onChange = [self](const std::string& text) {
            if (ZuDuiCreateTeamPanel* p = self.Get()) ScreenKit::Show(p->txtWarn, ZuDuiNameRule::TooLong(text));
        };
    }
}

bool ZuDuiCreateTeamPanel::Checked() const {
    const DataPool* pool = DataPool::instance;
    // Without the data pool the essence counts as 0, which is below the cost of 100, so even a
    // good name is refused.
    const std::string tip = ZuDuiNameRule::CheckName(Name(), pool ? pool->roleVo.xuejing : 0);
    if (!tip.empty()) ScreenKit::Tip(tip);
    return tip.empty();
}

void ZuDuiCreateTeamPanel::BtnClick(plat::GameObject*) {
    if (!Checked()) return;
    const DataPool* pool = DataPool::instance;
    ZuDuiPacket::Send(ZuDuiPacket::CREATE_GROUP, 0, Name());
    ZuDuiCoinReport::ArmCreate(pool ? pool->roleVo.xuejing : 0);
    ScreenKit::Close(PANEL_ID::ZuDuiCreateTeamPanel);
}
