#pragma once
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UITexture.h"
#include "squad/model/ZuDuiRoleVo.h"
#include "ui/lists/EndlessScrollerBar.h"

// One member of the hub's list; touching another member's row opens the member menu there.
class ZuDuiTeamBar : public EndlessScrollerBar {
public:
    PLAT_COMPONENT(ZuDuiTeamBar)
    static constexpr const char* kTemplate = "UI/ZuDuiZhanPanel/ZuDuiTeamBar";

    void Fields(plat::FieldVisitor& v) override;
    void Create(const std::any& data) override;
    void BtnClick(plat::GameObject* goObj) override;

    ZuDuiRoleVo roleVo;
    plat::Ref<plat::UITexture> icon;
    plat::Ref<plat::UILabel> txtName, txtMap, txtRole, txtTask, txtLogin;
    plat::Ref<plat::GameObject> online, offline, leaderBadge;
};
