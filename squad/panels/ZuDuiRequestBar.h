/*
 * Declares the applicant row, whose Create fills it and whose Click answers for the role last
 * given to Create.
 */
#pragma once
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UITexture.h"
#include "squad/model/ZuDuiRoleVo.h"
#include "ui/lists/EndlessScrollerBar.h"

// One applicant in the hub's applications tab: agree or refuse, no confirmation.
class ZuDuiRequestBar : public EndlessScrollerBar {
public:
    PLAT_COMPONENT(ZuDuiRequestBar)

    void Fields(plat::FieldVisitor& v) override;
    void Start() override;
    void Create(const std::any& data) override;
    void Click(plat::GameObject* btn);

    // Copied by Create; until then Click would send a default role's id.
    ZuDuiRoleVo roleVo;
    plat::Ref<plat::UILabel> txtLevel, txtName, txtDamage, txtZhuanSheng;
    plat::Ref<plat::UITexture> icon;
    plat::Ref<plat::GameObject> btnApply, btnRefuse;
};
