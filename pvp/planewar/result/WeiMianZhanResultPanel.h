#pragma once
#include "core/BusListeners.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "ui/panels/BasePanel.h"

// The final result of a selection challenge: its points and whether today's best against that
// opponent improved. Closing it closes the challenge.
class WeiMianZhanResultPanel : public BasePanel {
public:
    PLAT_COMPONENT(WeiMianZhanResultPanel)
    static constexpr const char* kVictory = "33_VictoryAndSettlement";

    void Fields(plat::FieldVisitor& v) override;
    void Start() override;
    void OnDestroyed() override;

    void Create(int scoreHighestToday, int index);
    void Show1(const EventParam& = {});

    int scoreHighestToday = 0;
    int index = -1;
    plat::Ref<plat::UILabel> txtJiFenNowTime, txtJiFenTop;
    plat::Ref<plat::GameObject> Image;

private:
    BusListeners listeners_;
    bool created_ = false;
};
