#pragma once
#include <cstdint>
#include <functional>
#include <memory>

#include "core/CallBack.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Math.h"
#include "platform/widgets/UIDragDropItem.h"

class HeroVo;
class SpineHeroView;
struct StaticHeroVo;

// One slot of the line-up editor's stage: the slot's hero as a figure, its remove and train
// buttons, a tap to place the hero being placed, and dragging onto another slot to move.
class BuZhenCell : public plat::UIDragDropItem {
public:
    PLAT_COMPONENT(BuZhenCell)

    static constexpr float kMoveTime = 0.2f; // a drag this long makes the next click a drag

    void Fields(plat::FieldVisitor& v) override;

    void Create(std::shared_ptr<HeroVo> hero, const StaticHeroVo* row, int sysId, std::function<void(BuZhenCell*)> cb);
    // Placing mode on (a hero) or off (none).
    void SetChangeHero(std::shared_ptr<HeroVo> hero);
    void ShowBtns(bool show);
    // The tap on the slot, after the toolkit's own step.
    void OnItemClick() override;
    void OnItemPress(bool pressed) override;
    void OnDragDropStart() override;
    void OnDragDropMove(plat::Vec2 delta) override;
    void OnDragDropRelease(plat::GameObject* surface) override;
    void ClickXiaZhen(plat::GameObject* = nullptr);
    void ClickPeiYang(plat::GameObject* = nullptr);

    plat::Ref<plat::GameObject> heroGroup;
    int32_t pos = 0;
    plat::Ref<plat::GameObject> heroViewParents;
    plat::Ref<SpineHeroView> heroView;
    plat::Ref<plat::GameObject> groupBtns;
    plat::Ref<plat::GameObject> btnXiaZhen;
    plat::Ref<plat::GameObject> btnPeiYang;
    plat::Ref<plat::GameObject> shangZhenEftGroup;
    const StaticHeroVo* staticHero = nullptr;
    std::shared_ptr<HeroVo> nowChangeHero;
    plat::Ref<plat::GameObject> boxSelf;
    plat::Ref<plat::GameObject> boxShangZhen;
    std::shared_ptr<HeroVo> nowHero;
    float startTime = 0;
    std::function<void(BuZhenCell*)> cb;
    plat::Vec3 initPos{};
    bool mv = false;
    plat::Vec3 targetPoint{};
    int32_t sysId = 0;
    bool ifMv = false;

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    void DrawView();
    void OnBuZhen(const EventParam&);
    void OnClickStage(const EventParam&);
    void OnShangZhen(const EventParam&);
};
