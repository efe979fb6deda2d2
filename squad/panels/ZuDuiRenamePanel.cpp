/*
 * Tests the typed squad name, sends it as CHANGE_GROUP_NAME, arms the coin report, then closes the
 * panel.
 */
#include "squad/panels/ZuDuiRenamePanel.h"

#include "core/DataPool.h"
#include "squad/model/ZuDuiCoinReport.h"
#include "squad/model/ZuDuiPacket.h"
#include "squad/panels/SquadUi.h"
#include "ui/widgets/ScreenKit.h"

void ZuDuiRenamePanel::BtnClick(plat::GameObject*) {
    if (!Checked()) return;
    const DataPool* pool = DataPool::instance;
    // Read once, so the request and the report carry the same name.
    const std::string name = Name();
    ZuDuiPacket::Send(ZuDuiPacket::CHANGE_GROUP_NAME, 0, name);
    ZuDuiCoinReport::ArmRename(name, pool ? pool->roleVo.xuejing : 0);
    ScreenKit::Close(PANEL_ID::ZuDuiRenamePanel);
    ScreenKit::Tip("修改成功");
}
