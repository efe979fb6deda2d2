/*
 * Fills a list row from one level range and starts its replay. Create looks up the stories of the
 * levels already passed and keeps them in guanQiaVo; an empty list hides the button and makes
 * BtnClick do nothing. A tap opens the dialog and hands it these stories with the range's end
 * level.
 */
#include "campaign/story/JuQingHuiGuBar.h"

#include <algorithm>

#include "campaign/story/JuQingDialogPanel.h"
#include "campaign/story/StoryProgress.h"
#include "platform/widgets/UILabel.h"
#include "startup/config/StaticDataPool.h"
#include "startup/config/StaticGuanKaPool.h"
#include "startup/config/StaticMiaoShuPool.h"
#include "ui/panels/UIManager.h"
#include "ui/text/AITool.h"
#include "ui/widgets/BindTap.h"
#include "ui/widgets/ScreenKit.h"

void JuQingHuiGuBar::Fields(plat::FieldVisitor& v) {
    EndlessScrollerBar::Fields(v);
    v.Field("btnJuQing", btnJuQing);
    v.Field("txtInfo", txtInfo);
    v.Field("txtTitle", txtTitle);
}

void JuQingHuiGuBar::Start() {
    EndlessScrollerBar::Start();
    if (!btnJuQing) return;
    BindTap(this, btnJuQing.Get(), "BtnClick", &JuQingHuiGuBar::BtnClick);
}

void JuQingHuiGuBar::Create(const std::any& data) {
    // The cast needs exactly this pointer type; other data leaves the row without stories from its
    // previous use.
    const auto* row = std::any_cast<const StaticMiaoShuVo*>(&data);
    staticVo = row ? *row : nullptr;
    guanQiaVo.clear();
    if (!staticVo) return;
    if (txtTitle) txtTitle->SetText(AITool::GetMapName(staticVo->charpterId));
    if (txtInfo) txtInfo->SetText(staticVo->desc);
    // Only the levels already passed.
    const int last = std::min(staticVo->endLevel, StoryProgress::GuajiLevel() - 1);
    const StaticDataPool* tables = StaticDataPool::instance;
    if (tables && tables->staticGuanKaPool) guanQiaVo = tables->staticGuanKaPool->GetLastStaticDataVoByLevel(staticVo->startLevel, last);
    if (btnJuQing) btnJuQing->SetActive(!guanQiaVo.empty());
}

void JuQingHuiGuBar::BtnClick(plat::GameObject* goObj) {
    if (goObj != btnJuQing.Get() || guanQiaVo.empty() || !staticVo) return;
    plat::GameObject* go = ScreenKit::Open(PANEL_ID::JuQingDialogPanel);
    if (auto* dialog = go ? go->GetComponent<JuQingDialogPanel>() : nullptr) dialog->CreateHuiGu(guanQiaVo, staticVo->endLevel);
}
