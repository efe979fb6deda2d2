#pragma once
#include "platform/widgets/UISprite.h"
#include "squad/model/ZuDuiRoleVo.h"
#include "ui/panels/BasePanel.h"

// The member menu (1085) over a touched row of the hub: friend, chat and block for everyone,
// leadership, managers and kicking by the player's role.
class ZuDuiSubListPanel : public BasePanel {
public:
    PLAT_COMPONENT(ZuDuiSubListPanel)

    void Fields(plat::FieldVisitor& v) override;
    void Start() override;
    // Called right after the panel is made, before its first frame.
    void Create(const ZuDuiRoleVo& member, float x, float y, float z);
    void BtnClick(plat::GameObject* btn);

    ZuDuiRoleVo roleVo;
    plat::Vec3 pos{};
    plat::Ref<plat::GameObject> window, container, anchor, btnAdd, btnChat, btnBlock, btnRangWei, btnRenMing, btnCheXiao,
        btnKick;
    plat::Ref<plat::UISprite> bg;

private:
    void Layout();
    bool leader_ = false, manager_ = false;
};
