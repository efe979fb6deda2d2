#pragma once
#include "core/BusListeners.h"
#include "ui/panels/BasePanel.h"

namespace plat {
class UILabel;
}
class EndlessScrollView;

// The blood arena's support mails (panel 1041): the diamonds won in total and one row per
// mail, reward mails to claim first. Nothing is drawn until the mailbox answers.
class XueZhanRewardPanel : public BasePanel {
public:
    PLAT_COMPONENT(XueZhanRewardPanel)

    static constexpr const char* kBarPath = "UI/XueZhanPanel/XueZhanRewardBar";

    void Fields(plat::FieldVisitor& v) override;
    void Start() override;
    using BasePanel::Show;
    void Show(const EventParam&);

    plat::Ref<plat::UILabel> txtAllReward;
    plat::Ref<EndlessScrollView> scroller;

protected:
    void OnDestroyed() override;

private:
    BusListeners listeners_;
};
