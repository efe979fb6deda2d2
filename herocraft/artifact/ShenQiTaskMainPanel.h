#pragma once
#include "herocraft/artifact/ShenQiTaskScreen.h"
#include "platform/widgets/UITexture.h"

// The main role's artifact unlock task (321), with the previews of its three artifacts; the
// pd 1103 of the activation switches to the main-role artifact screen.
class ShenQiTaskMainPanel : public ShenQiTaskScreen {
public:
    PLAT_COMPONENT(ShenQiTaskMainPanel)

    void Fields(plat::FieldVisitor& v) override;
    void Start() override;

    void BtnClick(plat::GameObject* btn);
    void OnShenQiJiHuo(const EventParam&);

    plat::Ref<plat::UILabel> txtTitle, txtDesc, txtTitle0, txtDesc0, txtTitle1, txtDesc1;
    plat::Ref<plat::UITexture> imgSkill, imgSkill0, imgSkill1;

protected:
    void ShowArtifact() override;
};
