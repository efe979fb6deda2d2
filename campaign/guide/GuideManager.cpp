/*
 * Moves the role's tutorial step and tells the server and the listeners about it. A button press
 * enters through ClickGuideBtn, which checks it against the current step's row from HadGuide and
 * then calls GoNextGuide; that one goes through ReportStep, which SiGePanel also calls directly.
 * The step itself lives in the data pool's roleVo, so the class holds nothing but flags. The Show
 * entries only run their patch hooks.
 */
#include "campaign/guide/GuideManager.h"

#include "campaign/guide/GuideDefine.h"
#include "campaign/guide/GuidePacket.h"
#include "campaign/story/JuQingDialogPanel.h"
#include "core/DataPool.h"
#include "core/EventCenter.h"
#include "core/GameEventTypeDefine.h"
#include "core/GameMain.h"
#include "platform/runtime/Log.h"
#include "platform/script/PatchHooks.h"
#include "startup/config/StaticDataPool.h"
#include "startup/config/StaticGuidePool.h"
#include "startup/config/StaticOpenSystemPool.h"
#include "ui/panels/UIManager.h"
#include "ui/widgets/ScreenKit.h"

bool GuideManager::guideOpen = true;
bool GuideManager::btnGuide = false;
bool GuideManager::tipGuide = false;

void GuideManager::ReportStep(int newStep) {
    DataPool* pool = DataPool::instance;
    if (!pool) return;
    GuidePacket pkt;
    // Must be read before the counter changes below: going from 4 to 5 sends 4 and then stores 5.
    pkt.guideId = pool->roleVo.guideId;
    if (GameMain::instance) GameMain::instance->Send(pkt);
    pool->roleVo.guideId = newStep;
    // Raised last, so that listeners reading roleVo.guideId find the new step.
    if (EventCenter::instance) EventCenter::instance->CallEvent(GameEventTypeDefine::GuideEvent, EventParam{});
}

void GuideManager::GoNextGuide() {
    PATCH_HOOK("GuideManager.GoNextGuide");
    DataPool* pool = DataPool::instance;
    if (!guideOpen || !pool) return;
    ReportStep(pool->roleVo.guideId + 1);
    // Tested after the advance, so the story opens on the move from 4 to 5; the other steps end
    // here.
    if (pool->roleVo.guideId != 5) return;
    UIManager* ui = UIManager::instance;
    if (!ui) return;
    const StaticDataPool* tables = StaticDataPool::instance;
    // The opening story is stored in the open-system table under id -1, beside the rows of real
    // systems.
    const StaticJuQingDialogVo* opening =
        tables && tables->staticOpenSystemPool ? tables->staticOpenSystemPool->GetStaticDataVo(-1) : nullptr;
    plat::GameObject* go = ScreenKit::Open(PANEL_ID::JuQingDialogPanel);
    if (auto* dialog = go ? go->GetComponent<JuQingDialogPanel>() : nullptr) {
        if (opening) dialog->CreateGuanKa(*opening);
        else plat::Log::Error("GuideManager: no opening story (OpenSystem row -1)");
    }
    // A name equal to the role's id marks a role that has not been named. The naming panel is
    // opened after the dialog.
    if (pool->roleVo.roleName == pool->roleVo.roleId) ScreenKit::Open(PANEL_ID::CreateRolePanel);
}

void GuideManager::ClickGuideBtn(const std::string& btnName, int systemId) {
    PATCH_HOOK("GuideManager.ClickGuideBtn", btnName, double(systemId));
    if (!guideOpen) return;
    const StaticGuideVo* row = HadGuide(systemId);
    // All three must match: the step belongs to this system, it waits for a click, and the
    // button's name is the same. Other presses leave the step alone.
    if (row && row->guideType == GuideDefine::GUIDE_TYPE_CLICKBTN && row->btnName == btnName) GoNextGuide();
}

// Looks up the row by the role's current step and returns it only if its system matches. Null
// covers missing tables, a step without a row and a step of another system alike.
const StaticGuideVo* GuideManager::HadGuide(int system) {
    const DataPool* pool = DataPool::instance;
    const StaticDataPool* tables = StaticDataPool::instance;
    if (!pool || !tables || !tables->staticGuidePool) return nullptr;
    const StaticGuideVo* row = tables->staticGuidePool->GetStaticDataVo(pool->roleVo.guideId);
    return row && row->system == system ? row : nullptr;
}

void GuideManager::ShowGuide(const StaticGuideVo& guide, plat::GameObject* button) {
    PATCH_HOOK("GuideManager.ShowGuide", double(guide.id), plat::ObjRef(button));
}

void GuideManager::ShowGuideTip(const StaticGuideVo& guide) {
    PATCH_HOOK("GuideManager.ShowGuideTip", double(guide.id));
}

void GuideManager::ShowGuideDialog(const StaticGuideVo& guide) {
    PATCH_HOOK("GuideManager.ShowGuideDialog", double(guide.id));
}
