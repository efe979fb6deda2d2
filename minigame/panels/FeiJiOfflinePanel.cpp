/*
 * Previews the offline income and claims it. ShowView works the amount out from the server time,
 * the last claim time and the highest of three part levels; BtnClick sends a claim packet that
 * carries no amount set here, then closes the panel.
 */
#include "minigame/panels/FeiJiOfflinePanel.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/DataPool.h"
#include "minigame/FeiJiUi.h"
#include "minigame/data/FeiJiDataPool.h"
#include "minigame/data/FeiJiOfflinePacket.h"
#include "ui/widgets/ScreenKit.h"

using namespace FeiJiUi;

void FeiJiOfflinePanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("txtGold", txtGold);
    v.Field("btnGetReward", btnGetReward);
    v.Field("btnClose", btnClose);
}

void FeiJiOfflinePanel::Start() {
    BasePanel::Start();
    BindClick(btnClose.Get(), "BtnClick", &FeiJiOfflinePanel::BtnClick);
    BindClick(btnGetReward.Get(), "BtnClick", &FeiJiOfflinePanel::BtnClick);
    ShowView();
}

int32_t FeiJiOfflinePanel::OfflineGold(int64_t elapsedMs, int32_t maxLevel) {
    if (elapsedMs <= kFreeMs) return 0;
    // Twelve and a half minutes make 2 whole blocks, so level 30 earns 2 * 5 * 30 = 300. A full
    // day or longer gives 288 blocks, 1440 gold per level.
    const float blocks = std::floor(float(std::min(elapsedMs, kCapMs)) / 1000.f / 60.f / 5.f);
    return int32_t(std::floor(blocks * 5.f * float(maxLevel)));
}

void FeiJiOfflinePanel::ShowView() {
    Dispatch("ShowView", [this] {
        const FeiJiDataPool* pool = FeiJiDataPool::instance;
        const DataPool* data = DataPool::instance;
        if (!pool || !data) return;
        const FeiJiRoleVo& role = pool->feiJiroleVo;
        const int64_t elapsed = data->GetServerTime() - role.lastGetOffLineTime;
        const int32_t level = std::max({role.lv_dongli, role.lv_jiasu, role.lv_ranyou});
        ScreenKit::Text(txtGold, std::to_string(OfflineGold(elapsed, level)));
    });
}

void FeiJiOfflinePanel::ClickCloseBg(plat::GameObject*) { BtnClick(btnClose.Get()); }

void FeiJiOfflinePanel::BtnClick(plat::GameObject* control) {
    Anniu();
    // Other controls, or a missing one, get the click sound and neither claim nor close.
    if (!control || (control->name() != "btnClose" && control->name() != "btnGetReward")) return;
    // Closing claims too: the income is the server's to grant either way.
    FeiJiOfflinePacket pkt;
    ScreenKit::Send(pkt);
    ScreenKit::Close(PANEL_ID::FeiJiOfflinePanel);
}
