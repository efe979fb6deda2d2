#pragma once
#include <cstdint>
#include <memory>

#include "platform/runtime/GameObject.h"
#include "platform/runtime/Math.h"
#include "platform/widgets/UIDragDropItem.h"
#include "platform/widgets/Widget.h"
#include "pvp/battlefield/ZhanChangTraits.h"

class SpineHeroView;
struct StaticHeroVo;
struct StaticJueXingVo;
struct StaticPiFuVo;

// One slot of the run's line-up: the slot's hero as a figure; a tap places the picked hero or
// empties the slot, a drag onto another slot exchanges the two.
template <class T>
class ZhanChangBuZhenCellT : public plat::UIDragDropItem {
public:
    static constexpr const char* kTypeName = "ZhanChangBuZhenCellT";
    using Hero = typename T::HeroVo;

    void Fields(plat::FieldVisitor& v) override;
    void Create(int pos, std::shared_ptr<Hero> heroVo);
    // The slot's figure rebuilt only when the hero or its skin changed.
    void ShowView();
    void SetDepth();
    static int DepthOf(int pos) { return 2 + 4 * pos; }

    void OnItemStart() override;
    void OnItemPress(bool pressed) override;
    void OnItemClick() override;
    void OnDragDropStart() override;
    void OnDragDropRelease(plat::GameObject* surface) override;

    int pos = 0;
    plat::Ref<plat::Widget> widget;
    plat::Ref<plat::GameObject> tsHero;
    plat::Ref<plat::GameObject> objShadow;
    plat::Vec3 starPos{};
    std::shared_ptr<Hero> heroVo;
    const StaticHeroVo* staticHeroVo = nullptr;
    const StaticJueXingVo* jueXingVo = nullptr;
    const StaticPiFuVo* pifuVo = nullptr;
    plat::Ref<SpineHeroView> heroView;
    int lastTemplateId = -1;
    int lastPiFu = -1;
    int viewsBuilt = 0; // skeletons made, for the redraw's cost
};

class ZhanChangBuZhenCell : public ZhanChangBuZhenCellT<ZhanChangTraits> {
public:
    PLAT_COMPONENT(ZhanChangBuZhenCell)
};
class KuangYeZhanChangBuZhenCell : public ZhanChangBuZhenCellT<KuangYeZhanChangTraits> {
public:
    PLAT_COMPONENT(KuangYeZhanChangBuZhenCell)
};
