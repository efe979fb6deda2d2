#pragma once
#include <memory>
#include <vector>

#include "platform/widgets/UILabel.h"
#include "platform/widgets/UITexture.h"
#include "ui/panels/BasePanel.h"

class HeroIcon;
class WeiMianZhanRoleVo;

// The challenger of the player's own plane who scored most against one opponent (panel 1164):
// name, server, score and the three teams of that challenge.
class WeiMianZhanZuiJiaPanel : public BasePanel {
public:
    PLAT_COMPONENT(WeiMianZhanZuiJiaPanel)

    void Fields(plat::FieldVisitor& v) override;
    void Start() override;
    void Create(std::shared_ptr<WeiMianZhanRoleVo> role);
    void ShowView();

    std::shared_ptr<WeiMianZhanRoleVo> roleVo;
    plat::Ref<plat::UILabel> txtTitle, txtServer, txtJiFen, txtName;
    plat::Ref<plat::UITexture> texHead;
    std::vector<plat::Ref<HeroIcon>> heros1, heros2, heros3;
};
