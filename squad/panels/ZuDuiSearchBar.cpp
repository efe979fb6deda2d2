/*
 * Shows one squad found by the search and lets the player apply to it or take the application
 * back. Create copies the squad into listVo and picks the button from the model's pending
 * applications; Click checks the limits, asks for confirmation and sends the packet. Applied
 * switches the two buttons so that one replaces the other.
 */
#include "squad/panels/ZuDuiSearchBar.h"

#include <algorithm>

#include "ui/widgets/BindTap.h"
#include "ui/widgets/ScreenKit.h"
#include "squad/model/ZuDuiPacket.h"
#include "squad/panels/SquadUi.h"
#include "ui/text/AITool.h"

void ZuDuiSearchBar::Fields(plat::FieldVisitor& v) {
    EndlessScrollerBar::Fields(v);
    v.Field("txtName", txtName);
    v.Field("txtLeader", txtLeader);
    v.Field("txtNum", txtNum);
    v.Field("txtDamage", txtDamage);
    v.Field("txtLastDamage", txtLastDamage);
    v.Field("btnJoin", btnJoin);
    v.Field("btnShenQingZhong", btnShenQingZhong);
}

void ZuDuiSearchBar::Start() {
    EndlessScrollerBar::Start();
    for (auto* b : {&btnJoin, &btnShenQingZhong})
        BindTap(this, b->Get(), "Click", &ZuDuiSearchBar::Click);
}

void ZuDuiSearchBar::Applied(bool on) {
    ScreenKit::Show(btnJoin, !on);
    ScreenKit::Show(btnShenQingZhong, on);
}

void ZuDuiSearchBar::Create(const std::any& data) {
    const auto* vo = std::any_cast<ZuDuiListVo>(&data);
    if (!vo) return;
    listVo = *vo;
    const ZuDuiModel* m = ZuDuiModel::Current();
    // Without a model the squad counts as not applied for.
    const bool applied = m && std::find(m->requestGroupIds.begin(), m->requestGroupIds.end(), listVo.id) != m->requestGroupIds.end();
    Applied(applied);
    ScreenKit::Literal(txtName, listVo.name);
    ScreenKit::Text(txtNum, std::to_string(listVo.rolenum) + "/30");
    ScreenKit::Literal(txtLeader, listVo.leadName);
    ScreenKit::Text(txtDamage, std::to_string(listVo.totalDamage));
    ScreenKit::Text(txtLastDamage, std::to_string(listVo.lastDayDamage));
    // Full means 30 members: 29 leaves the button in colour, 30 greys it, and Click refuses by the
    // same test.
    AITool::SetImgGrey(btnJoin.Get(), listVo.rolenum > 29);
}

void ZuDuiSearchBar::Click(plat::GameObject* btn) {
    const ZuDuiModel* m = ZuDuiModel::Current();
    if (!btn || !m) return;
    // The answer to the dialog comes later, so the callbacks hold a Ref to test for the row and
    // the squad id as it was at the click.
    plat::Ref<ZuDuiSearchBar> self(this);
    const int32_t id = listVo.id;
    if (btn == btnJoin.Get()) {
        if (listVo.rolenum > 29) return ScreenKit::Tip("小队已满");
        const size_t pending = m->requestGroupIds.size();
        // Three applications may be pending: with 2 the dialog still opens, with 3 the tip ends
        // it.
        if (pending > 2) return ScreenKit::Tip("申请列表已满");
        ScreenKit::Confirm("同时只能申请3支小队，当前已申请" + std::to_string(pending) + "支，是否继续申请" + listVo.name + "小队",
                          plat::ObjRef(this), [self, id] {
                              ZuDuiPacket::Send(ZuDuiPacket::REQUEST_IN, id);
                              ScreenKit::Tip("申请已发送");
                              if (ZuDuiSearchBar* bar = self.Get()) bar->Applied(true);
                          });
    } else if (btn == btnShenQingZhong.Get()) {
        ScreenKit::Confirm("是否撤销申请", plat::ObjRef(this), [self, id] {
            ZuDuiPacket::Send(ZuDuiPacket::CANCEL_REQUEST_IN, id);
            if (ZuDuiSearchBar* bar = self.Get()) bar->Applied(false);
        });
    }
}
