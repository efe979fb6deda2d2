#pragma once
#include "core/BusListeners.h"
#include "platform/widgets/UILabel.h"
#include "ui/panels/BasePanel.h"

class EndlessScrollView;

// The support mails of the finals (panel 1133): the diamonds and blood essence won, and one
// row per mail in the mailbox's order.
class ZhenYingZhanYaZhuInfoPanel : public BasePanel {
public:
    PLAT_COMPONENT(ZhenYingZhanYaZhuInfoPanel)
    static constexpr const char* kBarPath = "UI/ZhenYingZhanPanel/ZhenYingZhanJueZhanPanel/ZhenYingZhanYaZhuInfoBar";

    void Fields(plat::FieldVisitor& v) override;
    void Start() override;
    using BasePanel::Show;
    void Show(const EventParam&);

    plat::Ref<plat::UILabel> txtAllReward, txtXueJingReward;
    plat::Ref<EndlessScrollView> scroller;

protected:
    void OnDestroyed() override;

private:
    BusListeners listeners_;
};
