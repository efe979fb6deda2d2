#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "herocraft/pills/HeroDanYaoBar.h"
#include "ui/panels/BasePanel.h"

class HeroVo;
class NowHeroInfo;
namespace plat {
class UITexture;
}

// The pill panel (167) of one hero: five pill rows, paging through the campaign line-up (the
// main role included).
class HeroDanYaoPanel : public BasePanel {
public:
    PLAT_COMPONENT(HeroDanYaoPanel)

    void Fields(plat::FieldVisitor& v) override;
    void Start() override;

    void Create(HeroVo* hero);
    void BtnClick(plat::GameObject* btn);

    plat::Ref<HeroDanYaoBar> cell1, cell2, cell3, cell4, cell5;
    plat::Ref<NowHeroInfo> nowHeroInfo;
    plat::Ref<plat::GameObject> btnUp, btnDown;
    plat::Ref<plat::UITexture> bgTexture;

    int32_t nowHeroIndex = 0;
    // Indexes of the line-up heroes the paging walks through, in slot order.
    std::vector<int32_t> buzhenHero;
    int nowPos = -1;

private:
    bool created_ = false;
};
