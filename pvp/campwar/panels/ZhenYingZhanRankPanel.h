#pragma once
#include "core/BusListeners.h"
#include "ui/panels/BasePanel.h"

class EndlessScrollView;
class ZhenYingZhanRankBar;

// The camp-war ranking (panel 1124): the server's rows in its order and the player's own row
// fixed under the list. pd 1041 is shared by every ranking: any reply redraws the list.
class ZhenYingZhanRankPanel : public BasePanel {
public:
    PLAT_COMPONENT(ZhenYingZhanRankPanel)
    static constexpr const char* kBarPath = "UI/ZhenYingZhanPanel/ZhenYingZhanRankPanel/ZhenYingZhanRankBar";

    void Fields(plat::FieldVisitor& v) override;
    void Start() override;
    void ShowView(const EventParam& = {});

    plat::Ref<EndlessScrollView> barScroller;
    plat::Ref<ZhenYingZhanRankBar> rankingZhenYingMe;

protected:
    void OnDestroyed() override;

private:
    BusListeners listeners_;
};
