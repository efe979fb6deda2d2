#pragma once
#include <string>
#include <vector>

#include "platform/runtime/GameObject.h"
#include "platform/widgets/UILabel.h"

struct StaticHeroVo;
class TweenController;

// The placement hint: where a hero of the placed hero's role belongs, as a text and an arrow at
// the recommended slot (right arrow for the front row, left arrow for the back row).
class BuZhenGuide : public plat::Component {
public:
    PLAT_COMPONENT(BuZhenGuide)

    void Fields(plat::FieldVisitor& v) override;
    void Create(const StaticHeroVo* row, const std::vector<const StaticHeroVo*>& upHeros);

    // The recommended slot for a hero of `type` given the six slots' rows (none: empty), or -1.
    static int TuiJianPos(int type, const std::vector<const StaticHeroVo*>& upHeros);
    static std::string GuideText(int type);

    std::vector<plat::Ref<plat::GameObject>> poses;
    plat::Ref<plat::UILabel> txtGuide;
    plat::Ref<plat::GameObject> objTuiJianZuo;
    plat::Ref<plat::GameObject> objTuiJianYou;
    plat::Ref<TweenController> tc; // the hint's appearance, replayed from its start
    int recommended = -1; // the slot the arrow points at, -1 none
};
