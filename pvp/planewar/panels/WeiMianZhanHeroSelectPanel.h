#pragma once
#include <vector>

#include "ui/panels/BasePanel.h"

class EndlessScrollView;
class HeroVo;
class SelectGroup;

// The owned heroes that may fill a plane-war slot, five to a row, by race or role tab.
class WeiMianZhanHeroSelectPanel : public BasePanel {
public:
    PLAT_COMPONENT(WeiMianZhanHeroSelectPanel)
    static constexpr const char* kBarPath = "UI/WeiMianZhanPanel/WeiMianZhanBuZhenPanel/WeiMianZhanBuZhenHeroBar";
    static constexpr int kPerRow = 5, kMinRows = 10;

    void Fields(plat::FieldVisitor& v) override;
    void Start() override;

    void OnSelect(int index);
    void ShowView();
    // The listed heroes in their order.
    std::vector<HeroVo*> ListHeros() const;
    // The selector's order: 81000043 last, then colour, stars and template id, highest first.
    static bool SortHero(const HeroVo* a, const HeroVo* b);
    // Rows of five, at least ten.
    static size_t RowCount(size_t heroes);

    plat::Ref<EndlessScrollView> scroller;
    plat::Ref<SelectGroup> selectGroup;
    int nowselect = 1;
};
