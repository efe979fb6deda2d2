#include "hub/MainPanel.h"

#include "core/AudioManager.h"
#include "core/DataPool.h"
#include "core/EventCenter.h"
#include "core/GameEventTypeDefine.h"
#include "core/Opcodes.h"
#include "core/UIDataModel.h"
#include "platform/widgets/UILabel.h"
#include "ui/panels/UIManager.h"

void MainPanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("txtName", txtName);
}

void MainPanel::Start() {
    if (EventCenter::instance) {
        EventCenter::instance->AddListener(GameEventTypeDefine::GuideEvent, CallBackFunctionWithObject(this, &MainPanel::ShowGuide));
        EventCenter::instance->AddListener(Opcodes::RESPONSE_ROLE_INFO, CallBackFunctionWithObject(this, &MainPanel::ShowName));
        listening_ = true;
    }
    ShowName();
    ShowGuide();
}

void MainPanel::ShowGuide(const EventParam&) {
    DataPool* pool = DataPool::instance;
    UIManager* ui = UIManager::instance;
    if (!pool) return;
    RoleVo& role = pool->roleVo;
    ShowName(); // a role named just now shows its new name
    if (role.guideId >= 2 && !initYinYue) {
        if (AudioManager::instance) AudioManager::instance->InitYinYue();
        initYinYue = true;
    }
    // The intro comic and the story dialog of the first steps are not built yet: those steps
    // leave the main screen uncovered rather than behind a black cover nothing takes away.
    if (role.guideId >= 3 && ui) {
        ui->Create(PANEL_ID::BlackPanel);
        if (role.roleName == role.roleId)
            ui->Create(PANEL_ID::CreateRolePanel);
        else
            ui->Destroy(PANEL_ID::BlackPanel);
    }
    if (!pool->uiData) return;
    if (role.roleName != role.roleId)
        pool->uiData->GetSetting(role.roleId);
    else
        pool->uiData->showSkillYinXiao = false;
}

void MainPanel::ShowName(const EventParam&) {
    if (txtName && DataPool::instance) txtName->SetText(DataPool::instance->roleVo.roleName);
}

void MainPanel::OnDestroyed() {
    if (listening_ && EventCenter::instance) {
        EventCenter::instance->RemoveListener(GameEventTypeDefine::GuideEvent, CallBackFunctionWithObject(this, &MainPanel::ShowGuide));
        EventCenter::instance->RemoveListener(Opcodes::RESPONSE_ROLE_INFO, CallBackFunctionWithObject(this, &MainPanel::ShowName));
    }
    listening_ = false;
    BasePanel::OnDestroyed();
}
