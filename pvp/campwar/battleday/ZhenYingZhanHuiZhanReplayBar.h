#pragma once
#include <memory>

#include "ui/lists/SelfScrollBar.h"

class ZhenYingLogVo;

// What the rows of the battle log and of the replay list share: the fight they show and its
// replay button, which asks the server for the fight's best-of-three record (pd 1118).
class ZhenYingZhanHuiZhanReplayBar : public SelfScrollBar {
public:
    PLAT_COMPONENT_BASE(ZhenYingZhanHuiZhanReplayBar)

    static void AskReplay(const ZhenYingLogVo& vo);

    void Fields(plat::FieldVisitor& v) override;
    // A std::shared_ptr<ZhenYingLogVo>; anything else leaves the row without a fight.
    void Create(const EventParam& obj) override;
    // The row's click first, then the replay when it was the button.
    void BtnClick(plat::GameObject* go) override;

    plat::Ref<plat::GameObject> btnVideo;
    std::shared_ptr<ZhenYingLogVo> logVo;

protected:
    void Start() override;
};
