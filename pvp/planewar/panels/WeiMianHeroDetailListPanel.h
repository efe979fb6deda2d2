#pragma once
#include <vector>

#include "ui/panels/BasePanel.h"

class EndlessScrollView;
class SelectGroup;
struct StaticHeroVo;

// Every hero that may enter the plane war, five to a row, by race or role tab.
class WeiMianHeroDetailListPanel : public BasePanel {
public:
    PLAT_COMPONENT(WeiMianHeroDetailListPanel)
    static constexpr const char* kBarPath = "UI/WeiMianZhanPanel/WeiMianHeroDetailPanel/WeiMianHeroDetailListBar";
    static constexpr int kPerRow = 5, kMinRows = 10;

    void Fields(plat::FieldVisitor& v) override;
    void Start() override;

    void OnSelect(int index);
    bool CheckSelect(const StaticHeroVo& hero) const;
    // Colour, then template id, highest first.
    static bool SortHero(const StaticHeroVo* a, const StaticHeroVo* b);
    std::vector<const StaticHeroVo*> ListHeros() const;
    void ShowView();

    plat::Ref<EndlessScrollView> scroller;
    plat::Ref<SelectGroup> selectGroup;
    int nowselect = 1;
};
