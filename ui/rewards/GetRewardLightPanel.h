#pragma once
#include "core/CallBack.h"
#include "platform/widgets/Widget.h"
#include "ui/panels/BasePanel.h"
#include "ui/rewards/BattleResultBar.h"

#include <string>
#include <vector>

// The light reward panel: rows of five icons that fly to the main screen after `flyTime`; the
// panel closes itself 2 s after it is filled.
class GetRewardLightPanel : public BasePanel {
public:
    PLAT_COMPONENT(GetRewardLightPanel)

    void Fields(plat::FieldVisitor& v) override;
    void Remove() override;

    void Create(const std::string& drop);

    plat::Ref<plat::Widget> rewardGroup;
    float flyTime = 0.3f;
    std::string dropReward;
    std::vector<plat::Ref<BattleResultBar>> rows;

private:
    void Draw();
    void FlyIcons(const EventParam&);
    void CloseSelf(const EventParam&);
};
