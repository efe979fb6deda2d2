#pragma once
#include <vector>

#include "startup/config/StaticXinShouJingYanPool.h"
#include "ui/lists/EndlessScrollerBar.h"

namespace plat {
class UILabel;
}
class DropItem;

// One newbie level reward: its level, up to its slots of reward icons, and claimed, claimable or
// not reached.
class XinShouJingYanBar : public EndlessScrollerBar {
public:
    PLAT_COMPONENT(XinShouJingYanBar)

    void Fields(plat::FieldVisitor& v) override;
    void Create(const std::any& data) override;
    void ClickBtn(plat::GameObject* go = nullptr);

    StaticXinShouJingYanVo staticVo;
    plat::Ref<plat::UILabel> txtTitle;
    plat::Ref<plat::GameObject> btnFinish, btnLingQu, objWeiWanCheng;
    std::vector<plat::Ref<DropItem>> drops;

protected:
    void Start() override;
};
