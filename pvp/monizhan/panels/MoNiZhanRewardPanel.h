#pragma once
#include <vector>

#include "core/BusListeners.h"
#include "ui/panels/BasePanel.h"

namespace plat {
class UILabel;
class UISprite;
} // namespace plat
class EndlessScrollView;
class MoNiZhanModel;
class MoNiZhanRewardBox;

// The support record of the simulated battle (panel 1145): every support with what it won or
// lost, the diamonds won in total, and the boxes for 1, 3 and 5 successful supports.
class MoNiZhanRewardPanel : public BasePanel {
public:
    PLAT_COMPONENT(MoNiZhanRewardPanel)
    static constexpr const char* kBarPath = "UI/MoNiZhanPanel/MoNiZhanRewardBar";

    // Stakes of the won supports; a lost stake is not taken off.
    static int64_t ZongShouYi(const MoNiZhanModel& m);

    void Fields(plat::FieldVisitor& v) override;
    void Start() override;
    void ShowView(const EventParam& = {});

    plat::Ref<plat::UILabel> txtZongShouYi, txtSucPut;
    plat::Ref<EndlessScrollView> scroller;
    std::vector<plat::Ref<MoNiZhanRewardBox>> boxes;
    plat::Ref<plat::UISprite> progress;

protected:
    void OnDestroyed() override;

private:
    BusListeners listeners_;
};
