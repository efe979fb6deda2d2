#pragma once
#include <memory>
#include <vector>

#include "core/CallBack.h"
#include "platform/runtime/Math.h"
#include "platform/widgets/UIDragDropItem.h"
#include "platform/widgets/Widget.h"

class HeroVo;
class ShengJiSelectHero;

// One slot of a PvP line-up row: draws its hero, reports a tap to the editor, and can be
// dragged onto another slot when it holds a real hero. The editor decides what a tap or a drop
// does; the icon only goes back home after every drag.
class PvpBuZhenCellIcon : public plat::UIDragDropItem {
public:
    PLAT_COMPONENT(PvpBuZhenCellIcon)
    static constexpr int kPressDepth = 20;

    void Fields(plat::FieldVisitor& v) override;
    void Create(int pos, int index, std::shared_ptr<HeroVo> hero);
    virtual void Show();
    // The main line-up push redraws the slot.
    void UpdateBuZhen(const EventParam&);

    void OnItemStart() override;
    void OnItemPress(bool pressed) override;
    void OnItemClick() override;
    void OnDragDropStart() override;
    void OnDragDropMove(plat::Vec2 delta) override;
    void OnDragDropRelease(plat::GameObject* surface) override;

    int pos = -1;   // row id 1..3
    int index = -1; // slot in the row
    std::shared_ptr<HeroVo> nowHero;
    plat::Ref<ShengJiSelectHero> heroIcon;
    plat::Vec3 initPos{};
    plat::Vec3 targetPoint{};
    bool ifMv = false;
    std::vector<plat::Ref<plat::Widget>> widgets;

protected:
    // Runs at the end of the start step, before the first redraw.
    virtual void OnIconStarted() {}
    void OnDestroyed() override;
    bool started_ = false;
};
