#pragma once
#include "platform/runtime/GameObject.h"
#include "pvp/battlefield/views/ZhanChangFourComponent.h"
#include "startup/config/StaticHeroPool.h"
#include "ui/panels/BasePanel.h"

namespace plat {
class UILabel;
class UISprite;
class UITexture;
class Widget;
} // namespace plat

// One hero as the run would field it: figure, role and race, and the four tabs. Display only.
template <class T>
class ZhanChangChaKanPanelT : public BasePanel {
public:
    static constexpr const char* kTypeName = "ZhanChangChaKanPanelT";
    static constexpr int kRenderOrder = 25;

    // Opens the mode's hero view on a row of its hero table.
    static void Open(const StaticHeroVo& hero);

    void Fields(plat::FieldVisitor& v) override;
    void Start() override;
    void Create(const StaticHeroVo& staticHeroVo);
    void ShowView();
    void BtnClick(plat::GameObject* obj);

    plat::Ref<plat::UILabel> txtName;
    plat::Ref<plat::GameObject> tsHero;
    plat::Ref<ZhanChangFourComponentT<T>> fourSelect;
    plat::Ref<plat::UITexture> IconZhongZu;
    plat::Ref<plat::UISprite> imgDingWei;
    StaticHeroVo staticHeroVo;
};

// A small bubble beside a pressed icon: the hero's role and race. It always opens towards the
// screen's centre.
template <class T>
class ZhanChangDingWeiDescPanelT : public BasePanel {
public:
    static constexpr const char* kTypeName = "ZhanChangDingWeiDescPanelT";

    // Opens the mode's bubble beside the icon at `position` (world space).
    static void Open(const StaticHeroVo& hero, plat::Vec3 position);

    void Fields(plat::FieldVisitor& v) override;
    void Create(const StaticHeroVo& staticHeroVo, plat::Vec3 position);
    void ShowView();

    plat::Ref<plat::UILabel> txtType, txtZhongZu;
    plat::Ref<plat::GameObject> container;
    plat::Ref<plat::Widget> bg;
    plat::Vec3 position{};
    StaticHeroVo staticHeroVo;
};

#define ZHANCHANG_VIEW_NAMES(Prefix, Traits)                                                                            \
    class Prefix##ChaKanPanel : public ZhanChangChaKanPanelT<Traits> {                                                  \
    public:                                                                                                             \
        PLAT_COMPONENT(Prefix##ChaKanPanel)                                                                             \
    };                                                                                                                  \
    class Prefix##DingWeiDescPanel : public ZhanChangDingWeiDescPanelT<Traits> {                                        \
    public:                                                                                                             \
        PLAT_COMPONENT(Prefix##DingWeiDescPanel)                                                                        \
    };
ZHANCHANG_VIEW_NAMES(ZhanChang, ZhanChangTraits)
ZHANCHANG_VIEW_NAMES(KuangYeZhanChang, KuangYeZhanChangTraits)
#undef ZHANCHANG_VIEW_NAMES
