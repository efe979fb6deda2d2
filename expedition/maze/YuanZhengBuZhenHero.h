#pragma once
#include <memory>

#include "core/BusListeners.h"
#include "platform/widgets/UIDragDropItem.h"

class HeroVo;
class SpineHeroView;

// One of the six stage positions of the maze line-up: the placed hero's figure, a tap that
// takes it off, and a drag that swaps or moves it.
class YuanZhengBuZhenHero : public plat::UIDragDropItem {
public:
    PLAT_COMPONENT(YuanZhengBuZhenHero)
    static constexpr float kLongDrag = 0.2f;
    void Fields(plat::FieldVisitor& v) override;

    void Create(std::shared_ptr<HeroVo> hero);
    void OnItemStart() override;
    void OnItemPress(bool pressed) override;
    void OnItemClick() override;
    void OnDragDropStart() override;
    void OnDragDropMove(plat::Vec2 delta) override;
    void OnDragDropRelease(plat::GameObject* surface) override;

    int pos = 0;
    std::shared_ptr<HeroVo> nowHero;
    plat::Ref<plat::GameObject> heroViewParents, shangZhenEftGroup, boxSelf, boxShangZhen;
    plat::Ref<SpineHeroView> heroView;
    plat::Vec3 initPos{}, targetPoint{};
    double startTime = 0;
    bool ifMv = false, mv = false;

protected:
    void OnDestroyed() override;

private:
    void Boxes(bool picking);
    void OnPick(const EventParam&) { Boxes(true); }
    void OnStage(const EventParam&) { Boxes(false); }
    BusListeners listeners_;
    bool started_ = false;
};
