#pragma once
#include <string>
#include <vector>

#include "platform/widgets/Widget.h"
#include "ui/panels/BasePanel.h"

class HeroStarComponent;

// The reward of a reincarnation (1035), opened by the panel manager on the result of request
// 276: what the count now opens, its badge and the rewards of that result.
class ZhuanShengRewardPanel : public BasePanel {
public:
    PLAT_COMPONENT(ZhuanShengRewardPanel)
    static constexpr const char* kDropItem = "UI/PublicPanel/DropItem";
    static constexpr float kIconStep = 120;

    void Fields(plat::FieldVisitor& v) override;
    void Start() override;

    plat::Ref<plat::Widget> rewardGroup;
    std::vector<plat::Ref<plat::GameObject>> descs;
    plat::Ref<plat::GameObject> desc150, desc160, desc170;
    plat::Ref<HeroStarComponent> heroStar;
    std::string dropReward;
};
