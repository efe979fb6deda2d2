#pragma once
#include <vector>

#include "platform/runtime/Math.h"
#include "platform/widgets/UIDragDropItem.h"
#include "platform/widgets/Widget.h"

class HeroVo;
class ShengJiSelectHero;
struct StaticHeroVo;

// One hero of a challenge line-up at level 150. Own heroes are dragged onto another slot;
// an opponent's hero (index -1) only opens its detail.
class WeiMianZhanTiaoZhanCellIcon : public plat::UIDragDropItem {
public:
    PLAT_COMPONENT(WeiMianZhanTiaoZhanCellIcon)
    static constexpr int kPressDepth = 50;

    void Fields(plat::FieldVisitor& v) override;
    void Create(int pos, int index, HeroVo* hero);
    void Show();
    // The touch area, turned off once the challenge is sent.
    void SetTouch(bool on);

    void OnItemStart() override;
    void OnItemPress(bool pressed) override;
    void OnItemClick() override;
    void OnDragDropStart() override;
    void OnDragDropMove(plat::Vec2 delta) override;
    void OnDragDropRelease(plat::GameObject* surface) override;

    int pos = -1;
    int index = -1;
    plat::Ref<ShengJiSelectHero> heroIcon;
    HeroVo* nowHero = nullptr;
    const StaticHeroVo* staticHeroVo = nullptr;
    plat::Vec3 initPos{};
    std::vector<plat::Ref<plat::Widget>> widgets;
    bool ifMv = false;
    plat::Vec3 targetPoint{};

private:
    bool started_ = false;
};
