#pragma once
#include <cstdint>

#include "herocraft/artifact/ShenQiTaskScreen.h"
#include "platform/widgets/UITexture.h"

// A hero's artifact unlock task (253). Opening it drops a task left behind by an artifact
// already activated; the pd 1095 of the activation switches to the artifact screen.
class ShenQiTaskPanel : public ShenQiTaskScreen {
public:
    PLAT_COMPONENT(ShenQiTaskPanel)

    void Fields(plat::FieldVisitor& v) override;
    void Start() override;
    void ClosePanel() override;

    void Create(int32_t templateId);
    void BtnClick(plat::GameObject* btn);
    void OnShenQiJiHuo(const EventParam&);

    plat::Ref<plat::GameObject> btnInfo, btnType;
    plat::Ref<plat::UILabel> txtTitle, txtShenQiName, txtDesc;
    plat::Ref<plat::UITexture> imgSkill;

protected:
    void ShowArtifact() override;
};
