#pragma once
#include <memory>

#include "platform/widgets/UILabel.h"
#include "platform/widgets/UITexture.h"
#include "ui/lists/EndlessScrollerBar.h"

class WeiMianZhanRoleVo;

// One of today's warriors of the player's own plane with the best score made against him.
class WeiMianZhanXuanBaVSBar : public plat::Component {
public:
    PLAT_COMPONENT(WeiMianZhanXuanBaVSBar)

    void Fields(plat::FieldVisitor& v) override;
    void Start() override;
    void Create(std::shared_ptr<WeiMianZhanRoleVo> role);

    std::shared_ptr<WeiMianZhanRoleVo> roleVo;
    plat::Ref<plat::UILabel> txtName, txtServer, txtJiFen;
    plat::Ref<plat::UITexture> texHead;
    plat::Ref<plat::GameObject> objTianQi, objFeiLun, btnZuiJia;
};
