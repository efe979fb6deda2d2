/*
 * Shows the current reincarnation count and its attribute percentage, read once when the panel
 * starts. Both texts come from the table row for that count.
 */
#include "herocraft/rebirth/ZhuanShengAttributePanel.h"

#include <string>

#include "ui/widgets/ScreenKit.h"
#include "herocraft/rebirth/ZhuanShenModel.h"
#include "herocraft/talent/TianFuTables.h"
#include "platform/runtime/Log.h"
#include "startup/config/StaticZhuanShenPool.h"
#include "ui/panels/UIManager.h"

void ZhuanShengAttributePanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("txtZhuan", txtZhuan);
    v.Field("txtAtt", txtAtt);
}

void ZhuanShengAttributePanel::Start() {
    BasePanel::Start();
    const int32_t count = ZhuanShenModel::Count();
    const StaticZhuanShenVo* row = TianFuTables::ZhuanShen(count);
    // Without a row there is nothing to show, so the panel logs the count and closes itself; the
    // return keeps the null row from being read below.
    if (!row) {
        plat::Log::Error("ZhuanShengAttributePanel: no rebirth row " + std::to_string(count));
        if (UIManager* ui = UIManager::instance) ui->Destroy(PANEL_ID::ZhuanShengAttributePanel);
        return;
    }
    ScreenKit::Text(txtZhuan, "当前" + std::to_string(row->id) + "转");
    ScreenKit::Text(txtAtt, std::to_string(row->shuxing) + "%");
}
