#pragma once
#include <vector>

#include "herocraft/collection/HeroTuJianIcon.h"
#include "platform/widgets/UISprite.h"
#include "ui/lists/EndlessScrollerBar.h"

// The head of one quality group of the hero catalogue: the grade title over the group's
// background. The group's icons follow it in the list as rows of four (HeroTuJianIconBar), so
// only the rows in view exist however many heroes the game has.
class HeroTuJianCell : public EndlessScrollerBar {
public:
    PLAT_COMPONENT(HeroTuJianCell)

    struct Data {
        int color = 0;
        std::vector<const StaticHeroVo*> heros;
        TuJianHeroList allHeros;
    };
    static constexpr int kRowHeight = 132;
    static constexpr int kPerRow = 4;

    // The group background for n heroes: 212 for up to four, 132 more per further row.
    static int BgHeight(int n);
    // The room the group takes in the list: its head and its rows.
    static int OuterHeight(int n) { return BgHeight(n) + 70; }
    static const char* TitleSprite(int color);
    static const char* BgSprite(int color);

    void Fields(plat::FieldVisitor& v) override;
    void Create(const std::any& data) override;
    void Create(int c, std::vector<const StaticHeroVo*> heros, TuJianHeroList allHeros);
    void Show();

    int color = 0;
    std::vector<const StaticHeroVo*> heros;
    TuJianHeroList allHeros;
    int bgHeight = 0;
    plat::Ref<plat::UISprite> imgTitle, imgBg;
};
