#pragma once
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UITexture.h"
#include "pvp/campwar/battleday/ZhenYingZhanHuiZhanReplayBar.h"

// One fight of the replay list: the winner and the loser with their heads, the streak the win
// reached or the one it ended, and the replay button.
class ZhenYingZhanHuiZhanVideoBar : public ZhenYingZhanHuiZhanReplayBar {
public:
    PLAT_COMPONENT(ZhenYingZhanHuiZhanVideoBar)
    static constexpr const char* kPath = "UI/ZhenYingZhanPanel/ZhenYingZhanHuiZhanPanel/ZhenYingZhanHuiZhanVideoBar";

    void Fields(plat::FieldVisitor& v) override;
    void Create(const EventParam& obj) override;

    plat::Ref<plat::UITexture> icon1, icon2;
    plat::Ref<plat::UILabel> txtName1, txtName2, txtLianSheng1, txtLianSheng2;
};
