#pragma once
#include "core/BusListeners.h"
#include "ui/panels/BasePanel.h"

class EndlessScrollView;

// The distance ranking (1923): drawn at once from what is held, asked for anew, and redrawn on
// every ranking answer while open.
class FeiJiRankPanel : public BasePanel {
public:
    PLAT_COMPONENT(FeiJiRankPanel)
    static constexpr const char* kBar = "UI/FeiJi/FeiJiRankPanel/FeiJiRankBar";

    void Fields(plat::FieldVisitor& v) override;
    void ShowView(const EventParam& = {});

    plat::Ref<EndlessScrollView> scroller;
    bool ifScroll = false;

protected:
    void Start() override;
    void OnDestroyed() override;

private:
    BusListeners listeners_;
};
