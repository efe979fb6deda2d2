/*
 * Offers two ways out of a full bag: a jump to the forge page through a menu event, or smelting
 * cheap pieces straight from the bag. The second path gathers the indexes of the pieces that
 * qualify, splits them into batches and sends one packet per batch.
 */
#include "equip/forge/QuickRongLianPanel.h"

#include "core/DataPool.h"
#include "core/EventCenter.h"
#include "core/GameEventTypeDefine.h"
#include "core/GameMain.h"
#include "equip/forge/IndexBatches.h"
#include "equip/model/EquipJianDingModel.h"
#include "equip/model/EquipModel.h"
#include "equip/model/EquipRongLianPacket.h"
#include "equip/model/EquipTableRows.h"
#include "startup/config/StaticEquipPool.h"
#include "ui/panels/UIManager.h"

void QuickRongLianPanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("btnDaZao", btnDaZao);
    v.Field("btnRongLian", btnRongLian);
}

void QuickRongLianPanel::Start() {
    if (btnDaZao) BindClick(btnDaZao.Get(), "BtnClick", &QuickRongLianPanel::BtnClick);
    if (btnRongLian) BindClick(btnRongLian.Get(), "BtnClick", &QuickRongLianPanel::BtnClick);
}

void QuickRongLianPanel::BtnClick(plat::GameObject* btn) {
    if (!btn) return;
    if (btn == btnDaZao.Get()) {
        if (EventCenter::instance) EventCenter::instance->CallEvent(GameEventTypeDefine::ChangeMainMenu, EventParam(kForgePage));
        return;
    }
    if (btn != btnRongLian.Get()) return;
    // The panel is closed before the smelting is prepared; what follows uses only locals,
    // constants and global singletons, not this panel's fields.
    if (UIManager::instance) UIManager::instance->Destroy(panelId);
    DataPool* pool = DataPool::instance;
    if (!pool || !pool->equipModel) return;
    std::vector<int32_t> indexes;
    for (const auto& e : pool->equipModel->items) {
        // Locked pieces are never offered for smelting.
        if (!e || e->suo) continue;
        // A piece the tables do not know is kept: its quality is unknown.
        const StaticEquipVo* row = EquipTableRows::Row(*e);
        if (row && row->color <= kMaxQuality) indexes.push_back(e->index);
    }
    const auto batches = IndexBatches::Split(indexes);
    if (GameMain* game = GameMain::instance)
        for (const auto& batch : batches) {
            EquipRongLianPacket pkt;
            pkt.equips = batch;
            game->Send(pkt);
        }
    // Records how many packets this one tap was split into, as the smelting is spread over several
    // requests.
    if (pool->equipJianDingModel) pool->equipJianDingModel->yijianRongLianPktCount = static_cast<int32_t>(batches.size());
}
