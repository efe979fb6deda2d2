#pragma once
#include <vector>

#include "core/BusListeners.h"
#include "core/CallBack.h"
#include "shop/payment/LeiChongBar.h"
#include "ui/panels/BasePanel.h"

class EndlessScrollView;

// The cumulative-recharge rewards (204) of the current tier, two to a bar, claimed one at a time.
// A claim that completes a tier shows the next tier from the top; other redraws keep the place.
class LeiChongPanel : public BasePanel {
public:
    PLAT_COMPONENT(LeiChongPanel)
    static constexpr const char* kBarPath = "UI/ChongZhiPanel/LeiChongBar";

    void Fields(plat::FieldVisitor& v) override;
    void ShowView(const EventParam& = {});
    void UpdateLeichong(const EventParam& = {});
    // The bars of the tier `t` at a total of `rmb`.
    static std::vector<LeiChongPair> Pairs(int32_t rmb, int32_t t);

    plat::Ref<EndlessScrollView> myScroller;
    bool ifScroll = true;

protected:
    void Start() override;
    void OnDestroyed() override;

private:
    BusListeners listeners_;
};
