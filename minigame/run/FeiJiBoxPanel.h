#pragma once
#include <vector>

#include "core/BusListeners.h"
#include "ui/panels/BasePanel.h"

namespace plat {
class UILabel;
class UISprite;
} // namespace plat
struct StaticFeiJiBoxVo;

// One distance box of the chain that follows an accepted run (1929): shows and claims it;
// leaving opens the next box still due.
class FeiJiBoxPanel : public BasePanel {
public:
    PLAT_COMPONENT(FeiJiBoxPanel)

    void Fields(plat::FieldVisitor& v) override;
    void Create(const StaticFeiJiBoxVo* row, float distance);
    void OnBtnClick(plat::GameObject* control);
    // The back key presses the close button: it does what a tap on that button does.
    void ClickCloseBg(plat::GameObject* goObj) override;

    // The boxes at or below the distance that the role has not claimed and this chain has not
    // shown yet, in table order.
    static std::vector<const StaticFeiJiBoxVo*> DueBoxes(float distance);
    // Forgets the boxes shown: a new run's chain may offer again a box whose claim never came.
    static void StartChain();
    // Opens a box panel for the first due box; false when none is due.
    static bool OpenNext(float distance);

    plat::Ref<plat::UILabel> txtDistance, txtReward;
    plat::Ref<plat::GameObject> btnLeave, btnShare;
    plat::Ref<plat::UISprite> txtShare;
    float distance = 0;
    const StaticFeiJiBoxVo* staticVo = nullptr;
    bool shared = false;

protected:
    void Start() override;
    void OnDestroyed() override;

private:
    void OnRoleUpdate(const EventParam&);
    BusListeners listeners_;
    static std::vector<int> shownInChain_;
};
