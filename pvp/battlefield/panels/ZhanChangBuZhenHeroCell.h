/*
 * Declares the hero cell of the line-up list and the bar that lays such cells out in a row. The
 * scroll list gives a bar its data through Create, the bar passes one hero to each cell, and the
 * cell redraws itself and waits for a press. Both are templates over the mode's traits, with a
 * named component class for each mode.
 */
#pragma once
#include <memory>
#include <vector>

#include "core/CallBack.h"
#include "platform/runtime/GameObject.h"
#include "platform/widgets/UITexture.h"
#include "pvp/battlefield/ZhanChangTraits.h"
#include "ui/lists/EndlessScrollerBar.h"

struct StaticHeroVo;
struct StaticPiFuVo;

// A hero of the run in the line-up's list: a short tap picks it for placing, a hold of
// kHoldTime or more opens its details instead.
template <class T>
class ZhanChangBuZhenHeroCellT : public plat::Component {
public:
    static constexpr const char* kTypeName = "ZhanChangBuZhenHeroCellT";
    static constexpr float kHoldTime = 0.3f;
    using Hero = typename T::HeroVo;

    void Fields(plat::FieldVisitor& v) override;
    void Create(std::shared_ptr<Hero> hero);
    // Also works out the placed mark from the current slots, so it has to run again after the
    // line-up changes.
    void ShowView();
    void BtnPress(bool pressed);
    // The hold timer's callback, not the touch handler; BtnPress is what receives touches.
    void Press(const EventParam& = {});

    plat::Ref<plat::GameObject> container;
    plat::Ref<plat::UITexture> imgHero;
    plat::Ref<plat::GameObject> objYiShangZhen;
    // Shared with the run's data, and null for a blank place in the row.
    std::shared_ptr<Hero> heroVo;
    // Looked up again by ShowView for each hero and not owned here; null if the pool has no row
    // for the template.
    const StaticHeroVo* staticHeroVo = nullptr;
    const StaticPiFuVo* staticPiFuVo = nullptr;
    bool ifPress = false;
    // Clock time of the last press, meaningful only between a press and its release.
    float pressTime = 0;

protected:
    void OnCreated() override;
    void OnDestroyed() override;
};
class ZhanChangBuZhenHeroCell : public ZhanChangBuZhenHeroCellT<ZhanChangTraits> {
public:
    PLAT_COMPONENT(ZhanChangBuZhenHeroCell)
};
class KuangYeZhanChangBuZhenHeroCell : public ZhanChangBuZhenHeroCellT<KuangYeZhanChangTraits> {
public:
    PLAT_COMPONENT(KuangYeZhanChangBuZhenHeroCell)
};

// A row of six heroes of the list.
template <class T>
class ZhanChangBuZhenHeroBarT : public EndlessScrollerBar {
public:
    static constexpr const char* kTypeName = "ZhanChangBuZhenHeroBarT";
    using Row = std::vector<std::shared_ptr<typename T::HeroVo>>;

    void Fields(plat::FieldVisitor& v) override;
    void Create(const std::any& data) override;

    std::vector<plat::Ref<ZhanChangBuZhenHeroCellT<T>>> cells; // cell0 to cell5
};
class ZhanChangBuZhenHeroBar : public ZhanChangBuZhenHeroBarT<ZhanChangTraits> {
public:
    PLAT_COMPONENT(ZhanChangBuZhenHeroBar)
};
class KuangYeZhanChangBuZhenHeroBar : public ZhanChangBuZhenHeroBarT<KuangYeZhanChangTraits> {
public:
    PLAT_COMPONENT(KuangYeZhanChangBuZhenHeroBar)
};
