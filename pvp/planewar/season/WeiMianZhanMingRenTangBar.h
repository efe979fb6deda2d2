#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/widgets/UILabel.h"
#include "platform/widgets/UITexture.h"
#include "ui/lists/EndlessScrollerBar.h"

class WeiMianZhanMingRenTangListVo;
class WeiMianZhanMingRenTangRoleVo;

// One entry of the hall of fame: bout number, the chosen plane's player with head and server,
// and the expand or collapse button.
class WeiMianZhanMingRenTangBar : public EndlessScrollerBar {
public:
    PLAT_COMPONENT(WeiMianZhanMingRenTangBar)
    struct Args {
        std::function<void(int32_t)> cb; // the bout to expand, 0 to collapse
        std::shared_ptr<const WeiMianZhanMingRenTangListVo> info;
        bool expanded = false;
    };

    // The finalist of an entry on the plane the hall of fame shows.
    static const WeiMianZhanMingRenTangRoleVo& PlayerOf(const WeiMianZhanMingRenTangListVo& info);

    void Fields(plat::FieldVisitor& v) override;
    void Create(const std::any& data) override;
    void BtnClick(plat::GameObject* obj) override;

    std::function<void(int32_t)> cb;
    std::shared_ptr<const WeiMianZhanMingRenTangListVo> info;
    plat::Ref<plat::UILabel> txtRank, txtName, txtServer;
    plat::Ref<plat::UITexture> texHead;
    plat::Ref<plat::GameObject> btnZhanKai, btnShouQi;

protected:
    void Start() override;
};
