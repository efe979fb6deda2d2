/*
 * Adapts the shared task screen to a single hero's artifact. Create stores the template id and
 * draws through the base Show, which looks up the table row by that id and calls back ShowArtifact
 * for the texts. Start wires the buttons and the server messages, which then drive every later
 * redraw. Presses arrive at BtnClick, where start, abandon and activate go on to the base class.
 * The screen ends itself in OnShenQiJiHuo once the model holds this hero's artifact.
 */
#include "herocraft/artifact/ShenQiTaskPanel.h"

#include "core/Opcodes.h"
#include "ui/panels/args/HeroTypeInfoArgs.h"
#include "herocraft/artifact/ShenQiInfoPanel.h"
#include "herocraft/artifact/ShenQiModel.h"
#include "herocraft/artifact/ShenQiPacket.h"
#include "herocraft/artifact/ShenQiPanel.h"
#include "herocraft/artifact/ShenQiTables.h"
#include "ui/panels/args/HeroTypeInfoArgs.h"
#include "ui/widgets/ScreenKit.h"
#include "startup/config/StaticShenQiPool.h"
#include "startup/config/StaticSkillPool.h"
#include "ui/panels/UIManager.h"

void ShenQiTaskPanel::Fields(plat::FieldVisitor& v) {
    ShenQiTaskScreen::Fields(v);
    v.Field("btnInfo", btnInfo);
    v.Field("btnType", btnType);
    v.Field("txtTitle", txtTitle);
    v.Field("txtShenQiName", txtShenQiName);
    v.Field("txtDesc", txtDesc);
    v.Field("imgSkill", imgSkill);
}

void ShenQiTaskPanel::Start() {
    BasePanel::Start();
    // Tasks left running for an artifact that is already activated are dropped.
    if (const ShenQiModel* m = ShenQiTables::Model()) {
        // The main role has several artifacts under one task id, so its leftover task is judged by
        // nowUseId and not by looking up the artifact as below.
        if (m->nowUseId > 0 && m->id == ShenQiModel::kMainRole) {
            ShenQiPacket pkt(ShenQiPacket::OPERATE_FANGQI);
            pkt.heroTemplateId = ShenQiModel::kMainRole;
            ScreenKit::Send(pkt);
        }
        // An id of -1 means no task runs. Otherwise the task is dropped only when the model
        // already holds the artifact of the very template it runs for.
        if (m->id != -1 && m->GetShenQi(m->id)) {
            ShenQiPacket pkt(ShenQiPacket::OPERATE_FANGQI);
            pkt.heroTemplateId = m->id;
            ScreenKit::Send(pkt);
        }
    }
    // All the buttons share one handler that tells them apart by object name, so renaming a button
    // object breaks its action. A button that is not set is skipped.
    for (auto* b : {&btnJiHuo, &btnFangQi, &btnInfo, &btnType, &btnStart})
        if (plat::GameObject* go = b->Get()) BindClick(go, "BtnClick", &ShenQiTaskPanel::BtnClick);
    listeners_.Add(ShenQiModel::kPd, RefCallback(this, &ShenQiTaskPanel::OnShenQiJiHuo));
    listeners_.Add(ShenQiModel::kTaskPd, RefCallback<ShenQiTaskScreen>(this, &ShenQiTaskScreen::Show));
    listeners_.Add(Opcodes::RESPONSE_ROLE_INFO, RefCallback<ShenQiTaskScreen>(this, &ShenQiTaskScreen::ShowRoleInfo));
    listeners_.Add(Opcodes::RESPONSE_SUCCESS_PACKAGE, RefCallback<ShenQiTaskScreen>(this, &ShenQiTaskScreen::OnResult));
    ShowRoleInfo();
}

void ShenQiTaskPanel::ClosePanel() {
    if (UIManager* ui = UIManager::instance) ui->Destroy(PANEL_ID::HeroTypeInfoPanel);
}

void ShenQiTaskPanel::Create(int32_t templateId) {
    // The id must be stored before Show, which uses it to find the row and to decide whether the
    // running task is this hero's.
    heroTemplatedId = templateId;
    Show(EventParam());
}

void ShenQiTaskPanel::ShowArtifact() {
    if (!staticVo) return;
    ScreenKit::Text(txtTitle, staticVo->name);
    ScreenKit::Text(txtShenQiName, staticVo->name);
    // The description is that of the skill at level 1.
    ScreenKit::Text(txtDesc, ShenQiTables::SkillDesc(staticVo->skillId, 1));
    if (const StaticSkillVo* skill = ShenQiTables::Skill(staticVo->skillId)) ShenQiTables::SkillIcon(imgSkill, skill->icon);
}

void ShenQiTaskPanel::BtnClick(plat::GameObject* btn) {
    UIManager* ui = UIManager::instance;
    if (!btn || !ui) return;
    const std::string& name = btn->name();
    if (name == "btnStart") {
        // Ownership is checked here because StartTask looks only at whether another task is
        // running.
        if (!ShenQiTables::HasHero(heroTemplatedId)) return ScreenKit::Tip("还未获得该伙伴");
        return StartTask();
    }
    if (name == "btnFangQi") return FangQi();
    if (name == "btnJiHuo") return JiHuo(true);
    if (name == "btnInfo") {
        plat::GameObject* go = ScreenKit::Open(PANEL_ID::ShenQiInfoPanel);
        if (auto* p = go ? go->GetComponent<ShenQiInfoPanel>() : nullptr; p && staticVo) p->Create(*staticVo);
    } else if (name == "btnType") {
        const StaticHeroVo* hero = staticVo ? ShenQiTables::Hero(staticVo->templateId) : nullptr;
        ScreenKit::Open(HeroTypeInfoArgs{hero});
    }
}

void ShenQiTaskPanel::OnShenQiJiHuo(const EventParam&) {
    UIManager* ui = UIManager::instance;
    const ShenQiModel* m = ShenQiTables::Model();
    // Only this hero's activation switches screens; another artifact's message redraws nothing.
    if (!ui || !m || !m->GetShenQi(heroTemplatedId)) return;
    // The id is copied first because the next line destroys the panel that holds it, and the
    // artifact screen still needs it.
    const int32_t id = heroTemplatedId;
    ui->Destroy(PANEL_ID::ShenQiTaskPanel);
    plat::GameObject* go = ScreenKit::Open(PANEL_ID::ShenQiPanel);
    if (auto* p = go ? go->GetComponent<ShenQiPanel>() : nullptr) p->Create(id);
}
