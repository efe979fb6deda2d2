/*
 * Keeps the chosen tab in nowselect and rebuilds the whole grid from it whenever OnSelect changes
 * it.
 */
#pragma once
#include "ui/panels/BasePanel.h"

class EndlessScrollView;
class SelectGroup;
struct StaticHeroVo;

// Every main hero that can have assist slots (336), the main character first.
class ZhuZhanSelectHeroPanel : public BasePanel {
public:
    PLAT_COMPONENT(ZhuZhanSelectHeroPanel)
    static constexpr const char* kBar = "UI/ZhuZhanPanel/ZhuZhanSelectHeroBar";

    void Fields(plat::FieldVisitor& v) override;
    void Start() override;
    void ShowView();
    void OnSelect(int index);
    bool CheckSelect(const StaticHeroVo& hero) const;
    // Negative when s1 comes first, positive when s2 does, 0 when they tie.
    static int Sort(const StaticHeroVo& s1, const StaticHeroVo& s2);

    plat::Ref<SelectGroup> selectGroup;
    plat::Ref<EndlessScrollView> myScroller;
    int nowselect = 1;
};
