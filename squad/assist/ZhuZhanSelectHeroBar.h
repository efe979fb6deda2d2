#pragma once
#include <vector>

#include "ui/lists/EndlessScrollerBar.h"

class HeroIcon;
struct StaticHeroVo;

// A row of five main heroes of the entry list; lit when awakened and owned.
class ZhuZhanSelectHeroBar : public EndlessScrollerBar {
public:
    PLAT_COMPONENT(ZhuZhanSelectHeroBar)

    void Fields(plat::FieldVisitor& v) override;
    void Start() override;
    void Create(const std::any& data) override;
    void BtnClick(plat::GameObject* goObj) override;
    static bool Owned(int32_t templateId);
    static bool Awakened(int32_t templateId);

    std::vector<plat::Ref<HeroIcon>> heroIcons;
    std::vector<plat::Ref<plat::GameObject>> pts;
    std::vector<const StaticHeroVo*> places;
};
