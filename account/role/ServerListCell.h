#pragma once
#include <memory>

#include "account/role/ServerCellData.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h"
#include "platform/widgets/UILabel.h"

// One server of a row: its name, the newest or busy mark and, when the account has a role
// there, the role's name and level. A tap chooses the server.
class ServerListCell : public plat::Component {
public:
    PLAT_COMPONENT(ServerListCell)

    void Fields(plat::FieldVisitor& v) override;
    void Start() override;

    void Create(const std::shared_ptr<ServerCellData>& cell);
    void BtnClick(plat::GameObject* go);

    plat::Ref<plat::UILabel> txtName, txtRoleName, txtLevel;
    plat::Ref<plat::GameObject> groupHuo, groupXin, objLine;
    plat::Ref<plat::Widget> nameContainer;
    StaticServerListVo staticVo;
    CallBackFunctionWithObject func;
};
