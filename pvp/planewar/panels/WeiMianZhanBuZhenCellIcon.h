#pragma once
#include <vector>

#include "platform/runtime/Math.h"
#include "platform/widgets/UIDragDropItem.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/Widget.h"

class HeroVo;
class ShengJiSelectHero;

// One slot of a plane-war team: shows its hero at level 150, opens the selector on a click and,
// where the line-up may be reordered, is dragged onto another slot.
class WeiMianZhanBuZhenCellIcon : public plat::UIDragDropItem {
public:
    PLAT_COMPONENT(WeiMianZhanBuZhenCellIcon)
    static constexpr int kPressDepth = 20;

    void Fields(plat::FieldVisitor& v) override;
    void Create(int pos, int index, HeroVo* hero, bool locked);

    void OnItemStart() override;
    void OnItemPress(bool pressed) override;
    void OnItemClick() override;
    void OnDragDropStart() override;
    void OnDragDropMove(plat::Vec2 delta) override;
    void OnDragDropRelease(plat::GameObject* surface) override;

    int pos = -1;
    int index = -1;
    plat::Ref<ShengJiSelectHero> heroIcon;
    plat::Ref<plat::UILabel> txtName;
    HeroVo* nowHero = nullptr;
    bool isFinal = false;
    plat::Vec3 initPos{};
    std::vector<plat::Ref<plat::Widget>> widgets;
    bool ifMv = false;
    plat::Vec3 targetPoint{};

private:
    void Show();
    bool CanDrag() const;
    bool started_ = false;
};
