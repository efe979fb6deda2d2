#pragma once
#include "core/BusListeners.h"
#include "core/CallBack.h"
#include "ui/panels/BasePanel.h"

class EndlessScrollView;

// The exchange (panel 1153): every row of the exchange table, redrawn on each state message.
class JiZiDuiHuanPanel : public BasePanel {
public:
    PLAT_COMPONENT(JiZiDuiHuanPanel)

    void Fields(plat::FieldVisitor& v) override;
    void ShowView(const EventParam& = {});

    plat::Ref<EndlessScrollView> myScroller;
    plat::Ref<plat::GameObject> btmPoint, topPoint;
    bool ifScroll = false;

protected:
    void Start() override;
    void OnDestroyed() override;

private:
    BusListeners listeners_;
};
