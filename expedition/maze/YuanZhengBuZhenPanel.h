#pragma once
#include <array>
#include <map>
#include <memory>
#include <vector>

#include "core/BusListeners.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "ui/panels/BasePanel.h"

class EndlessScrollView;
class HeroVo;
class NowHeroInfo;
class YuanZhengBuZhenHero;
class YuanZhengBuZhenHeroInfo;

// The maze line-up (283): six stage positions filled from the maze roster by picking, tapping,
// dragging or the one-click line-up; edited here and saved as request 278 operate 2 on closing.
class YuanZhengBuZhenPanel : public BasePanel {
public:
    PLAT_COMPONENT(YuanZhengBuZhenPanel)
    static constexpr const char* kBar = "UI/YuanZhengPanel/YuanZhengBuZhenBar";
    static constexpr const char* kTab = "UI/BuZhenPanel/BuZhenHeroPosBar";
    static constexpr const char* kTabEmpty = "UI/BuZhenPanel/BuZhenHeroPosBarEmpty";
    static constexpr float kSwapReach = 60;
    static constexpr const char* kPlaceEft = "Effects/BuZhenPanel/Shang_Zhen";
    void Fields(plat::FieldVisitor& v) override;
    void Start() override;

    void LoadFromModel(const EventParam& = {});
    void Redraw(const EventParam& = {});
    void SelectSort(int f);
    void RebuildGrid();
    void YiJianXuanZe();
    // The record of a roster hero: the hero list's, else a placeholder kept while the screen is
    // open.
    std::shared_ptr<HeroVo> Record(int32_t heroIndex);
    // The line-up order: the special hero last, the main role first, then rarity, stars and
    // template, all high first.
    static int SortHero(const HeroVo& a, int colorA, const HeroVo& b, int colorB);
    // The roster records the grid shows, in order.
    std::vector<std::shared_ptr<HeroVo>> GridHeroes();

    std::vector<plat::Ref<YuanZhengBuZhenHero>> heros;
    std::vector<plat::Ref<YuanZhengBuZhenHeroInfo>> herosInfo;
    plat::Ref<EndlessScrollView> scroller, tabScroller;
    plat::Ref<plat::GameObject> groupSelect, groupGrid, stageDown, btnYiJianXuanZe;
    plat::Ref<NowHeroInfo> nowSelectHero;
    plat::Ref<plat::UISprite> hpBar;
    std::vector<plat::Ref<plat::GameObject>> shangzhenEft;
    int nowSortPos = -1;
    bool moveToTop = true;
    bool moving = false;
    std::shared_ptr<HeroVo> currentHeroVo;
    std::array<std::shared_ptr<HeroVo>, 6> placed;

protected:
    void OnDestroyed() override;

private:
    void Place(plat::GameObject* go);
    void EnterPlacing(const EventParam& arg);
    void LeavePlacing(const EventParam& = {});
    void OnMove(const EventParam& arg);
    void OnTakeOff(const EventParam& arg);
    void OnHeroesRemoved(const EventParam&);
    void Publish();
    // The flash where a hero has just been placed.
    static void PlaceEffect(YuanZhengBuZhenHero* at);
    BusListeners listeners_;
    std::map<int32_t, std::shared_ptr<HeroVo>> placeholders_;
};
