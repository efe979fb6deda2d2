#pragma once
#include "ui/panels/BasePanel.h"

namespace plat {
class UILabel;
}
struct StaticHeroVo;

// Race, role and battle duty of a hero row (panel 2010).
class HeroTypeInfoPanel : public BasePanel {
public:
    PLAT_COMPONENT(HeroTypeInfoPanel)

    void Fields(plat::FieldVisitor& v) override;
    void Create(const StaticHeroVo& staticHeroVo);
    void OnArgs(const PanelArgs& args) override; // a HeroTypeInfoArgs

    plat::Ref<plat::UILabel> txtZhongZu, txtDingWei, txtZhiZe;
    const StaticHeroVo* staticHeroVo = nullptr;
};
