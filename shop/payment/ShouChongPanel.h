#pragma once
#include <vector>

#include "core/BusListeners.h"
#include "core/CallBack.h"
#include "ui/panels/BasePanel.h"

class DropItem;
namespace plat {
class SkeletonPlayer;
}

// The first-recharge reward (1009): a fixed reward for the first payment, claimed once; before
// any payment its button leads to the recharge screen.
class ShouChongPanel : public BasePanel {
public:
    PLAT_COMPONENT(ShouChongPanel)
    static constexpr int kHeroRow = 80500009; // the reward hero its detail button shows
    // The reward of the first payment, one icon each.
    static constexpr const char* kRewards[] = {"5|4000008|10", "5|4000005|10", "5|4300025|1",
                                               "3|0|500",      "1|0|300000",   "8|80500009|1"};

    void Fields(plat::FieldVisitor& v) override;
    void ShowView(const EventParam& = {});
    void BtnClick(plat::GameObject* button);

    plat::Ref<plat::GameObject> btnChongZhi, btnLingQu, btnInfo, imgTip;
    std::vector<plat::Ref<DropItem>> drops;
    plat::Ref<plat::SkeletonPlayer> anim;

protected:
    void Start() override;
    void OnDestroyed() override;

private:
    // A refusal of the claim lets its button take presses again.
    void OnResult(const EventParam&);
    BusListeners listeners_;
};
