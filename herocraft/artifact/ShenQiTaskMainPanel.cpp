/*
 * Previews artifacts 1 to 3 with name, skill text and icon, and passes the task buttons on to the
 * shared ShenQiTaskScreen code. Start sets the template id, binds buttons and listeners, and draws
 * once; later messages bring further updates. When the main-role message finds an artifact in use,
 * the panel destroys itself and opens ShenQiMainPanel on that artifact.
 */
#include "herocraft/artifact/ShenQiTaskMainPanel.h"

#include "core/Opcodes.h"
#include "herocraft/artifact/ShenQiMainPanel.h"
#include "herocraft/artifact/ShenQiModel.h"
#include "herocraft/artifact/ShenQiTables.h"
#include "ui/widgets/ScreenKit.h"
#include "startup/config/StaticShenQiPool.h"
#include "startup/config/StaticSkillPool.h"
#include "ui/panels/UIManager.h"

void ShenQiTaskMainPanel::Fields(plat::FieldVisitor& v) {
    ShenQiTaskScreen::Fields(v);
    v.Field("txtTitle", txtTitle);
    v.Field("txtDesc", txtDesc);
    v.Field("imgSkill", imgSkill);
    v.Field("txtTitle0", txtTitle0);
    v.Field("txtDesc0", txtDesc0);
    v.Field("imgSkill0", imgSkill0);
    v.Field("txtTitle1", txtTitle1);
    v.Field("txtDesc1", txtDesc1);
    v.Field("imgSkill1", imgSkill1);
}

void ShenQiTaskMainPanel::Start() {
    BasePanel::Start();
    // Set ahead of the listeners and the first Show, so the shared task code they call finds the
    // main role's id.
    heroTemplatedId = ShenQiModel::kMainRole;
    for (auto* b : {&btnJiHuo, &btnFangQi, &btnStart})
        if (plat::GameObject* go = b->Get()) BindClick(go, "BtnClick", &ShenQiTaskMainPanel::BtnClick);
    listeners_.Add(ShenQiModel::kMainPd, RefCallback(this, &ShenQiTaskMainPanel::OnShenQiJiHuo));
    listeners_.Add(ShenQiModel::kTaskPd, RefCallback<ShenQiTaskScreen>(this, &ShenQiTaskScreen::Show));
    listeners_.Add(Opcodes::RESPONSE_ROLE_INFO, RefCallback<ShenQiTaskScreen>(this, &ShenQiTaskScreen::ShowRoleInfo));
    listeners_.Add(Opcodes::RESPONSE_SUCCESS_PACKAGE, RefCallback<ShenQiTaskScreen>(this, &ShenQiTaskScreen::OnResult));
    // The listeners answer later messages, so what the model already holds has to be drawn here.
    Show(EventParam());
    ShowRoleInfo();
}

void ShenQiTaskMainPanel::ShowArtifact() {
    // The widget members are references to the panel's own fields, so a Preview must not outlive
    // the panel.
    struct Preview {
        int32_t id;
        plat::Ref<plat::UILabel>& title;
        plat::Ref<plat::UILabel>& desc;
        plat::Ref<plat::UITexture>& icon;
    };
    const Preview previews[] = {{1, txtTitle, txtDesc, imgSkill}, {2, txtTitle0, txtDesc0, imgSkill0}, {3, txtTitle1, txtDesc1, imgSkill1}};
    for (const Preview& p : previews) {
        const StaticShenQiVo* row = ShenQiTables::Row(p.id);
        // A missing row leaves its preview untouched while the others still fill.
        if (!row) continue;
        ScreenKit::Text(p.title, row->name);
        ScreenKit::Text(p.desc, ShenQiTables::SkillDesc(row->skillId, 1));
        if (const StaticSkillVo* skill = ShenQiTables::Skill(row->skillId)) ShenQiTables::SkillIcon(p.icon, skill->icon);
    }
}

// Dispatch goes by object name, so a renamed button object would still be bound in Start but do
// nothing here.
void ShenQiTaskMainPanel::BtnClick(plat::GameObject* btn) {
    if (!btn) return;
    const std::string& name = btn->name();
    if (name == "btnStart") return StartTask();
    if (name == "btnFangQi") return FangQi();
    if (name == "btnJiHuo") return JiHuo(false);
}

// Reads the model and not the event, so the model must have taken the message before this runs.
// With nowUseId below 1 the panel stays open.
void ShenQiTaskMainPanel::OnShenQiJiHuo(const EventParam&) {
    UIManager* ui = UIManager::instance;
    const ShenQiModel* m = ShenQiTables::Model();
    if (!ui || !m || m->nowUseId < 1) return;
    // Copied before Destroy; from there on the method works with locals and static calls, not with
    // this panel's members.
    const int32_t use = m->nowUseId;
    ui->Destroy(PANEL_ID::ShenQiTaskMainPanel);
    plat::GameObject* go = ScreenKit::Open(PANEL_ID::ShenQiMainPanel);
    if (auto* p = go ? go->GetComponent<ShenQiMainPanel>() : nullptr) p->Create(use);
}
