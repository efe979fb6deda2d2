#pragma once
#include <memory>
#include <string>

#include "platform/runtime/Component.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UITexture.h"

class WeiMianZhanRoleVo;

// One warrior of the match-up of both planes: name, server and head.
class WeiMianZhanVSBar : public plat::Component {
public:
    PLAT_COMPONENT(WeiMianZhanVSBar)

    void Fields(plat::FieldVisitor& v) override;
    void Create(std::shared_ptr<WeiMianZhanRoleVo> role);

    // The server name of a plane-war player as this build's platform writes it.
    static std::string GetServerName(int serverId);

    std::shared_ptr<WeiMianZhanRoleVo> roleVo;
    plat::Ref<plat::UILabel> txtName, txtServer;
    plat::Ref<plat::UITexture> texHead;
};
