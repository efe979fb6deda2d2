/*
 * Declares the panel whose opening arguments pass from OnArgs to OnRecord and on to Create.
 */
#pragma once
#include "ui/panels/BasePanel.h"
#include "ui/panels/args/HeroTypeInfoArgs.h"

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
    void OnArgs(const PanelArgs& args) override { ReadRecord(*this, args); }
    // A record without a hero changes neither the labels nor staticHeroVo.
    void OnRecord(const HeroTypeInfoArgs& record);

    plat::Ref<plat::UILabel> txtZhongZu, txtDingWei, txtZhiZe;
    // Borrowed; null until Create runs.
    const StaticHeroVo* staticHeroVo = nullptr;
};
