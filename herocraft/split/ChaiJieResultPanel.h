#pragma once
#include <memory>

#include "platform/widgets/UILabel.h"
#include "ui/panels/BasePanel.h"

class HeroIcon;
class HeroVo;

// The split result (332): the primaries before (from the copy made before the request) and
// after (the hero as the server now has it).
class ChaiJieResultPanel : public BasePanel {
public:
    PLAT_COMPONENT(ChaiJieResultPanel)

    void Fields(plat::FieldVisitor& v) override;
    void Start() override;

    void Create(std::shared_ptr<HeroVo> lastHero);

    plat::Ref<plat::UILabel> txtName, txtJie, txtDown;
    plat::Ref<HeroIcon> heroResult1, heroResult2;
    plat::Ref<plat::UILabel> txtLiLiang, txtZhiLi, txtMinJie, txtTiZhi, txtRenXing;
    plat::Ref<plat::UILabel> txtLiLiangDown, txtZhiLiDown, txtMinJieDown, txtTiZhiDown, txtRenXingDown;

    std::shared_ptr<HeroVo> returned;
};
