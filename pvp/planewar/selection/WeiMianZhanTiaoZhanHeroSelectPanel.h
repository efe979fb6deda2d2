#pragma once
#include <vector>

#include "core/CallBack.h"
#include "ui/panels/BasePanel.h"

class EndlessScrollView;
class HeroVo;

// The heroes of the player's three teams, five a row, the main hero last.
class WeiMianZhanTiaoZhanHeroSelectPanel : public BasePanel {
public:
    PLAT_COMPONENT(WeiMianZhanTiaoZhanHeroSelectPanel)
    static constexpr const char* kBar = "UI/WeiMianZhanPanel/WeiMianZhanTiaoZhanPanel/WeiMianZhanTiaoZhanHeroBar";
    static constexpr size_t kPerRow = 5, kMinRows = 10;

    void Fields(plat::FieldVisitor& v) override;
    void Start() override;
    void ShowView(const EventParam& = {});
    // -1 when a goes first, 1 when b does, 0 for equal template ids.
    static int SortHero(const HeroVo* a, const HeroVo* b);
    // The teams' heroes sorted and laid out in rows of five (at least ten rows).
    static std::vector<std::vector<HeroVo*>> Rows();

    plat::Ref<EndlessScrollView> scroller;
};
